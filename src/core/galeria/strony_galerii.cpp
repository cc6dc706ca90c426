// SPDX-License-Identifier: MIT
#include "core/galeria/strony_galerii.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/skrot_strony.h"
#include "core/platforma/blad.h"
#include "core/zdjecia/lista_plikow.h"

#include <algorithm>

namespace kadrel {

StronyGalerii::StronyGalerii(const ParametryPrzebiegu& parametry, const GaleriaNaDysku& galeria, const QDate& dzien,
                             std::optional<int> liczbaZdjec, const QList<ZadanieZdjecia>& zdjecia,
                             AlbumWStronach album, PamiecGalerii* pamiec)
    : parametry_(parametry),
      wyglad_(parametry.wyglad),
      pisarz_(PisarzRodzaju(parametry.wyglad.rodzaj)),
      galeria_(galeria),
      dzien_(dzien),
      liczbaZdjec_(liczbaZdjec),
      zdjecia_(zdjecia),
      album_(std::move(album)),
      pamiec_(pamiec)
{
    OtworzIndeks(album_);
}

void StronyGalerii::OtworzIndeks(const AlbumWStronach& album)
{
    indeks_.emplace(wyglad_, galeria_.Folder(),
                    ModelIndeksu{.tytul = wyglad_.nazwaGalerii,
                                 .sciezkaAlbumu = album.sciezka,
                                 .kolumny = wyglad_.kolumny,
                                 .pokaz = !album.bezZdjec,
                                 .podalbumy = !album.podalbumy.isEmpty(),
                                 .filmy = std::any_of(zdjecia_.cbegin(), zdjecia_.cend(), [](const ZadanieZdjecia& z) {
                                     return NazwaFilmu(z.sciezkaZrodla);
                                 })});
}

void StronyGalerii::Rozpocznij()
{
    indeks_->ZapiszNaglowekIndeksu(dzien_);
    if (liczbaZdjec_)
        ZapiszPodalbumy(*liczbaZdjec_);
}

// Whether a row ends after the last of them depends on whether any photo follows.
void StronyGalerii::ZapiszPodalbumy(int m)
{
    for (qsizetype i = 0; i < album_.podalbumy.size(); ++i)
        indeks_->DodajAlbum(album_.podalbumy[i], i + 1 < album_.podalbumy.size() || m > 0);
}

// While M is known, every photo of the run is written in its order or the run ends, so the
// photo after the n-th is the run's (n+1)-th, which the pages of the other kinds know by name;
// the modern pages' wait for it.
void StronyGalerii::Dodaj(const ZadanieZdjecia& zadanie, const WymiaryObrazow& wymiary, std::optional<double> dlugoscFilmu)
{
    dodane_.append({.zadanie = zadanie, .wymiary = wymiary, .dlugoscFilmu = dlugoscFilmu});
    if (!liczbaZdjec_)
        return;
    const int n = static_cast<int>(dodane_.size());
    const bool czekaNaNastepne = pisarz_.obrazy == ObrazyRodzaju::Szczeble;
    if (czekaNaNastepne && n == 1)
        return;
    const int zapisywane = czekaNaNastepne ? n - 1 : n;
    std::optional<Zdjecie> nastepne;
    if (czekaNaNastepne)
        nastepne = dodane_.back();
    else if (n < static_cast<int>(zdjecia_.size()))
        nastepne = Zdjecie{.zadanie = zdjecia_[n], .wymiary = {}};
    // A photo whose pages could not be written is none of the gallery's, nor is any after it.
    try {
        Zapisz(dodane_[zapisywane - 1], zapisywane, *liczbaZdjec_, nastepne ? &*nastepne : nullptr, &dodane_.front());
    } catch (const Blad&) {
        dodane_.resize(zapisywane - 1);
        throw;
    }
    zapisanych_ = zapisywane;
}

void StronyGalerii::ZapiszWstrzymane()
{
    if (!liczbaZdjec_)
        return;
    for (int i = zapisanych_; i < static_cast<int>(dodane_.size()); ++i)
        Zapisz(dodane_[i], i + 1, *liczbaZdjec_, nullptr, &dodane_.front());
    zapisanych_ = static_cast<int>(dodane_.size());
}

void StronyGalerii::Zakoncz(const std::function<void()>& czekanie)
{
    if (!liczbaZdjec_)
        ZapiszPodalbumy(static_cast<int>(dodane_.size()));
    ZapiszDodane(zapisanych_, czekanie);
    indeks_->ZakonczIndeks();
}

void StronyGalerii::ZakonczNaDodanych(const std::function<void()>& czekanie)
{
    const int m = static_cast<int>(dodane_.size());
    AlbumWStronach album = album_;
    album.bezZdjec = m == 0;
    OtworzIndeks(album);
    indeks_->ZapiszNaglowekIndeksu(dzien_);
    ZapiszPodalbumy(m);
    ZapiszDodane(0, czekanie);
    indeks_->ZakonczIndeks();
}

void StronyGalerii::ZapiszDodane(int od, const std::function<void()>& czekanie)
{
    const int m = static_cast<int>(dodane_.size());
    for (int i = od; i < m; ++i) {
        Zapisz(dodane_[i], i + 1, m, i + 1 < m ? &dodane_[i + 1] : nullptr, &dodane_.front());
        if (i % 64 == 63)
            czekanie();
    }
    zapisanych_ = m;
}

// A page the earlier run wrote from the same inputs, whose file stands as it left it, is that
// page byte for byte: it is not built again.
void StronyGalerii::ZapiszStrone(const QString& rodzaj, const DaneStrony& dane, Renderer renderer)
{
    const std::optional<DaneStrony> strona = DopasujDaneStrony(dane);
    if (!strona)
        return;
    QByteArray skrot;
    if (pamiec_) {
        // A kind that gives no image's size takes nothing of its images but the name the model holds.
        DaneStrony zrodlo = *strona;
        if (pisarz_.obrazy == ObrazyRodzaju::Pudelka)
            zrodlo.zestaw = {};
        skrot = SkrotStrony(parametry_.skrotUstawien, rodzaj, zrodlo, dzien_);
        const StanPliku naDysku = galeria_.Stan(strona->sciezka);
        if (pamiec_->StronaAktualna(strona->sciezka, skrot, naDysku)) {
            pamiec_->ZapamietajStrone(strona->sciezka, skrot, naDysku);
            zapisane_ << strona->sciezka;
            return;
        }
    }
    galeria_.ZapiszStrone(strona->sciezka, pisarz_.bajty(renderer(wyglad_, *strona, dzien_)));
    zapisane_ << strona->sciezka;
    if (pamiec_)
        pamiec_->ZapamietajStrone(strona->sciezka, skrot, galeria_.Stan(strona->sciezka));
}

// The slideshow goes round, so after the last photo comes the first, and its last slide loads the
// first one's image ahead.
void StronyGalerii::Zapisz(const Zdjecie& zdjecie, int n, int m, const Zdjecie* nastepne, const Zdjecie* pierwsze)
{
    const ZadanieZdjecia& zadanie = zdjecie.zadanie;
    const Zdjecie* wczytywane = n < m ? nastepne : nullptr;
    DaneStrony dane{.sciezka = NazwaStronyZdjecia(n),
                    .stronaPowiazana = NazwaStronyPokazu(n),
                    .tytul = wyglad_.nazwaGalerii,
                    .naglowek = wyglad_.nazwaGalerii,
                    .obraz = NazwaObrazu(zadanie.nazwa),
                    .N = n,
                    .M = m,
                    .opis = zadanie.opis,
                    .daneZdjecia = zadanie.daneZdjecia,
                    .sciezkaAlbumu = album_.sciezka,
                    .zestaw = {.zdjecie = zadanie.nazwa,
                               .wymiary = zdjecie.wymiary.duzy,
                               .nastepne = wczytywane ? wczytywane->zadanie.nazwa : QString(),
                               .szczeble = zdjecie.wymiary.duze,
                               .szczebleNastepnego = wczytywane ? wczytywane->wymiary.duze : QList<Wymiary>()}};
    if (zdjecie.dlugoscFilmu)
        dane.film = FilmStrony{.plik = NazwaFilmuWGalerii(zadanie.nazwa),
                               .wymiary = zdjecie.wymiary.duzy,
                               .dlugosc = *zdjecie.dlugoscFilmu};
    ZapiszStrone(QStringLiteral("zdj"), dane, pisarz_.stronaZdjecia);
    dane.sciezka = NazwaStronyPokazu(n);
    dane.stronaPowiazana = NazwaStronyZdjecia(n);
    dane.daneZdjecia.clear();
    dane.film.reset();
    if (n == m && m > 1 && pierwsze) {
        dane.zestaw.nastepne = pierwsze->zadanie.nazwa;
        dane.zestaw.szczebleNastepnego = pierwsze->wymiary.duze;
    }
    ZapiszStrone(QStringLiteral("ani"), dane, pisarz_.stronaPokazu);
    indeks_->DodajMiniature({.n = n,
                             .nazwa = zadanie.nazwa,
                             .opis = zadanie.opis,
                             .wymiary = zdjecie.wymiary.maly,
                             .szczeble = zdjecie.wymiary.male,
                             .dlugoscFilmu = zdjecie.dlugoscFilmu},
                            n < m);
}

} // namespace kadrel
