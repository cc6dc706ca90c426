// SPDX-License-Identifier: MIT
#include "core/galeria/strony_galerii.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/skrot_strony.h"
#include "core/galeria/strona_pokazu.h"
#include "core/galeria/strona_pokazu_responsywna.h"
#include "core/galeria/strona_zdjecia.h"
#include "core/galeria/strona_zdjecia_responsywna.h"
#include "core/galeria/wartosci_ustawien.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/blad.h"
#include "core/platforma/tekst.h"

StronyGalerii::StronyGalerii(const UstawieniaGalerii& ustawienia, const GaleriaNaDysku& galeria, const QDate& dzien,
                             std::optional<int> liczbaZdjec, const QList<ZadanieZdjecia>& zdjecia, bool responsywne,
                             AlbumWStronach album, PamiecGalerii* pamiec)
    : ustawienia_(ustawienia),
      galeria_(galeria),
      dzien_(dzien),
      liczbaZdjec_(liczbaZdjec),
      zdjecia_(zdjecia),
      responsywne_(responsywne),
      album_(std::move(album)),
      pamiec_(pamiec),
      skrotUstawien_(pamiec ? SkrotUstawien(ustawienia, responsywne) : QByteArray())
{
    indeks_.emplace(ustawienia, galeria.Folder(), IloscKolumnLiczba(ustawienia), responsywne, album_);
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
// photo after the n-th is the run's (n+1)-th.
void StronyGalerii::Dodaj(const ZadanieZdjecia& zadanie, const WymiaryObrazow& wymiary)
{
    dodane_.append({zadanie, wymiary});
    if (!liczbaZdjec_)
        return;
    const int n = static_cast<int>(dodane_.size());
    const auto nazwa = [this](int i) { return i < static_cast<int>(zdjecia_.size()) ? zdjecia_[i].nazwa : QString(); };
    // A photo whose pages could not be written is none of the gallery's.
    try {
        Zapisz(dodane_.back(), n, *liczbaZdjec_, nazwa(n), nazwa(0));
    } catch (const Blad&) {
        dodane_.removeLast();
        throw;
    }
    zapisanych_ = n;
}

void StronyGalerii::Zakoncz(const std::function<void()>& czekanie)
{
    if (!liczbaZdjec_)
        ZapiszPodalbumy(static_cast<int>(dodane_.size()));
    ZapiszDodane(zapisanych_, czekanie);
    indeks_->ZakonczIndeks(liczbaZdjec_.value_or(static_cast<int>(dodane_.size())));
}

void StronyGalerii::ZakonczNaDodanych(const std::function<void()>& czekanie)
{
    const int m = static_cast<int>(dodane_.size());
    AlbumWStronach album = album_;
    album.bezZdjec = m == 0;
    indeks_.emplace(ustawienia_, galeria_.Folder(), IloscKolumnLiczba(ustawienia_), responsywne_, std::move(album));
    indeks_->ZapiszNaglowekIndeksu(dzien_);
    ZapiszPodalbumy(m);
    ZapiszDodane(0, czekanie);
    indeks_->ZakonczIndeks(m);
}

void StronyGalerii::ZapiszDodane(int od, const std::function<void()>& czekanie)
{
    const int m = static_cast<int>(dodane_.size());
    for (int i = od; i < m; ++i) {
        Zapisz(dodane_[i], i + 1, m, i + 1 < m ? dodane_[i + 1].zadanie.nazwa : QString(), dodane_.front().zadanie.nazwa);
        if (i % 64 == 63)
            czekanie();
    }
    zapisanych_ = m;
}

// A page the earlier run wrote from the same inputs, whose file stands as it left it, is that
// page byte for byte: it is not built again.
void StronyGalerii::ZapiszStrone(const QString& rodzaj, const DaneStrony& dane, const ObrazStronyResponsywnej& obraz,
                                 const std::function<std::optional<GotowaStrona>()>& zbuduj)
{
    // The classic pages take nothing of the image but its name, which the data hold.
    const QByteArray skrot =
        pamiec_ ? SkrotStrony(skrotUstawien_, rodzaj, dane, responsywne_ ? obraz : ObrazStronyResponsywnej{}, dzien_)
                : QByteArray();
    if (pamiec_) {
        const StanPliku naDysku = galeria_.Stan(dane.sciezka);
        if (pamiec_->StronaAktualna(dane.sciezka, skrot, naDysku)) {
            pamiec_->ZapamietajStrone(dane.sciezka, skrot, naDysku);
            zapisane_ << dane.sciezka;
            return;
        }
    }
    const auto strona = zbuduj();
    if (!strona)
        return;
    galeria_.ZapiszStrone(strona->sciezka, strona->bajty);
    zapisane_ << strona->sciezka;
    if (pamiec_)
        pamiec_->ZapamietajStrone(strona->sciezka, skrot, galeria_.Stan(strona->sciezka));
}

void StronyGalerii::Zapisz(const Zdjecie& zdjecie, int n, int m, const QString& nastepne, const QString& pierwsze)
{
    const ZadanieZdjecia& zadanie = zdjecie.zadanie;
    const QString nazwaGalerii = Przytnij(ustawienia_.NazwaGalerii);
    DaneStrony dane{NazwaStronyZdjecia(n), NazwaStronyPokazu(n), nazwaGalerii, nazwaGalerii,
                    NazwaObrazu(zadanie.nazwa), n, m, zadanie.opis, zadanie.daneZdjecia, album_.sciezka};
    // The slideshow goes round, so after the last photo comes the first.
    const ObrazStronyResponsywnej obraz{zadanie.nazwa, zdjecie.wymiary.duzy, n < m ? nastepne : QString()};
    ObrazStronyResponsywnej slajd = obraz;
    if (n == m && m > 1)
        slajd.nastepne = pierwsze;
    ZapiszStrone(QStringLiteral("zdj"), dane, obraz, [&] {
        return responsywne_ ? StronaZdjeciaResponsywna(ustawienia_, dane, obraz, dzien_)
                            : StronaZdjecia(ustawienia_, dane, dzien_);
    });
    dane.sciezka = NazwaStronyPokazu(n);
    dane.stronaPowiazana = NazwaStronyZdjecia(n);
    dane.daneZdjecia.clear();
    const int czas = CzasPrzejsciaLiczba(ustawienia_);
    ZapiszStrone(QStringLiteral("ani"), dane, slajd, [&] {
        return responsywne_ ? StronaPokazuResponsywna(ustawienia_, dane, slajd, czas, dzien_)
                            : StronaPokazu(ustawienia_, dane, czas, dzien_);
    });
    indeks_->DodajMiniature(n, zadanie.nazwa, m, zadanie.opis, zdjecie.wymiary.maly);
}
