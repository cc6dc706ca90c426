// SPDX-License-Identifier: MIT
#include "core/galeria/przebieg_generacji.h"

#include "core/galeria/kopia_tla.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/rodzaje_stron.h"
#include "core/galeria/warunki_przebiegu.h"
#include "core/galeria/zdjecia_przebiegu.h"
#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/tekst.h"

#include <algorithm>

namespace kadrel {

namespace {

UstawieniaObrazow ObrazyPrzebiegu(const ParametryPrzebiegu& p, bool podglad)
{
    const PrzelacznikiGeneracji& przelaczniki = p.opcje.przelaczniki;
    return {
        .maly = p.wyglad.miniatura,
        .duzy = p.wyglad.obraz,
        .limity = p.opcje.limity,
        .filtr = przelaczniki.wygladzanie ? Filtr::Usredniajacy : Filtr::Najblizszy,
        .dwukrotne = PisarzRodzaju(p.wyglad.rodzaj).obrazy == ObrazyRodzaju::ZDwukrotnymi,
        .szczeble = PisarzRodzaju(p.wyglad.rodzaj).obrazy == ObrazyRodzaju::Szczeble,
        .podglad = podglad,
        .heif = przelaczniki.heif,
        .daneZdjecia = przelaczniki.daneZdjecia,
        .wezlyZrodel = przelaczniki.podkatalogiJakoAlbumy,
        .tlo = p.wyglad.kolorTla,
    };
}

} // namespace

PrzebiegGeneracji::PrzebiegGeneracji(const ParametryPrzebiegu& parametry, const ListaPlikow& lista,
                                     const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                     PostepGeneracji& postep, const QDate& dzien, MiejsceAlbumu miejsce)
    : parametry_(parametry),
      wyglad_(parametry.wyglad),
      opcje_(parametry.opcje),
      lista_(lista),
      postep_(postep),
      zrodla_(ZUkosnikiem(Przytnij(katalogZrodlowy))),
      katalogDocelowy_(ZUkosnikiem(Przytnij(katalogDocelowy))),
      dzien_(dzien),
      miejsce_(std::move(miejsce)),
      obrazy_(ObrazyPrzebiegu(parametry, postep.ChcePodgladu())),
      postepy_(std::make_unique<std::atomic<float>[]>(static_cast<std::size_t>(lista.LiczbaZdjec())))
{
}

// Settings, boxes and names are checked before anything is written. The modern pages take no box
// of the settings: a photo too large for the budget runs alone, as any photo does.
void PrzebiegGeneracji::SprawdzUstawienia(int liczbaZdjec) const
{
    SprawdzKompletnosc(parametry_.kontrola, liczbaZdjec);
    SprawdzNazweGalerii(wyglad_.nazwaGalerii);
    if (!obrazy_.szczeble)
        SprawdzPudelka({"WielkoscMiniatur", parametry_.wielkoscMiniatur, obrazy_.maly},
                   {"WielkoscObrazu", parametry_.wielkoscObrazu, obrazy_.duzy}, obrazy_.dwukrotne, opcje_.budzetPamieci,
                   obrazy_.filtr);
}

void PrzebiegGeneracji::SprawdzPrzedZapisem()
{
    SprawdzZrodloPozaGaleria(zrodla_, KatalogGalerii(wyglad_, katalogDocelowy_) + miejsce_.sciezka);
    zadania_ = IstniejaceZdjecia(lista_, zrodla_);
    for (ZadanieZdjecia& zadanie : zadania_)
        zadanie.album = miejsce_.numer;
    SprawdzJednoznaczneNazwy(zadania_);
    PominZaDlugieNazwy();
}

// A name too long would stop the run half-way, after its index and some pages were written.
void PrzebiegGeneracji::PominZaDlugieNazwy()
{
    const QList<ZaDlugaNazwa> zaDlugie =
        ZaDlugieNazwy(zadania_, NajdluzszaNazwaPliku(katalogDocelowy_),
                      [this](const QString& zdjecie) { return NajdluzszeNazwyObrazow(obrazy_, zdjecie); });
    if (zaDlugie.isEmpty())
        return;
    const ZadanieZdjecia& pierwsze = zadania_[zaDlugie.front().indeks];
    if (!opcje_.przelaczniki.pominUszkodzone)
        throw Blad(QStringLiteral("Nie można wygenerować galerii ze zdjęciem %1: %2")
                       .arg(pierwsze.sciezkaZrodla, zaDlugie.front().powod));
    for (auto it = zaDlugie.crbegin(); it != zaDlugie.crend(); ++it) {
        const ZadanieZdjecia& zadanie = zadania_[it->indeks];
        pominiete_.append({zadanie.pozycja, {.sciezka = zadanie.sciezkaZrodla, .powod = it->powod}});
        zadania_.removeAt(it->indeks);
    }
}

// The folder is made, opened once and locked; what a killed run left goes, the background comes.
void PrzebiegGeneracji::ZajmijGalerie(const GaleriaNaDysku* nadrzedna)
{
    if (nadrzedna)
        galeria_.emplace(*nadrzedna, miejsce_.folder);
    else
        galeria_.emplace(katalogDocelowy_, wyglad_.folderGalerii);
    galeria_->UsunPozostalosci();
    if (wyglad_.tlo.isEmpty())
        return;
    // A page whose background is missing is still a page: the run goes on and says so.
    try {
        usunieteZTla_ = KopiujTlo(wyglad_.tlo, galeria_->Folder(), wyglad_.nazwaTla);
    } catch (const Blad& blad) {
        bladTla_ = QStringLiteral("Nie skopiowano tła strony do galerii. %1").arg(blad.Komunikat());
    }
}

ObrazyZdjecia PrzebiegGeneracji::Gotowe(const ZadanieZdjecia& zadanie, ObrazyZdjecia obrazy) const
{
    if (obrazy_.podglad)
        obrazy.podglad = MiniaturaZGalerii(*galeria_, NazwyObrazowWpisu(obrazy.wpis, zadanie.nazwa).front(), obrazy_.limity);
    return obrazy;
}

void PrzebiegGeneracji::WczytajPamiec()
{
    if (!pamiec_)
        pamiec_.emplace(opcje_.katalogPamieci, galeria_->SciezkaRzeczywista());
}

void PrzebiegGeneracji::ZbierzGotowe()
{
    UstawieniaObrazow bezPodgladu = obrazy_;
    bezPodgladu.podglad = false;
    gotowe_.assign(static_cast<std::size_t>(zadania_.size()), std::nullopt);
    doZrobienia_.clear();
    for (int i = 0; i < static_cast<int>(zadania_.size()); ++i) {
        const ZadanieZdjecia& zadanie = zadania_[i];
        // The line of a photo's data is read on the workers, whatever the record says.
        if (!obrazy_.daneZdjecia && pamiec_->Poprzednie().contains(zadanie.nazwa))
            gotowe_[static_cast<std::size_t>(i)] = ObrazyZPamieci(zadanie, bezPodgladu, *galeria_, *pamiec_);
        if (!gotowe_[static_cast<std::size_t>(i)])
            doZrobienia_.append(zadanie);
    }
}

std::optional<ObrazyZdjecia> PrzebiegGeneracji::ZrobObrazy(const ZadanieZdjecia& zadanie, Przydzial& przydzial,
                                                         const std::atomic<bool>& koniec) const
{
    return kadrel::ZrobObrazy(zadanie, obrazy_, *galeria_, *pamiec_, przydzial,
                              {.postep = &postepy_[static_cast<std::size_t>(zadanie.pozycja - 1)], .koniec = &koniec});
}

// The photos are made on the workers and committed here in list order: the images put in place,
// then the pages. An error stops the run where a one-photo-at-a-time run would stop.
bool PrzebiegGeneracji::UtworzObrazyIStrony(PotokZdjec* potok, int pierwszy, const QList<KomorkaAlbumu>& podalbumy)
{
    const bool pomijaj = opcje_.przelaczniki.pominUszkodzone && potok;
    doStron_.clear();
    for (int i = 0; i < static_cast<int>(zadania_.size()); ++i) {
        if (potok || gotowe_[static_cast<std::size_t>(i)])
            doStron_.append(zadania_[i]);
    }
    // Left-out photos are known only once decoded, and with them M.
    strony_.emplace(parametry_, *galeria_, dzien_,
                    pomijaj ? std::nullopt : std::optional<int>(static_cast<int>(doStron_.size())), doStron_,
                    AlbumWStronach{.sciezka = miejsce_.sciezkaAlbumow, .podalbumy = podalbumy, .bezZdjec = doStron_.isEmpty()},
                    &*pamiec_);
    // A failure leaves what was committed a whole gallery, not pages that count photos to come.
    try {
        strony_->Rozpocznij();
        if (!ZatwierdzZdjecia(potok, pierwszy)) {
            strony_->ZapiszWstrzymane();
            return false;
        }
        strony_->Zakoncz([this] { postep_.PrzepuscKomunikaty(); });
    } catch (const Blad&) {
        try {
            strony_->ZakonczNaDodanych([this] { postep_.PrzepuscKomunikaty(); });
        } catch (const Blad& blad) {
            bladZamkniecia_ = blad.Komunikat();
        }
        throw;
    }
    return true;
}

bool PrzebiegGeneracji::ZatwierdzZdjecia(PotokZdjec* potok, int pierwszy)
{
    const bool pomijaj = opcje_.przelaczniki.pominUszkodzone;
    int wPotoku = pierwszy;
    for (int i = 0; i < static_cast<int>(zadania_.size()); ++i) {
        const ZadanieZdjecia& zadanie = zadania_[i];
        const std::atomic<float>& czesc = postepy_[static_cast<std::size_t>(zadanie.pozycja - 1)];
        const auto przepusc = [this, &czesc] {
            postep_.UstawCzescZdjecia(czesc.load());
            postep_.PrzepuscKomunikaty();
            return !postep_.Przerwano();
        };
        std::optional<ObrazyZdjecia>& gotowe = gotowe_[static_cast<std::size_t>(i)];
        if (!potok && !gotowe)
            continue;
        postep_.UstawPozycje(miejsce_.przedNim + zadanie.pozycja - 1);
        std::optional<ObrazyZdjecia> obrazy;
        if (!postep_.Przerwano())
            obrazy = gotowe ? Gotowe(zadanie, std::move(*gotowe)) : potok->Odbierz(wPotoku++, przepusc);
        gotowe.reset();
        // Stopped: the photos in work are finished by the pool and thrown away, what was
        // committed stays and is remembered, so the next run takes up from here.
        if (!obrazy) {
            przerwany_ = true;
            return false;
        }
        // A photo whose data breaks off is left out as one that cannot be read at all is.
        const QString powodPominiecia = obrazy->blad.isEmpty() ? obrazy->uszkodzenie : obrazy->powod;
        if (pomijaj && !powodPominiecia.isEmpty())
            pominiete_.append({zadanie.pozycja, {.sciezka = zadanie.sciezkaZrodla, .powod = powodPominiecia}});
        else
            Zatwierdz(zadanie, *obrazy);
        postep_.PrzepuscKomunikaty();
    }
    return true;
}

// Puts a photo's images in place as a one-photo-at-a-time run would leave them: on a failure,
// the thumbnail's old file is gone, and so is the large image's when the thumbnail was made. A
// photo of the modern pages that failed has no sizes that would name its images.
void PrzebiegGeneracji::Zatwierdz(const ZadanieZdjecia& zadanie, ObrazyZdjecia& obrazy)
{
    const QStringList nazwy = NazwyObrazowWpisu(obrazy.wpis, zadanie.nazwa);
    postep_.PokazZdjecie(zadanie.sciezkaZrodla, obrazy.podglad);
    if (!obrazy.blad.isEmpty()) {
        if (!obrazy_.szczeble)
            galeria_->Folder().Usun(nazwy[0]);
        throw Blad(obrazy.blad);
    }
    if (!obrazy.zPamieci) {
        QList<StanPliku> stany;
        for (int i = 0; i < static_cast<int>(nazwy.size()); ++i) {
            galeria_->ZapiszObraz(nazwy[i], obrazy.jpegi[static_cast<std::size_t>(i)]);
            stany << galeria_->Stan(nazwy[i]);
        }
        UstawStanyObrazow(obrazy.wpis, stany);
        if (obrazy.film) {
            obrazy.film->Umiesc();
            obrazy.wpis.film->stan = galeria_->Stan(NazwaFilmuWGalerii(zadanie.nazwa));
        }
    }
    // A damaged photo is decoded again by every run, so that every run names it; a transparent
    // one, so that its images take the background the settings give now.
    if (obrazy.uszkodzenie.isEmpty() && !obrazy.przezroczyste)
        pamiec_->Zapamietaj(obrazy.wpis);
    else
        uszkodzone_.append({.sciezka = zadanie.sciezkaZrodla, .powod = obrazy.uszkodzenie});
    for (const QString& nazwa : nazwy)
        zapisaneObrazy_ << nazwa;
    std::optional<double> dlugoscFilmu;
    if (obrazy.wpis.film) {
        zapisaneObrazy_ << NazwaFilmuWGalerii(zadanie.nazwa);
        dlugoscFilmu = obrazy.wpis.film->dlugosc;
    }
    strony_->Dodaj(DoStron(zadanie, obrazy), obrazy.wpis.wymiary, dlugoscFilmu);
    if (zapisanych_++ == 0) {
        pierwszeZapisane_ = zadanie.nazwa;
        wymiaryPierwszego_ = obrazy.wpis.wymiary;
    }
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
    if (!wyglad_.tlo.isEmpty())
        zapisane << wyglad_.nazwaTla;
    usuniete_ = galeria_->Sprzataj(zapisane);
}

QString PrzebiegGeneracji::ZapiszPamiec()
{
    return pamiec_ ? pamiec_->Zapisz() : QString();
}

QList<PominieteZdjecie> PrzebiegGeneracji::Pominiete() const
{
    QList<std::pair<int, PominieteZdjecie>> wedlugPozycji = pominiete_;
    std::stable_sort(wedlugPozycji.begin(), wedlugPozycji.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<PominieteZdjecie> pominiete;
    for (const auto& [pozycja, zdjecie] : wedlugPozycji)
        pominiete.append(zdjecie);
    return pominiete;
}

} // namespace kadrel
