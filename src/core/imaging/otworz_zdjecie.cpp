// SPDX-License-Identifier: MIT
#include "core/imaging/otworz_zdjecie.h"

#include "core/imaging/heif_dekoder.h"
#include "core/imaging/orientacja.h"
#include "core/imaging/segmenty_jpeg.h"
#include "core/platform/blad.h"

namespace {

MetadaneZdjecia MetadaneJpeg(const QByteArray& poczatek)
{
    return {SegmentExif(poczatek), PakietXmp(poczatek), RekordIptc(poczatek)};
}

} // namespace

OtwarteZdjecie OtworzZdjecie(const QString& sciezka, const LimityDekodowania& limity, bool zHeif)
{
    const QByteArray poczatek = CzytajPoczatekPliku(sciezka);
    OtwarteZdjecie zdjecie;
    // The kind is judged by the content of the file, not by its extension; with zHeif off,
    // everything goes to the JPEG decoder.
    if (zHeif && WygladaNaHeif(poczatek)) {
        auto heif = std::make_unique<DekoderHeif>(sciezka, limity);
        // The metadata must be taken before the next line moves the decoder away. The IPTC slot
        // stays empty for HEIF, and orientacja is not set on this path.
        zdjecie.metadane = {heif->Exif(), heif->Xmp(), {}};
        zdjecie.dekoder = std::move(heif);
        return zdjecie;
    }
    zdjecie.metadane = MetadaneJpeg(poczatek);
    zdjecie.orientacja = OrientacjaZExif(zdjecie.metadane.exif);
    zdjecie.dekoder = std::make_unique<DekoderJpeg>(sciezka, limity);
    return zdjecie;
}

MetadaneZdjecia CzytajMetadane(const QString& sciezka, bool zHeif)
{
    // Metadata is optional here: a Blad gives empty fields, whereas OtworzZdjecie lets the same
    // error reach its caller.
    try {
        const QByteArray poczatek = CzytajPoczatekPliku(sciezka);
        if (!zHeif || !WygladaNaHeif(poczatek))
            return MetadaneJpeg(poczatek);
        const DekoderHeif heif(sciezka, LimityDekodowania{});
        return {heif.Exif(), heif.Xmp(), {}};
    } catch (const Blad&) {
        return {};
    }
}
