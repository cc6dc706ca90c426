/*
 * Scales one JPEG to several boxes in a single decoding pass. Each box gets its own sampler or
 * averager, and a decoded row is handed to all of them before the next one is read. Results keep
 * the order of the boxes and carry both the pixels and the encoded JPEG. SkalujDane and SkalujPlik
 * differ in where the image comes from and meet in SkalujZDekodera, while SkalujObraz handles one
 * box and writes the result to a file.
 */
#include "imaging/skaluj_obraz.h"

#include "imaging/jpeg_koder.h"
#include "imaging/orientacja.h"
#include "imaging/probkowanie.h"
#include "imaging/usrednianie.h"
#include "platform/blad.h"
#include "platform/pliki.h"
#include "platform/tekst.h"

#include <QFile>

namespace {

std::vector<Przeskalowany> Zakoduj(std::vector<ObrazRgb> obrazy)
{
    std::vector<Przeskalowany> wyniki;
    wyniki.reserve(obrazy.size());
    for (ObrazRgb& obraz : obrazy) {
        Przeskalowany wynik;
        // Moved first and encoded second: after the move only wynik.obraz holds the pixels, and no
        // raster is copied.
        wynik.obraz = std::move(obraz);
        wynik.jpeg = KodujJpeg(wynik.obraz);
        wyniki.push_back(std::move(wynik));
    }
    return wyniki;
}

// Any output type with dodajWiersz(y, row) fits here. The decoder must already be started, and it
// is finished on return.
template <typename Wyjscie>
void Dekoduj(DekoderJpeg& dekoder, std::vector<Wyjscie>& wyjscia)
{
    int y = 0;
    // A null row marks the end of the image, so y runs from 0 in step with the rows delivered.
    while (const std::uint8_t* wiersz = dekoder.czytajWiersz()) {
        for (Wyjscie& wyjscie : wyjscia)
            wyjscie.dodajWiersz(y, wiersz);
        ++y;
    }
    dekoder.zakoncz();
}

std::vector<ObrazRgb> Najblizsze(DekoderJpeg& dekoder, int orientacja, const std::vector<Pudelko>& pudelka)
{
    std::vector<Probkownik> probkowniki;
    probkowniki.reserve(pudelka.size());
    // No reduced DCT scale is set on this path, so the samplers are built for the file's full
    // width and height.
    for (const Pudelko& pudelko : pudelka)
        probkowniki.emplace_back(dekoder.szerokosc(), dekoder.wysokosc(), orientacja, pudelko.szerokosc,
                                 pudelko.wysokosc);
    dekoder.rozpocznij();
    Dekoduj(dekoder, probkowniki);
    std::vector<ObrazRgb> obrazy;
    // The image is moved out of the sampler, which must not be used afterwards.
    for (Probkownik& probkownik : probkowniki)
        obrazy.push_back(std::move(probkownik.wynik()));
    return obrazy;
}

std::vector<ObrazRgb> Usrednione(DekoderJpeg& dekoder, int orientacja, const std::vector<Pudelko>& pudelka)
{
    // The order matters: libjpeg takes the scale when decompression starts, so it is set before
    // rozpocznij. The averagers come after the start because they need the resulting output size
    // next to the full one.
    dekoder.ustawSkaleDct(LicznikSkaliDct(dekoder.szerokosc(), dekoder.wysokosc(), orientacja, pudelka));
    dekoder.rozpocznij();
    std::vector<Usredniacz> usredniacze;
    usredniacze.reserve(pudelka.size());
    for (const Pudelko& pudelko : pudelka)
        usredniacze.emplace_back(dekoder.szerokosc(), dekoder.wysokosc(), dekoder.szerokoscWyjscia(),
                                 dekoder.wysokoscWyjscia(), orientacja, pudelko);
    Dekoduj(dekoder, usredniacze);
    std::vector<ObrazRgb> obrazy;
    for (Usredniacz& usredniacz : usredniacze)
        obrazy.push_back(usredniacz.wynik());
    return obrazy;
}

} // namespace

std::vector<Przeskalowany> SkalujZDekodera(DekoderJpeg& dekoder, int orientacja, const std::vector<Pudelko>& pudelka,
                                           Filtr filtr)
{
    // Both paths start and finish the decoder, so it must arrive unstarted and serves one call. A
    // filter other than Usredniajacy takes the nearest-sample path.
    return Zakoduj(filtr == Filtr::Usredniajacy ? Usrednione(dekoder, orientacja, pudelka)
                                                : Najblizsze(dekoder, orientacja, pudelka));
}

std::vector<Przeskalowany> SkalujDane(const QString& zrodlo, const QByteArray& dane,
                                      const std::vector<Pudelko>& pudelka, const LimityDekodowania& limity,
                                      Filtr filtr)
{
    DekoderJpeg dekoder(zrodlo, dane, limity);
    return SkalujZDekodera(dekoder, OdczytajOrientacje(dane), pudelka, filtr);
}

std::vector<Przeskalowany> SkalujPlik(const QString& zrodlo, const std::vector<Pudelko>& pudelka,
                                      const LimityDekodowania& limity, Filtr filtr)
{
    const int orientacja = OdczytajOrientacje(CzytajPoczatekPliku(zrodlo));
    DekoderJpeg dekoder(zrodlo, limity);
    return SkalujZDekodera(dekoder, orientacja, pudelka, filtr);
}

void ZapiszPlikObrazu(const QString& cel, const QByteArray& dane, const QString& nazwaWKomunikacie)
{
    const QString nazwa = nazwaWKomunikacie.isEmpty() ? cel : nazwaWKomunikacie;
    PlikDopisywany plik(cel, nazwa);
    // Checked before writing so that a failed creation gets its own message and does not enter the
    // clean-up below.
    if (!plik.Otwarty())
        throw Blad(QStringLiteral("Cannot create file %1").arg(nazwa));
    try {
        plik.Dopisz(dane);
    } catch (const Blad&) {
        // A partly written image must not stay under the target name. The descriptor is still open
        // here, which does not prevent removal on a POSIX system.
        QFile::remove(cel);
        throw;
    }
}

void SkalujObraz(int szerokosc, int wysokosc, const QString& zrodlo, const QString& cel,
                 const LimityDekodowania& limity)
{
    if (Przytnij(zrodlo).isEmpty() || Przytnij(cel).isEmpty())
        return;
    // The old target goes before decoding, so a failed scaling leaves no outdated picture behind.
    // For the same reason zrodlo and cel must name different files.
    UsunZAtrybutami(cel);
    const auto wyniki = SkalujPlik(zrodlo, {Pudelko{szerokosc, wysokosc}}, limity);
    ZapiszPlikObrazu(cel, wyniki.front().jpeg);
}
