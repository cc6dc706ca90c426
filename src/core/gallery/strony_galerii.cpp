// SPDX-License-Identifier: MIT
#include "core/gallery/strony_galerii.h"

#include "core/gallery/nazwy_galerii.h"
#include "core/gallery/strona_pokazu.h"
#include "core/gallery/strona_zdjecia.h"
#include "core/gallery/wartosci_ustawien.h"
#include "core/gallery/tekst_strony.h"
#include "core/platform/tekst.h"

StronyGalerii::StronyGalerii(const UstawieniaGalerii& ustawienia, const GaleriaNaDysku& galeria, const QDate& dzien,
                             std::optional<int> liczbaZdjec)
    : ustawienia_(ustawienia),
      galeria_(galeria),
      dzien_(dzien),
      liczbaZdjec_(liczbaZdjec),
      indeks_(ustawienia, galeria.Folder(), IloscKolumnLiczba(ustawienia))
{
}

void StronyGalerii::Rozpocznij()
{
    indeks_.ZapiszNaglowekIndeksu(dzien_);
}

void StronyGalerii::Dodaj(const ZadanieZdjecia& zadanie)
{
    ++dodane_;
    if (liczbaZdjec_)
        Zapisz(zadanie, dodane_, *liczbaZdjec_);
    else
        czekajace_.append(zadanie);
}

void StronyGalerii::Zakoncz(const std::function<void()>& czekanie)
{
    for (int i = 0; i < static_cast<int>(czekajace_.size()); ++i) {
        Zapisz(czekajace_[i], i + 1, dodane_);
        if (i % 64 == 63)
            czekanie();
    }
    czekajace_.clear();
    indeks_.ZakonczIndeks(liczbaZdjec_.value_or(dodane_));
}

void StronyGalerii::Zapisz(const ZadanieZdjecia& zadanie, int n, int m)
{
    const QString nazwaGalerii = Przytnij(ustawienia_.NazwaGalerii);
    DaneStrony dane{NazwaStronyZdjecia(n), NazwaStronyPokazu(n), nazwaGalerii, nazwaGalerii,
                    NazwaObrazu(zadanie.nazwa), n, m, zadanie.opis, zadanie.daneZdjecia};
    if (const auto strona = StronaZdjecia(ustawienia_, dane, dzien_)) {
        galeria_.ZapiszStrone(strona->sciezka, strona->bajty);
        zapisane_ << strona->sciezka;
    }
    dane.sciezka = NazwaStronyPokazu(n);
    dane.stronaPowiazana = NazwaStronyZdjecia(n);
    dane.daneZdjecia.clear();
    if (const auto strona = StronaPokazu(ustawienia_, dane, CzasPrzejsciaLiczba(ustawienia_), dzien_)) {
        galeria_.ZapiszStrone(strona->sciezka, strona->bajty);
        zapisane_ << strona->sciezka;
    }
    indeks_.DodajMiniature(n, zadanie.nazwa, m);
}
