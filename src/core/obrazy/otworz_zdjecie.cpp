// SPDX-License-Identifier: MIT
#include "core/obrazy/otworz_zdjecie.h"

#include "core/obrazy/heif_dekoder.h"
#include "core/obrazy/orientacja.h"
#include "core/obrazy/segmenty_jpeg.h"
#include "core/obrazy/struktura_heif.h"
#include "core/platforma/blad.h"

#include <QFile>

namespace kadrel {

namespace {

MetadaneZdjecia MetadaneJpeg(const QByteArray& poczatek)
{
    return {SegmentExif(poczatek), PakietXmp(poczatek), RekordIptc(poczatek)};
}

MetadaneZdjecia MetadaneZHeif(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw Blad(QStringLiteral("Cannot open file %1").arg(sciezka));
    const MetadaneHeif heif = CzytajMetadaneHeif(
        [&plik](qint64 od, qint64 ile) { return plik.seek(od) ? plik.read(ile) : QByteArray(); }, plik.size());
    return {heif.exif, heif.xmp, {}};
}

} // namespace

OtwarteZdjecie OtworzZdjecie(const QString& sciezka, const LimityDekodowania& limity, bool zHeif)
{
    OtwarteZdjecie zdjecie;
    if (zHeif && WygladaNaHeif(CzytajPoczatekPliku(sciezka))) {
        zdjecie.dekoder = std::make_unique<DekoderHeif>(sciezka, limity);
        return zdjecie;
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
        return {};
    }
}

} // namespace kadrel
