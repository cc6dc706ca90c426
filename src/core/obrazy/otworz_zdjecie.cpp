// SPDX-License-Identifier: MIT
#include "core/obrazy/otworz_zdjecie.h"

#include "core/obrazy/heif_dekoder.h"
#include "core/obrazy/orientacja.h"
#include "core/obrazy/segmenty_jpeg.h"
#include "core/obrazy/struktura_heif.h"
#include "core/platforma/blad.h"
#include "core/platforma/opis_bledu.h"

#include <QFile>

#include <cerrno>

namespace kadrel {

namespace {

// Chooses how to read a photo from its leading bytes and gathers its metadata blocks.
// OtworzZdjecie builds the HEIF decoder when those bytes look like HEIF and otherwise falls
// through to the JPEG one, adding the EXIF orientation for JPEG alone. CzytajMetadane makes the
// same choice without building a decoder, and answers a Blad with empty blocks where OtworzZdjecie
// lets it out.
MetadaneZdjecia MetadaneJpeg(const QByteArray& poczatek)
{
    return {SegmentExif(poczatek), PakietXmp(poczatek), RekordIptc(poczatek)};
}

MetadaneZdjecia MetadaneZHeif(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw Blad(KomunikatOtwarcia(sciezka, errno));
    // The reader takes an offset and a length; a failed seek gives an empty array. It holds plik
    // by reference, so the file must stay open until this call returns.
    const MetadaneHeif heif = CzytajMetadaneHeif(
        [&plik](qint64 od, qint64 ile) { return plik.seek(od) ? plik.read(ile) : QByteArray(); }, plik.size());
    return {heif.exif, heif.xmp, {}};
}

bool NazwaHeif(const QString& sciezka)
{
    return sciezka.endsWith(QLatin1String(".heic"), Qt::CaseInsensitive)
           || sciezka.endsWith(QLatin1String(".heif"), Qt::CaseInsensitive);
}

} // namespace

OtwarteZdjecie OtworzZdjecie(const QString& sciezka, const LimityDekodowania& limity, bool zHeif)
{
    OtwarteZdjecie zdjecie;
    if (zHeif) {
        const QByteArray poczatek = CzytajPoczatekPliku(sciezka);
        if (WygladaNaHeif(poczatek)) {
            // orientacja keeps its default 1 here, so the rows of a HEIF photo are not turned by
            // an EXIF tag.
            zdjecie.dekoder = std::make_unique<DekoderHeif>(sciezka, limity);
            return zdjecie;
        }
        // A JPEG under a HEIC name is a JPEG; anything else so named is told as the HEIF it is not.
        if (NazwaHeif(sciezka) && !poczatek.startsWith("\xFF\xD8"))
            throw Blad(QStringLiteral("Zdjęcie %1 nie jest poprawnym plikiem HEIF: %2.")
                           .arg(sciezka, poczatek.isEmpty() ? QStringLiteral("plik jest pusty")
                                                            : QStringLiteral("nie zaczyna się od opisu rodzaju pliku")));
    }
    zdjecie.orientacja = OdczytajOrientacjePliku(sciezka);
    zdjecie.dekoder = std::make_unique<DekoderJpeg>(sciezka, limity);
    return zdjecie;
}

MetadaneZdjecia CzytajMetadane(const QString& sciezka, bool zHeif)
{
    try {
        const QByteArray poczatek = CzytajPoczatekPliku(sciezka);
        if (!zHeif || !WygladaNaHeif(poczatek))
            return MetadaneJpeg(poczatek);
        return MetadaneZHeif(sciezka);
    } catch (const Blad&) {
        // Only Blad is turned into empty blocks; an exception of another type still reaches the
        // caller.
        return {};
    }
}

} // namespace kadrel
