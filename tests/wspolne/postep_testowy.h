// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/postep_generacji.h"

namespace kadrel {

// A run's progress that nobody watches.
struct BezPostepu : PostepGeneracji {
    void PokazZdjecie(const QString&, const ObrazRgb&) override {}
    void UstawPozycje(int) override {}
    void PrzepuscKomunikaty() override {}
    void Zamknij() override {}
};

} // namespace kadrel
