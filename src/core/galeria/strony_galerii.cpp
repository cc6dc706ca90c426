// SPDX-License-Identifier: MIT
#include "core/galeria/strony_galerii.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/skrot_strony.h"
#include "core/galeria/strona_pokazu.h"
#include "core/galeria/strona_pokazu_responsywna.h"
#include "core/galeria/strona_zdjecia.h"
#include "core/galeria/strona_zdjecia_responsywna.h"
#include "core/galeria/tekst_strony.h"

namespace kadrel {

StronyGalerii::StronyGalerii(const ParametryPrzebiegu& parametry, const GaleriaNaDysku& galeria, const QDate& dzien,
                             std::optional<int> liczbaZdjec, const QList<ZadanieZdjecia>& zdjecia,
                             AlbumWStronach album, PamiecGalerii* pamiec)
    : parametry_(parametry),
      wyglad_(parametry.wyglad),
      galeria_(galeria),
      dzien_(dzien),
      liczbaZdjec_(liczbaZdjec),
      zdjecia_(zdjecia),
      album_(std::move(album)),
      pamiec_(pamiec),
      indeks_(wyglad_, galeria.Folder(), wyglad_.kolumny, album_)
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
// photo after the n-th is the run's (n+1)-th.
void StronyGalerii::Dodaj(const ZadanieZdjecia& zadanie, const WymiaryObrazow& wymiary)
{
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
    if (!liczbaZdjec_)
        ZapiszPodalbumy(dodane_);
    const int m = static_cast<int>(czekajace_.size());
    for (int i = 0; i < m; ++i) {
        Zapisz(czekajace_[i], i + 1, dodane_, i + 1 < m ? czekajace_[i + 1].zadanie.nazwa : QString(),
               czekajace_.front().zadanie.nazwa);
        if (i % 64 == 63)
            czekanie();
    }
    czekajace_.clear();
    indeks_.ZakonczIndeks(liczbaZdjec_.value_or(dodane_));
}

// A page the earlier run wrote from the same inputs, whose file stands as it left it, is that
// page byte for byte: it is not built again.
void StronyGalerii::ZapiszStrone(const QString& rodzaj, const DaneStrony& dane, const ObrazStronyResponsywnej& obraz,
                                 const std::function<std::optional<GotowaStrona>()>& zbuduj)
{
    // The classic pages take nothing of the image but its name, which the data hold.
    const bool responsywne = wyglad_.rodzaj == RodzajStron::DlaTelefonow;
    const QByteArray skrot =
        pamiec_ ? SkrotStrony(parametry_.skrotUstawien, rodzaj, dane, responsywne ? obraz : ObrazStronyResponsywnej{}, dzien_)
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
    DaneStrony dane{.sciezka = NazwaStronyZdjecia(n),
                    .stronaPowiazana = NazwaStronyPokazu(n),
                    .tytul = wyglad_.nazwaGalerii,
                    .naglowek = wyglad_.nazwaGalerii,
                    .obraz = NazwaObrazu(zadanie.nazwa),
                    .N = n,
                    .M = m,
                    .opis = zadanie.opis,
                    .daneZdjecia = zadanie.daneZdjecia,
                    .sciezkaAlbumu = album_.sciezka};
    // The slideshow goes round, so after the last photo comes the first.
    const ObrazStronyResponsywnej obraz{zadanie.nazwa, zdjecie.wymiary.duzy, n < m ? nastepne : QString()};
    ObrazStronyResponsywnej slajd = obraz;
    if (n == m && m > 1)
        slajd.nastepne = pierwsze;
    ZapiszStrone(QStringLiteral("zdj"), dane, obraz, [&] {
        return wyglad_.rodzaj == RodzajStron::DlaTelefonow ? StronaZdjeciaResponsywna(wyglad_, dane, obraz, dzien_)
                                                           : StronaZdjecia(wyglad_, dane, dzien_);
    });
    dane.sciezka = NazwaStronyPokazu(n);
    dane.stronaPowiazana = NazwaStronyZdjecia(n);
    dane.daneZdjecia.clear();
    const int czas = wyglad_.czasPrzejscia;
    ZapiszStrone(QStringLiteral("ani"), dane, slajd, [&] {
        return wyglad_.rodzaj == RodzajStron::DlaTelefonow ? StronaPokazuResponsywna(wyglad_, dane, slajd, czas, dzien_)
                                                           : StronaPokazu(wyglad_, dane, czas, dzien_);
    });
    indeks_.DodajMiniature(n, zadanie.nazwa, m, zadanie.opis, zdjecie.wymiary.maly);
}

} // namespace kadrel
