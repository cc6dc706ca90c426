/*
 * Decodes a JPEG once and scales it into several boxes at the same time, giving for each box both
 * the raster and its encoded JPEG. SkalujPlik and SkalujDane differ in where the bytes come from;
 * both find the EXIF orientation and hand an open decoder to SkalujZDekodera, which feeds every
 * decoded row to one sampler per box. SkalujObraz is the file-to-file form for a single box and
 * writes through ZapiszPlikObrazu. Results come back in the order of the boxes.
 */
#include "core/imaging/skaluj_obraz.h"

#include "core/imaging/jpeg_koder.h"
#include "core/imaging/orientacja.h"
#include "core/imaging/probkowanie.h"
#include "core/platform/blad.h"
#include "core/platform/pliki.h"
#include "core/platform/tekst.h"

std::vector<Przeskalowany> SkalujZDekodera(DekoderJpeg& dekoder, int orientacja, const std::vector<Pudelko>& pudelka)
{
    std::vector<Probkownik> probkowniki;
    probkowniki.reserve(pudelka.size());
    // Each sampler gets the source size and orientation up front, as the rows that follow carry no
    // geometry of their own.
    for (const Pudelko& pudelko : pudelka)
        probkowniki.emplace_back(dekoder.Szerokosc(), dekoder.Wysokosc(), orientacja, pudelko.szerokosc,
                                 pudelko.wysokosc);

    dekoder.Rozpocznij();
    int y = 0;
    // The row goes to all samplers before the next one is read, so the full source picture need
    // not be held here however many boxes there are.
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz()) {
        for (Probkownik& probkownik : probkowniki)
            probkownik.DodajWiersz(y, wiersz);
        ++y;
    }
    dekoder.Zakoncz();

    std::vector<Przeskalowany> wyniki;
    wyniki.reserve(probkowniki.size());
    for (Probkownik& probkownik : probkowniki) {
        Przeskalowany wynik;
        // The raster is moved into the result first and encoded from there, so the pixels are not
        // copied for the encoder.
        wynik.obraz = std::move(probkownik.Wynik());
        wynik.jpeg = KodujJpeg(wynik.obraz);
        wyniki.push_back(std::move(wynik));
    }
    return wyniki;
}

std::vector<Przeskalowany> SkalujDane(const QString& zrodlo, const QByteArray& dane,
                                      const std::vector<Pudelko>& pudelka, const LimityDekodowania& limity)
{
    DekoderJpeg dekoder(zrodlo, dane, limity);
    return SkalujZDekodera(dekoder, OdczytajOrientacje(dane), pudelka);
}

std::vector<Przeskalowany> SkalujPlik(const QString& zrodlo, const std::vector<Pudelko>& pudelka,
                                      const LimityDekodowania& limity)
{
    const int orientacja = OdczytajOrientacje(CzytajPoczatekPliku(zrodlo));
    DekoderJpeg dekoder(zrodlo, limity);
    return SkalujZDekodera(dekoder, orientacja, pudelka);
}

void ZapiszPlikObrazu(const QString& cel, const QByteArray& dane, const QString& nazwaWKomunikacie)
{
    // The message can name another file than the one written, for instance when cel is a temporary
    // name.
    const QString nazwa = nazwaWKomunikacie.isEmpty() ? cel : nazwaWKomunikacie;
    PlikDopisywany plik(cel, nazwa);
    if (!plik.Otwarty())
        throw Blad(QStringLiteral("Cannot create file %1").arg(nazwa));
    try {
        plik.Dopisz(dane);
    } catch (const Blad&) {
        // A failed write may leave part of a picture behind, so the file is removed before the
        // error goes on to the caller.
        UsunPlik(cel);
        throw;
    }
}

void SkalujObraz(int szerokosc, int wysokosc, const QString& zrodlo, const QString& cel,
                 const LimityDekodowania& limity)
{
    if (Przytnij(zrodlo).isEmpty() || Przytnij(cel).isEmpty())
        return;
    // The old target goes before decoding starts, so a decode that throws leaves no earlier
    // picture to be taken for the new one.
    UsunPlik(cel);
    const auto wyniki = SkalujPlik(zrodlo, {Pudelko{szerokosc, wysokosc}}, limity);
    // One box was asked for, so there is exactly one result and front() is valid.
    ZapiszPlikObrazu(cel, wyniki.front().jpeg);
}
