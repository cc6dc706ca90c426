// SPDX-License-Identifier: MIT
#include "core/gallery/strony_galerii.h"

#include "core/gallery/nazwy_galerii.h"
#include "core/gallery/strona_pokazu.h"
#include "core/gallery/strona_pokazu_responsywna.h"
#include "core/gallery/strona_zdjecia.h"
#include "core/gallery/strona_zdjecia_responsywna.h"
#include "core/gallery/wartosci_ustawien.h"
#include "core/gallery/tekst_strony.h"
#include "core/platform/tekst.h"

// Writes each photo's page, slideshow page and index cell, in the order the photos are added. When
// the number of photos is known from the start, Dodaj writes at once. Otherwise it only collects
// them, because every page needs the total, and Zakoncz writes them all. Rozpocznij has to come
// first, as the cells follow the index head, and Zakoncz last, as it ends the index.
StronyGalerii::StronyGalerii(const UstawieniaGalerii& ustawienia, const GaleriaNaDysku& galeria, const QDate& dzien,
                             std::optional<int> liczbaZdjec, const QList<ZadanieZdjecia>& zdjecia, bool responsywne)
    : ustawienia_(ustawienia),
      galeria_(galeria),
      dzien_(dzien),
      liczbaZdjec_(liczbaZdjec),
      zdjecia_(zdjecia),
      responsywne_(responsywne),
      indeks_(ustawienia, galeria.Folder(), IloscKolumnLiczba(ustawienia), responsywne)
{
}

void StronyGalerii::Rozpocznij()
{
    indeks_.ZapiszNaglowekIndeksu(dzien_);
}

// While M is known, every photo of the run is written in its order or the run ends, so the
// photo after the n-th is the run's (n+1)-th.
void StronyGalerii::Dodaj(const ZadanieZdjecia& zadanie, const WymiaryObrazow& wymiary)
{
    // After this, dodane_ is both the photo's number, from 1, and the list index, from 0, of the
    // photo that follows it.
    ++dodane_;
    if (!liczbaZdjec_) {
        czekajace_.append({zadanie, wymiary});
        return;
    }
    const auto nazwa = [this](int i) { return i < static_cast<int>(zdjecia_.size()) ? zdjecia_[i].nazwa : QString(); };
    Zapisz({zadanie, wymiary}, dodane_, *liczbaZdjec_, nazwa(dodane_), nazwa(0));
}

void StronyGalerii::Zakoncz(const std::function<void()>& czekanie)
{
    // Zero when the total was known, so the loop is skipped; otherwise equal to dodane_.
    const int m = static_cast<int>(czekajace_.size());
    for (int i = 0; i < m; ++i) {
        Zapisz(czekajace_[i], i + 1, dodane_, i + 1 < m ? czekajace_[i + 1].zadanie.nazwa : QString(),
               czekajace_.front().zadanie.nazwa);
        // Lets the caller handle its events after the 64th photo, the 128th and so on.
        if (i % 64 == 63)
            czekanie();
    }
    czekajace_.clear();
    indeks_.ZakonczIndeks(liczbaZdjec_.value_or(dodane_));
}

void StronyGalerii::Zapisz(const Zdjecie& zdjecie, int n, int m, const QString& nastepne, const QString& pierwsze)
{
    const ZadanieZdjecia& zadanie = zdjecie.zadanie;
    const QString nazwaGalerii = Przytnij(ustawienia_.NazwaGalerii);
    DaneStrony dane{NazwaStronyZdjecia(n), NazwaStronyPokazu(n), nazwaGalerii, nazwaGalerii,
                    NazwaObrazu(zadanie.nazwa), n, m, zadanie.opis, zadanie.daneZdjecia};
    // The slideshow goes round, so after the last photo comes the first.
    const ObrazStronyResponsywnej obraz{zadanie.nazwa, zdjecie.wymiary.duzy, n < m ? nastepne : QString()};
    // With three photos, the third photo's page names no next image but its slide names the first;
    // a lone photo has none on either.
    ObrazStronyResponsywnej slajd = obraz;
    if (n == m && m > 1)
        slajd.nastepne = pierwsze;
    const auto strona = responsywne_ ? StronaZdjeciaResponsywna(ustawienia_, dane, obraz, dzien_)
                                     : StronaZdjecia(ustawienia_, dane, dzien_);
    // Only a page that was really produced is written and recorded; the run's clean-up keeps the
    // recorded names.
    if (strona) {
        galeria_.ZapiszStrone(strona->sciezka, strona->bajty);
        zapisane_ << strona->sciezka;
    }
    // The same data now serves the slideshow page, with the two page names swapped and the
    // photo-data line dropped.
    dane.sciezka = NazwaStronyPokazu(n);
    dane.stronaPowiazana = NazwaStronyZdjecia(n);
    dane.daneZdjecia.clear();
    const int czas = CzasPrzejsciaLiczba(ustawienia_);
    const auto pokaz = responsywne_ ? StronaPokazuResponsywna(ustawienia_, dane, slajd, czas, dzien_)
                                    : StronaPokazu(ustawienia_, dane, czas, dzien_);
    if (pokaz) {
        galeria_.ZapiszStrone(pokaz->sciezka, pokaz->bajty);
        zapisane_ << pokaz->sciezka;
    }
    indeks_.DodajMiniature(n, zadanie.nazwa, m, zadanie.opis, zdjecie.wymiary.maly);
}
