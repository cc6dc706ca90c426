// SPDX-License-Identifier: MIT
#include "core/galeria/obrazy_zdjecia.h"

#include "core/filmy/film.h"
#include "core/filmy/wiersze_klatki.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/nowoczesne/szczeble.h"
#include "core/obrazy/dane_zdjecia.h"
#include "core/obrazy/orientacja.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/usrednianie.h"
#include "core/obrazy/wczytaj_obraz.h"
#include "core/platforma/blad.h"
#include "core/zdjecia/lista_plikow.h"

#include <algorithm>
#include <limits>

namespace kadrel {

namespace {

// A gallery's thumbnail is small; anything larger at its name is not one of ours.
constexpr qint64 kNajwiekszaMiniatura = qint64{64} << 20;

// The ladders' images of a photo of that upright size, the thumbnails first, each of its shape.
QList<ObrazSzczebla> ObrazySzczebliZdjecia(const Wymiary& zdjecie)
{
    QList<ObrazSzczebla> obrazy;
    for (const bool miniatura : {true, false}) {
        const QList<int>& dlugosci = miniatura ? nowoczesne::DlugosciMiniatur() : nowoczesne::DlugosciObrazow();
        for (const Wymiary& wymiary : nowoczesne::Szczeble(zdjecie, dlugosci))
            obrazy.append({.miniatura = miniatura, .wymiary = wymiary, .stan = {}});
    }
    return obrazy;
}

// The photo's entry as this run would record it, its images as they stand in the gallery now; the
// modern pages' images are those the earlier run recorded, whose sizes name their files.
ObrazyZdjecia WpisZdjecia(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u, const GaleriaNaDysku& galeria,
                          const PamiecGalerii& pamiec)
{
    ObrazyZdjecia wynik;
    const auto [stanZrodla, wezelZrodla] = OdczytajStanIWezel(zadanie.sciezkaZrodla);
    wynik.wpis = {.nazwa = zadanie.nazwa,
                  .zrodlo = zadanie.sciezkaZrodla,
                  .stanZrodla = stanZrodla,
                  .maly = u.maly,
                  .duzy = u.duzy,
                  .stanMalego = {},
                  .stanDuzego = {},
                  .filtr = u.filtr,
                  .dwukrotne = std::nullopt};
    if (u.wezlyZrodel)
        wynik.wpis.wezelZrodla = wezelZrodla;
    if (u.szczeble) {
        wynik.wpis.maly = {};
        wynik.wpis.duzy = {};
        const auto poprzedni = pamiec.Poprzednie().constFind(zadanie.nazwa);
        wynik.wpis.szczeble = ObrazySzczebli{.znak = nowoczesne::ZnakSzczebli(), .obrazy = {}};
        if (poprzedni != pamiec.Poprzednie().constEnd() && poprzedni->szczeble)
            wynik.wpis.szczeble->obrazy = poprzedni->szczeble->obrazy;
    } else if (u.dwukrotne) {
        wynik.wpis.dwukrotne = StanDwukrotnych{};
    }
    QList<StanPliku> stany;
    for (const QString& nazwa : NazwyObrazowWpisu(wynik.wpis, zadanie.nazwa))
        stany << galeria.Stan(nazwa);
    UstawStanyObrazow(wynik.wpis, stany);
    if (NazwaFilmu(zadanie.sciezkaZrodla))
        wynik.wpis.film = WpisFilmu{.stan = galeria.Stan(NazwaFilmuWGalerii(zadanie.nazwa)),
                                    .najdluzszyBok = NajdluzszyBokFilmu(u)};
    return wynik;
}

// True when the record says the images in the gallery are still the photo's own; the result is
// then complete but for the thumbnail a window shows.
bool ZPamieci(ObrazyZdjecia& wynik, const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
              const PamiecGalerii& pamiec)
{
    const WpisPamieci* poprzedni = pamiec.Aktualny(wynik.wpis);
    if (!poprzedni)
        return false;
    wynik.zPamieci = true;
    wynik.wpis.wymiary = poprzedni->wymiary;
    if (wynik.wpis.film)
        wynik.wpis.film->dlugosc = poprzedni->film->dlugosc;
    // The pages are written anew, the line with them.
    if (u.daneZdjecia && !wynik.wpis.film)
        wynik.daneZdjecia = LiniaDanychZdjecia(CzytajMetadane(zadanie.sciezkaZrodla, u.heif).exif);
    return true;
}

// The box the scaler fits an image of this size into, turned for a picture not wider than high:
// its long side binds, a pixel to spare on the other, so the image comes out at that size.
Pudelko PudelkoDla(const Wymiary& obraz)
{
    return {std::max(obraz.szerokosc, obraz.wysokosc), std::min(obraz.szerokosc, obraz.wysokosc) + 1};
}

// The sizes the images came out at; the modern pages' name their files.
void ZapiszWymiary(WpisPamieci& wpis, const Wymiary& zdjecie, const std::vector<Przeskalowany>& obrazy)
{
    if (!wpis.szczeble) {
        wpis.wymiary = {{obrazy[0].obraz.szerokosc, obrazy[0].obraz.wysokosc},
                        {obrazy[1].obraz.szerokosc, obrazy[1].obraz.wysokosc}};
        return;
    }
    wpis.szczeble->obrazy = ObrazySzczebliZdjecia(zdjecie);
    for (qsizetype i = 0; i < wpis.szczeble->obrazy.size(); ++i) {
        const ObrazRgb& obraz = obrazy[static_cast<std::size_t>(i)].obraz;
        wpis.szczeble->obrazy[i].wymiary = {obraz.szerokosc, obraz.wysokosc};
    }
    wpis.wymiary = WymiarySzczebli(*wpis.szczeble);
}

// The images of a photo, or of a video's still, from its rows, once what they hold is reserved.
void Skaluj(ObrazyZdjecia& wynik, ZrodloWierszy& wiersze, int orientacja, const Wymiary& prosto,
            const std::vector<Pudelko>& pudelka, const UstawieniaObrazow& u)
{
    std::vector<Przeskalowany> obrazy =
        SkalujZDekodera(wiersze, orientacja, pudelka, u.filtr, u.szczeble ? nowoczesne::kJakoscObrazow : 90);
    ZapiszWymiary(wynik.wpis, prosto, obrazy);
    for (Przeskalowany& obraz : obrazy)
        wynik.jpegi.push_back(std::move(obraz.jpeg));
    if (u.podglad)
        wynik.podglad = std::move(obrazy.front().obraz);
}

// A video's images are its still frame's, made as a photo's are, and its published file comes
// with them. The still and its images come first, then the publication; the images' bytes stay
// meanwhile, so the job reserves the larger of the two and the images. The publication takes the
// pool's idle workers too.
std::optional<ObrazyZdjecia> ObrazyFilmu(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
                                         const GaleriaNaDysku& galeria, ObrazyZdjecia wynik, Przydzial& przydzial,
                                         const SygnalyPracy& sygnaly)
{
    const InformacjeOFilmie film = ZbadajFilm(zadanie.sciezkaZrodla);
    const Wymiary prosto{film.SzerokoscWyswietlana(), film.WysokoscWyswietlana()};
    const std::vector<Pudelko> pudelka = PudelkaObrazow(u, prosto);
    const OpcjePublikacji opcje =
        OpcjePublikacjiFilmu(NajdluzszyBokFilmu(u), std::max(kWatkowFilmu, 1 + przydzial.WolneWatki()), sygnaly);
    std::int64_t wyjscia = u.filtr == Filtr::Usredniajacy ? Usredniacz::PamiecWspolna(prosto.szerokosc) : 0;
    for (const Pudelko& pudelko : pudelka)
        wyjscia += PamiecObrazu(pudelko, u.filtr, prosto.wysokosc);
    if (!przydzial.Zajmij(std::max(PamiecKlatki(film), PamiecPublikacji(film, opcje)) + wyjscia))
        return std::nullopt;
    {
        const KlatkaFilmu klatka = KlatkaFilmuZPliku(zadanie.sciezkaZrodla);
        WierszeKlatki wiersze(klatka.obraz);
        Skaluj(wynik, wiersze, 1, prosto, pudelka, u);
    }
    OpublikowanyFilm opublikowany =
        OpublikujWGalerii(zadanie.sciezkaZrodla, galeria.Folder(), NazwaFilmuWGalerii(zadanie.nazwa), opcje);
    if (!opublikowany.plik)
        return std::nullopt;
    wynik.film = std::move(opublikowany.plik);
    wynik.wpis.film->dlugosc = opublikowany.dlugosc;
    return wynik;
}

// What the photo holds while its images are made, but for the decoder's buffer that a block of
// the pool takes: every output carries the photo's colour profile through the encoder too.
std::int64_t PamiecZdjecia(const ZrodloWierszy& dekoder, const std::vector<Pudelko>& pudelka, Filtr filtr)
{
    const std::int64_t profil = dekoder.ProfilIcc().size();
    std::int64_t bajty = dekoder.PamiecDekodowania() - dekoder.PamiecBloku();
    for (const Pudelko& pudelko : pudelka)
        bajty += PamiecObrazu(pudelko, filtr, dekoder.Wysokosc()) + 3 * profil;
    if (filtr == Filtr::Usredniajacy)
        bajty += Usredniacz::PamiecWspolna(dekoder.Szerokosc());
    return bajty;
}

} // namespace

ObrazRgb MiniaturaZGalerii(const GaleriaNaDysku& galeria, const QString& nazwa, const LimityDekodowania& limity)
{
    const QByteArray dane = galeria.Folder().Czytaj(nazwa, kNajwiekszaMiniatura);
    try {
        return WczytajObraz(nazwa, dane, limity);
    } catch (const Blad&) {
        // A thumbnail of 0 bytes (a box with a side of 0) has no picture to show.
        return {};
    }
}

std::int64_t PamiecWyjscia(const Pudelko& pudelko, Filtr filtr)
{
    return PamiecObrazu(pudelko, filtr);
}

Pudelko Dwukrotne(const Pudelko& pudelko)
{
    const auto podwojony = [](int bok) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{2} * bok, 0, std::numeric_limits<int>::max()));
    };
    return {podwojony(pudelko.szerokosc), podwojony(pudelko.wysokosc)};
}

std::vector<Pudelko> PudelkaObrazow(const UstawieniaObrazow& u, const Wymiary& zdjecie)
{
    if (u.szczeble) {
        std::vector<Pudelko> pudelka;
        for (const ObrazSzczebla& obraz : ObrazySzczebliZdjecia(zdjecie))
            pudelka.push_back(PudelkoDla(obraz.wymiary));
        return pudelka;
    }
    std::vector<Pudelko> pudelka{u.maly, u.duzy};
    if (u.dwukrotne)
        pudelka.insert(pudelka.end(), {Dwukrotne(u.maly), Dwukrotne(u.duzy)});
    return pudelka;
}

QStringList NazwyObrazowWpisu(const WpisPamieci& wpis, const QString& zdjecie)
{
    if (!wpis.szczeble)
        return NazwyObrazow(zdjecie, wpis.dwukrotne.has_value());
    QStringList nazwy;
    for (const ObrazSzczebla& obraz : wpis.szczeble->obrazy)
        nazwy << NazwaSzczebla(zdjecie, obraz.miniatura, obraz.wymiary.szerokosc, obraz.wymiary.wysokosc);
    return nazwy;
}

QList<StanPliku> StanyObrazowWpisu(const WpisPamieci& wpis)
{
    QList<StanPliku> stany;
    if (wpis.szczeble) {
        for (const ObrazSzczebla& obraz : wpis.szczeble->obrazy)
            stany << obraz.stan;
        return stany;
    }
    stany << wpis.stanMalego << wpis.stanDuzego;
    if (wpis.dwukrotne)
        stany << wpis.dwukrotne->maly << wpis.dwukrotne->duzy;
    return stany;
}

void UstawStanyObrazow(WpisPamieci& wpis, const QList<StanPliku>& stany)
{
    if (wpis.szczeble) {
        for (qsizetype i = 0; i < stany.size() && i < wpis.szczeble->obrazy.size(); ++i)
            wpis.szczeble->obrazy[i].stan = stany[i];
        return;
    }
    wpis.stanMalego = stany.value(0);
    wpis.stanDuzego = stany.value(1);
    if (wpis.dwukrotne)
        wpis.dwukrotne = StanDwukrotnych{.maly = stany.value(2), .duzy = stany.value(3)};
}

QStringList NajdluzszeNazwyObrazow(const UstawieniaObrazow& u, const QString& zdjecie)
{
    return u.szczeble ? NazwySzczebli(zdjecie) : NazwyObrazow(zdjecie, u.dwukrotne);
}

int NajdluzszyBokFilmu(const UstawieniaObrazow& u)
{
    if (u.szczeble)
        return nowoczesne::DlugosciObrazow().last();
    int bok = 0;
    for (const Pudelko& pudelko : PudelkaObrazow(u))
        bok = std::max({bok, pudelko.szerokosc, pudelko.wysokosc});
    return bok;
}

std::optional<ObrazyZdjecia> ObrazyZPamieci(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
                                            const GaleriaNaDysku& galeria, const PamiecGalerii& pamiec)
{
    ObrazyZdjecia wynik = WpisZdjecia(zadanie, u, galeria, pamiec);
    if (!ZPamieci(wynik, zadanie, u, pamiec))
        return std::nullopt;
    if (u.podglad)
        wynik.podglad = MiniaturaZGalerii(galeria, NazwyObrazowWpisu(wynik.wpis, zadanie.nazwa).front(), u.limity);
    return wynik;
}

std::optional<ObrazyZdjecia> ZrobObrazy(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
                                        const GaleriaNaDysku& galeria, const PamiecGalerii& pamiec,
                                        Przydzial& przydzial, const SygnalyPracy& sygnaly)
{
    ObrazyZdjecia wynik = WpisZdjecia(zadanie, u, galeria, pamiec);
    if (ZPamieci(wynik, zadanie, u, pamiec)) {
        // The thumbnail read back holds its file and its raster, less than making it did.
        if (u.podglad) {
            const Wymiary& maly = wynik.wpis.szczeble ? wynik.wpis.wymiary.male.value(0) : Wymiary{};
            if (!przydzial.Zajmij(PamiecObrazu(u.szczeble ? PudelkoDla(maly) : u.maly, Filtr::Najblizszy)))
                return std::nullopt;
            wynik.podglad = MiniaturaZGalerii(galeria, NazwyObrazowWpisu(wynik.wpis, zadanie.nazwa).front(), u.limity);
        }
        return wynik;
    }
    if (wynik.wpis.film)
        return ObrazyFilmu(zadanie, u, galeria, std::move(wynik), przydzial, sygnaly);
    OtwarteZdjecie zdjecie = OtworzZdjecie(zadanie.sciezkaZrodla, u.limity, u.heif);
    ZrodloWierszy& dekoder = *zdjecie.dekoder;
    dekoder.UstawTlo(u.tlo);
    const bool obrocone = ZamieniaBoki(zdjecie.orientacja);
    const Wymiary prosto{obrocone ? dekoder.Wysokosc() : dekoder.Szerokosc(),
                         obrocone ? dekoder.Szerokosc() : dekoder.Wysokosc()};
    const std::vector<Pudelko> pudelka = PudelkaObrazow(u, prosto);
    if (!przydzial.Zajmij(PamiecZdjecia(dekoder, pudelka, u.filtr), dekoder.PamiecBloku()))
        return std::nullopt;
    if (przydzial.Blok())
        dekoder.UzyjBloku(*przydzial.Blok());
    if (dekoder.WieleWatkow())
        dekoder.UstawWatki(1 + przydzial.WolneWatki());
    if (u.daneZdjecia)
        wynik.daneZdjecia = LiniaDanychZdjecia(CzytajMetadane(zadanie.sciezkaZrodla, u.heif).exif);
    Skaluj(wynik, dekoder, zdjecie.orientacja, prosto, pudelka, u);
    wynik.uszkodzenie = dekoder.Uszkodzenie();
    wynik.przezroczyste = dekoder.Przezroczyste();
    return wynik;
}

} // namespace kadrel
