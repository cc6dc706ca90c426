// SPDX-License-Identifier: MIT
// Any bytes through the HEIC decode-and-scale path and the metadata read beside it.
#include "core/obrazy/dane_zdjecia.h"
#include "core/obrazy/heif_dekoder.h"
#include "core/obrazy/podpis_zdjecia.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/obrazy/struktura_heif.h"
#include "core/platforma/blad.h"

#include <cstddef>
#include <cstdint>

namespace kadrel {


} // namespace kadrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace kadrel;
    const QByteArray heif(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    // A small limit keeps each input fast; the limit itself is what is exercised.
    LimityDekodowania limity;
    limity.maksPikseli = 4'000'000;
    const MetadaneHeif metadane =
        CzytajMetadaneHeif([&heif](qint64 od, qint64 ile) { return heif.mid(od, ile); }, heif.size());
    PodpisZMetadanych({metadane.exif, metadane.xmp, {}});
    LiniaDanychZdjecia(metadane.exif);
    try {
        DekoderHeif dekoder(QStringLiteral("fuzz.heic"), heif, limity);
        dekoder.ProfilIcc();
        SkalujZDekodera(dekoder, 1, {Pudelko{16, 12}, Pudelko{33, 20}, Pudelko{0, 5}}, Filtr::Usredniajacy);
    } catch (const Blad&) {
    }
    return 0;
}
