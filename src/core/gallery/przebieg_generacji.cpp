// SPDX-License-Identifier: MIT
#include "core/gallery/przebieg_generacji.h"

#include "core/gallery/generuj_galerie.h"
#include "core/gallery/kopia_tla.h"
#include "core/gallery/nazwy_galerii.h"
#include "core/gallery/warunki_przebiegu.h"
#include "core/gallery/wartosci_ustawien.h"
#include "core/gallery/zdjecia_przebiegu.h"
#include "core/platform/blad.h"
#include "core/platform/katalog.h"
#include "core/platform/tekst.h"

#include <algorithm>

PrzebiegGeneracji::PrzebiegGeneracji(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista,
                                     const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                     PostepGeneracji& postep, const OpcjeGeneracji& opcje)
    : ustawienia_(ustawienia),
      lista_(lista),
      postep_(postep),
      opcje_(opcje),
      zrodla_(ZUkosnikiem(Przytnij(katalogZrodlowy))),
      katalogDocelowy_(ZUkosnikiem(Przytnij(katalogDocelowy))),
      dzien_(QDate::currentDate()),
      obrazy_{{SzerokoscWymiaru(ustawienia.WielkoscMiniatur), WysokoscWymiaru(ustawienia.WielkoscMiniatur)},
              {SzerokoscWymiaru(ustawienia.WielkoscObrazu), WysokoscWymiaru(ustawienia.WielkoscObrazu)},
              opcje.limity,
              opcje.przelaczniki.wygladzanie ? Filtr::Usredniajacy : Filtr::Najblizszy,
              opcje.przelaczniki.stronyResponsywne,
              postep.ChcePodgladu(),
              opcje.przelaczniki.heif,
              opcje.przelaczniki.daneZdjecia}
{
}

WynikGeneracji PrzebiegGeneracji::Wykonaj()
{
    SprawdzPrzedZapisem();
    ZajmijGalerie();
    WczytajPamiec();
    // What was committed is remembered whether the run ends well or not.
    try {
        UtworzObrazyIStrony();
        Sprzataj();
    } catch (...) {
        ZapiszPamiec();
        throw;
    }
    ZapiszPamiec();
    postep_.Zamknij();
    WynikGeneracji wynik{galeria_->Sciezka(), {}, usuniete_, przerwany_, uszkodzone_, NazwaTla(ustawienia_), usunieteZTla_};
    std::stable_sort(pominiete_.begin(), pominiete_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [pozycja, zdjecie] : pominiete_)
        wynik.pominiete.append(zdjecie);
    return wynik;
}

// Settings, boxes and names are checked before anything is written.
void PrzebiegGeneracji::SprawdzPrzedZapisem()
{
    const UstawieniaGalerii& u = ustawienia_;
    SprawdzKompletnosc(u, lista_.LiczbaZdjec());
    SprawdzNazweGalerii(Przytnij(u.NazwaGalerii));
    SprawdzPudelka({"WielkoscMiniatur", u.WielkoscMiniatur, obrazy_.maly}, {"WielkoscObrazu", u.WielkoscObrazu, obrazy_.duzy},
                   obrazy_.dwukrotne, opcje_.budzetPamieci, obrazy_.filtr);
    SprawdzZrodloPozaGaleria(zrodla_, KatalogGalerii(u, katalogDocelowy_));
    zadania_ = IstniejaceZdjecia(lista_, zrodla_);
    SprawdzJednoznaczneNazwy(zadania_);
    PominZaDlugieNazwy();
}

// A name too long would stop the run half-way, after its index and some pages were written.
void PrzebiegGeneracji::PominZaDlugieNazwy()
{
    const QList<ZaDlugaNazwa> zaDlugie = ZaDlugieNazwy(zadania_, NajdluzszaNazwaPliku(katalogDocelowy_), obrazy_.dwukrotne);
    if (zaDlugie.isEmpty())
        return;
    const ZadanieZdjecia& pierwsze = zadania_[zaDlugie.front().indeks];
    if (!opcje_.przelaczniki.pominUszkodzone)
        throw Blad(QStringLiteral("Nie można wygenerować galerii ze zdjęciem %1: %2")
                       .arg(pierwsze.sciezkaZrodla, zaDlugie.front().powod));
    for (auto it = zaDlugie.crbegin(); it != zaDlugie.crend(); ++it) {
        const ZadanieZdjecia& zadanie = zadania_[it->indeks];
        pominiete_.append({zadanie.pozycja, {zadanie.sciezkaZrodla, it->powod}});
        zadania_.removeAt(it->indeks);
    }
}

// The folder is made, opened once and locked; what a killed run left goes, the background comes.
void PrzebiegGeneracji::ZajmijGalerie()
{
    galeria_.emplace(katalogDocelowy_, Przytnij(ustawienia_.NazwaGalerii).toLower());
    galeria_->UsunPozostalosci();
    const QString tlo = Przytnij(ustawienia_.TloStrony);
    if (tlo.isEmpty())
        return;
    try {
        usunieteZTla_ = KopiujTlo(tlo, galeria_->Folder(), NazwaTla(ustawienia_));
    } catch (const Blad&) {
        // A page whose background is missing is still a page; the copy fails without a word.
    }
}

void PrzebiegGeneracji::WczytajPamiec()
{
    pamiec_.emplace(opcje_.katalogPamieci, galeria_->SciezkaRzeczywista());
}

// The photos are made on the workers and committed here in list order: the images put in place,
// then the pages. An error stops the run where a one-photo-at-a-time run would stop.
void PrzebiegGeneracji::UtworzObrazyIStrony()
{
    const bool pomijaj = opcje_.przelaczniki.pominUszkodzone;
    // Left-out photos are known only once decoded, and with them M.
    strony_.emplace(ustawienia_, *galeria_, dzien_,
                    pomijaj ? std::nullopt : std::optional<int>(static_cast<int>(zadania_.size())), zadania_,
                    opcje_.przelaczniki.stronyResponsywne);
    strony_->Rozpocznij();
    const auto przepusc = [this] {
        postep_.PrzepuscKomunikaty();
        return !postep_.Przerwano();
    };
    PotokZdjec potok(zadania_, {opcje_.watki, opcje_.budzetPamieci},
                     [this](const ZadanieZdjecia& zadanie, Przydzial& przydzial) {
                         return ZrobObrazy(zadanie, obrazy_, *galeria_, *pamiec_, przydzial);
                     });
    for (int i = 0; i < static_cast<int>(zadania_.size()); ++i) {
        const ZadanieZdjecia& zadanie = zadania_[i];
        postep_.UstawPozycje(zadanie.pozycja - 1);
        std::optional<ObrazyZdjecia> obrazy = postep_.Przerwano() ? std::nullopt : potok.Odbierz(i, przepusc);
        // Stopped: the photos in work are finished by the pool and thrown away, what was
        // committed stays and is remembered, so the next run takes up from here.
        if (!obrazy) {
            przerwany_ = true;
            return;
        }
        // A photo whose data breaks off is left out as one that cannot be read at all is.
        const QString powodPominiecia = obrazy->blad.isEmpty() ? obrazy->uszkodzenie : obrazy->powod;
        if (pomijaj && !powodPominiecia.isEmpty())
            pominiete_.append({zadanie.pozycja, {zadanie.sciezkaZrodla, powodPominiecia}});
        else
            Zatwierdz(zadanie, *obrazy);
        postep_.PrzepuscKomunikaty();
    }
    strony_->Zakoncz([this] { postep_.PrzepuscKomunikaty(); });
}

// Puts a photo's images in place as a one-photo-at-a-time run would leave them: on a failure,
// the thumbnail's old file is gone, and so is the large image's when the thumbnail was made.
void PrzebiegGeneracji::Zatwierdz(const ZadanieZdjecia& zadanie, ObrazyZdjecia& obrazy)
{
    const QStringList nazwy = NazwyObrazow(zadanie.nazwa, obrazy_.dwukrotne);
    postep_.PokazZdjecie(zadanie.sciezkaZrodla, obrazy.podglad);
    if (!obrazy.blad.isEmpty()) {
        galeria_->Folder().Usun(nazwy[0]);
        throw Blad(obrazy.blad);
    }
    if (!obrazy.zPamieci) {
        for (int i = 0; i < static_cast<int>(nazwy.size()); ++i)
            galeria_->ZapiszObraz(nazwy[i], obrazy.jpegi[i]);
        obrazy.wpis.stanMalego = galeria_->Stan(nazwy[0]);
        obrazy.wpis.stanDuzego = galeria_->Stan(nazwy[1]);
        if (obrazy_.dwukrotne)
            obrazy.wpis.dwukrotne = StanDwukrotnych{galeria_->Stan(nazwy[2]), galeria_->Stan(nazwy[3])};
    }
    // A damaged photo is decoded again by every run, so that every run names it.
    if (obrazy.uszkodzenie.isEmpty())
        pamiec_->Zapamietaj(obrazy.wpis);
    else
        uszkodzone_.append({zadanie.sciezkaZrodla, obrazy.uszkodzenie});
    for (const QString& nazwa : nazwy)
        zapisaneObrazy_ << nazwa;
    strony_->Dodaj(DoStron(zadanie, obrazy), obrazy.wpis.wymiary);
}

// What another program wrote into a photo is text, not markup, whatever it holds.
ZadanieZdjecia PrzebiegGeneracji::DoStron(ZadanieZdjecia zadanie, const ObrazyZdjecia& obrazy) const
{
    if (opcje_.przelaczniki.opisyZMetadanych && Przytnij(zadanie.opis).isEmpty())
        zadanie.opis = zadanie.opisZMetadanych.toHtmlEscaped();
    zadanie.daneZdjecia = obrazy.daneZdjecia.toHtmlEscaped();
    return zadanie;
}

// After a run that ended well, the gallery's own files that this run did not write go.
void PrzebiegGeneracji::Sprzataj()
{
    if (!opcje_.przelaczniki.sprzataj || przerwany_)
        return;
    QSet<QString> zapisane = zapisaneObrazy_ + strony_->Zapisane();
    zapisane << NazwaIndeksu();
    if (!Przytnij(ustawienia_.TloStrony).isEmpty())
        zapisane << NazwaTla(ustawienia_);
    usuniete_ = galeria_->Sprzataj(zapisane);
}

void PrzebiegGeneracji::ZapiszPamiec()
{
    if (pamiec_)
        pamiec_->Zapisz();
}
