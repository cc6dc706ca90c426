// SPDX-License-Identifier: MIT
#include "core/obrazy/bledy_heif.h"

#include <libheif/heif.h>

namespace kadrel {

namespace {

// Picks the reason by blad.code alone, except for invalid input, where the subcode matters too;
// blad.message is never used. PowodBleduHeif adds the numbers.
QString Powod(const heif_error& blad)
{
    switch (blad.code) {
    case heif_error_Input_does_not_exist: return QStringLiteral("nie ma takiego pliku");
    case heif_error_Invalid_input:
        // Data that ends too early is told apart from other invalid input, so a file cut short is
        // not just called damaged.
        return blad.subcode == heif_suberror_End_of_data ? QStringLiteral("plik jest ucięty")
                                                         : QStringLiteral("plik jest uszkodzony");
    case heif_error_Unsupported_filetype: return QStringLiteral("to nie jest obraz HEIF, który program umie odczytać");
    case heif_error_Unsupported_feature:
        return QStringLiteral("plik używa możliwości formatu HEIF, których biblioteka libheif nie obsługuje");
    case heif_error_Memory_allocation_error: return QStringLiteral("za mało pamięci");
    case heif_error_Decoder_plugin_error: return QStringLiteral("dekoder obrazu nie odczytał danych zdjęcia");
    case heif_error_Color_profile_does_not_exist: return QStringLiteral("brak profilu barw");
    case heif_error_Plugin_loading_error: return QStringLiteral("nie można wczytać dekodera biblioteki libheif");
    // Catches every code not listed above, so the caller always gets a text; the appended numbers
    // then tell such errors apart.
    default: return QStringLiteral("błąd biblioteki libheif");
    }
}

} // namespace

QString PowodBleduHeif(const heif_error& blad)
{
    // Each arg call fills the lowest-numbered marker left, so the reason must go in first and hold
    // no %1-style marker of its own, or a code would land inside it.
    return QStringLiteral("%1 (kod libheif %2.%3)").arg(Powod(blad)).arg(static_cast<int>(blad.code)).arg(static_cast<int>(blad.subcode));
}

} // namespace kadrel
