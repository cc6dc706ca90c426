// SPDX-License-Identifier: MIT
// Any bytes through the decode-and-scale path of a gallery's images.
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"

#include <cstddef>
#include <cstdint>

namespace kadrel {


} // namespace kadrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace kadrel;
    const QByteArray jpeg(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    // Small limits keep each input fast; the limits themselves are what is exercised.
    LimityDekodowania limity;
    limity.maksPikseli = 4'000'000;
    limity.maksSkanow = 100;
    // Both ways of making the images: the smooth one reads files of several scans scan by scan.
    for (const Filtr filtr : {Filtr::Najblizszy, Filtr::Usredniajacy}) {
        try {
            SkalujDane(QStringLiteral("fuzz.jpg"), jpeg, {Pudelko{16, 12}, Pudelko{33, 20}, Pudelko{0, 5}}, limity, filtr);
        } catch (const Blad&) {
        }
    }
    return 0;
}
