// SPDX-License-Identifier: MIT
#include "core/galeria/strony_galerii.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/skrot_strony.h"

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
      pamiec_(pamiec),
      indeks_(wyglad_, galeria.Folder(),
              {.tytul = wyglad_.nazwaGalerii,
               .sciezkaAlbumu = album_.sciezka,
               .kolumny = wyglad_.kolumny,
               .pokaz = !album_.bezZdjec,
               .podalbumy = !album_.podalbumy.isEmpty()})
{
}

void StronyGalerii::Rozpocznij()
{
    indeks_.ZapiszNaglowekIndeksu(dzien_);
    if (liczbaZdjec_)
        ZapiszPodalbumy(*liczbaZdjec_);
}

// Whether a row ends after the last of them depends on whether any photo follows.
void StronyGalerii::ZapiszPodalbumy(int m)
{
    for (qsizetype i = 0; i < album_.podalbumy.size(); ++i)
        indeks_.DodajAlbum(album_.podalbumy[i], i + 1 < album_.podalbumy.size() || m > 0);
}

// While M is known, every photo of the run is written in its order or the run ends, so the
// photo after the n-th is the run's (n+1)-th, which the pages of the other kinds know by name.
void StronyGalerii::Dodaj(const ZadanieZdjecia& zadanie, const WymiaryObrazow& wymiary)
{
    ++dodane_;
    Zdjecie zdjecie{.zadanie = zadanie, .wymiary = wymiary};
    if (!liczbaZdjec_) {
        czekajace_.append(std::move(zdjecie));
        return;
    }
    if (!pierwsze_)
        pierwsze_ = zdjecie;
    if (pisarz_.obrazy == ObrazyRodzaju::Szczeble) {
        if (wstrzymane_)
            Zapisz(*wstrzymane_, dodane_ - 1, *liczbaZdjec_, &zdjecie, &*pierwsze_);
        wstrzymane_ = std::move(zdjecie);
        return;
    }
    std::optional<Zdjecie> nastepne;
    if (dodane_ < static_cast<int>(zdjecia_.size()))
        nastepne = Zdjecie{.zadanie = zdjecia_[dodane_], .wymiary = {}};
    Zapisz(zdjecie, dodane_, *liczbaZdjec_, nastepne ? &*nastepne : nullptr, &*pierwsze_);
}

void StronyGalerii::Zakoncz(const std::function<void()>& czekanie)
{
    if (!liczbaZdjec_)
        ZapiszPodalbumy(dodane_);
    if (wstrzymane_)
        Zapisz(*wstrzymane_, dodane_, dodane_, nullptr, &*pierwsze_);
    wstrzymane_.reset();
    const int m = static_cast<int>(czekajace_.size());
    for (int i = 0; i < m; ++i) {
        Zapisz(czekajace_[i], i + 1, dodane_, i + 1 < m ? &czekajace_[i + 1] : nullptr, &czekajace_.front());
        if (i % 64 == 63)
            czekanie();
    }
    czekajace_.clear();
    indeks_.ZakonczIndeks();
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
    ZapiszStrone(QStringLiteral("zdj"), dane, pisarz_.stronaZdjecia);
    dane.sciezka = NazwaStronyPokazu(n);
    dane.stronaPowiazana = NazwaStronyZdjecia(n);
    dane.daneZdjecia.clear();
    if (n == m && m > 1 && pierwsze) {
        dane.zestaw.nastepne = pierwsze->zadanie.nazwa;
        dane.zestaw.szczebleNastepnego = pierwsze->wymiary.duze;
    }
    ZapiszStrone(QStringLiteral("ani"), dane, pisarz_.stronaPokazu);
    indeks_.DodajMiniature({.n = n,
                            .nazwa = zadanie.nazwa,
                            .opis = zadanie.opis,
                            .wymiary = zdjecie.wymiary.maly,
                            .szczeble = zdjecie.wymiary.male},
                           n < m);
}

} // namespace kadrel
