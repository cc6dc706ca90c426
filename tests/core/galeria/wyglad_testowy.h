// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/parametry_przebiegu.h"

namespace kadrel {

// The look of the pages a run of these settings writes.
inline WygladStron Wyglad(const UstawieniaGalerii& ustawienia = {})
{
    return ParametryZUstawien(ustawienia, {}).wyglad;
}

} // namespace kadrel
