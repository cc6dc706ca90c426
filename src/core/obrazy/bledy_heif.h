// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct heif_error;

namespace kadrel {

// Why libheif refused a file, in Polish, by the class of its error and, for the reasons a user
// meets, by its finer code: libheif's own texts are English and long. The codes follow, short,
// for whoever reports the fault: "plik jest uszkodzony (kod libheif 2.131)".
QString PowodBleduHeif(const heif_error& blad);

} // namespace kadrel
