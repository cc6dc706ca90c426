// SPDX-License-Identifier: MIT
#include "core/galeria/przebieg_drzewa.h"

#include "core/galeria/nazwy_albumow.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/przeniesienia.h"
#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/pliki.h"
#include "core/platforma/rownolegle.h"
#include "core/platforma/tekst.h"

#include <QSet>

#include <algorithm>

namespace kadrel {

namespace {

// A folder below the gallery's own, opened part by part, never through a symlink; nothing when
// some part is missing.
std::optional<Katalog> OtworzWGalerii(const Katalog& galeria, const QString& sciezka)
{
    // Stays empty for a path with no parts, so an empty path gives nothing, just as a missing
    // folder does; a caller that means the gallery's own folder has to use it directly.
    std::optional<Katalog> folder;
    for (const QString& czesc : sciezka.split(u'/', Qt::SkipEmptyParts)) {
        // The parts come from a recorded path, and either of these names would step out of the
        // folder-by-folder descent, so the whole path is refused.
        if (czesc == QLatin1String(".") || czesc == QLatin1String(".."))
            return std::nullopt;
        std::optional<Katalog> nastepny = (folder ? *folder : galeria).OtworzIstniejacy(czesc);
        if (!nastepny)
            return std::nullopt;
        folder = std::move(nastepny);
    }
    return folder;
}

// Deletes the entry only when it is a regular file, so a folder under the same name stays. False
// covers missing, not a regular file and failed deletion alike, which lets the caller list just
// what really went.
bool UsunZwyklyPlik(const Katalog& folder, const QString& nazwa)
{
    const auto stan = folder.Stan(nazwa);
    return stan && S_ISREG(stan->st_mode) && folder.Usun(nazwa);
}

} // namespace

PrzebiegDrzewa::PrzebiegDrzewa(const ParametryPrzebiegu& parametry, const ListaPlikow& lista,
                               const QString& katalogZrodlowy, const DrzewoKatalogow* drzewo,
                               const QString& katalogDocelowy, PostepGeneracji& postep)
    : parametry_(parametry),
      opcje_(parametry.opcje),
      lista_(lista),
      postep_(postep),
      katalogDocelowy_(ZUkosnikiem(Przytnij(katalogDocelowy))),
      dzien_(QDate::currentDate())
{
    if (drzewo && !drzewo->katalogi.isEmpty())
        drzewo_ = *drzewo;
    else
        drzewo_.katalogi.append(KatalogDrzewa{});
    if (drzewo)
        drzewo_.Niedokonczone = drzewo->Niedokonczone;
    // The gallery's own album reads the folder as given, as the gallery of one folder always has.
    drzewo_.katalogi.front().sciezka = katalogZrodlowy;
}

WynikGeneracji PrzebiegDrzewa::Wykonaj()
{
    UlozAlbumy();
    SprawdzPrzedZapisem();
    ZajmijGalerie();
    WczytajPamiec();
    // What was committed is remembered whether the run ends well or not.
    try {
        OtworzStareAlbumy();
        PrzeniesObrazy();
        UtworzObrazyIStrony();
        if (!przerwany_)
            SprawdzMiejscaAlbumow();
        Sprzataj();
    } catch (const Blad& blad) {
        ZapiszPamiec();
        const QStringList ostrzezenia = Ostrzezenia();
        if (ostrzezenia.isEmpty())
            throw;
        throw Blad(blad.Komunikat() + QStringLiteral("\n\n") + ostrzezenia.join(u'\n'));
    } catch (...) {
        ZapiszPamiec();
        throw;
    }
    ZapiszPamiec();
    postep_.Zamknij();
    return Wynik();
}

// Every album with its list and its place, in the order they are written.
void PrzebiegDrzewa::UlozAlbumy()
{
    const QList<int> kolejnosc = drzewo_.OdDolu();
    albumKatalogu_.assign(static_cast<std::size_t>(drzewo_.katalogi.size()), -1);
    albumy_.resize(static_cast<std::size_t>(kolejnosc.size()));
    // The lists, folder by folder, on every core: each reads its folder and its opisy.txt.
    DlaKazdego(static_cast<int>(kolejnosc.size()), opcje_.watki, [&](int numer) {
        const int k = kolejnosc[numer];
        if (k != 0)
            albumy_[static_cast<std::size_t>(numer)].wlasnaLista = std::make_unique<ListaPlikow>(
                WczytajListe(drzewo_.katalogi[k].sciezka, dzien_, OpcjeListyPrzelacznikow(opcje_.przelaczniki)));
    });
    int przedNim = 0;
    for (int numer = 0; numer < static_cast<int>(kolejnosc.size()); ++numer) {
        Album& album = albumy_[static_cast<std::size_t>(numer)];
        album.katalog = kolejnosc[numer];
        albumKatalogu_[static_cast<std::size_t>(album.katalog)] = numer;
        const KatalogDrzewa& katalog = drzewo_.katalogi[album.katalog];
        const ListaPlikow* lista = &lista_;
        MiejsceAlbumu miejsce{.folder = FolderAlbumu(katalog.nazwa), .numer = numer, .przedNim = przedNim};
        if (album.katalog != 0) {
            ostrzezenia_ << album.wlasnaLista->Ostrzezenia;
            lista = album.wlasnaLista.get();
            for (int k = album.katalog; k > 0; k = drzewo_.katalogi[k].rodzic) {
                miejsce.sciezkaAlbumow.prepend(drzewo_.katalogi[k].nazwa);
                miejsce.sciezka.prepend(FolderAlbumu(drzewo_.katalogi[k].nazwa) + u'/');
            }
        }
        przedNim += lista->LiczbaZdjec();
        album.przebieg = std::make_unique<PrzebiegGeneracji>(parametry_, *lista, katalog.sciezka, katalogDocelowy_,
                                                             postep_, dzien_, std::move(miejsce));
    }
}

void PrzebiegDrzewa::SprawdzPrzedZapisem()
{
    if (!drzewo_.Niedokonczone.isEmpty())
        throw Blad(drzewo_.Niedokonczone);
    int liczbaZdjec = 0;
    for (const Album& album : albumy_)
        liczbaZdjec += album.wlasnaLista ? album.wlasnaLista->LiczbaZdjec() : lista_.LiczbaZdjec();
    Glowny().przebieg->SprawdzUstawienia(liczbaZdjec);
    if (albumy_.size() > 1) {
        SprawdzNazwyAlbumow(drzewo_, parametry_.wyglad, NajdluzszaNazwaPliku(katalogDocelowy_));
        const QString galeria = KatalogGalerii(parametry_.wyglad, katalogDocelowy_);
        for (qsizetype k = 1; k < drzewo_.katalogi.size(); ++k) {
            if (TenSamWpis(drzewo_.katalogi[k].sciezka, galeria))
                throw Blad(QStringLiteral("Katalog galerii %1 leży w drzewie zdjęć jako jego katalog %2: galeria stałaby "
                                          "się swoim własnym albumem. Wybierz inny katalog docelowy albo inną nazwę "
                                          "galerii.")
                               .arg(galeria, drzewo_.katalogi[k].sciezka));
        }
    }
    DlaKazdego(static_cast<int>(albumy_.size()), opcje_.watki,
               [this](int i) { albumy_[static_cast<std::size_t>(i)].przebieg->SprawdzPrzedZapisem(); });
}

// The gallery's folder first, so its lock holds before any album's folder is made, and the
// albums are in its record before the first of them is: a run killed after it wrote a new album
// leaves that album known to the next, which tidies it away when its folder is gone.
void PrzebiegDrzewa::ZajmijGalerie()
{
    ZapewnijOtwarteKatalogi(static_cast<int>(albumy_.size()) - 1);
    Glowny().przebieg->ZajmijGalerie(nullptr);
    if (albumy_.size() > 1) {
        Glowny().przebieg->WczytajPamiec();
        if (const QString blad = Glowny().przebieg->Pamiec().ZapowiedzAlbumy(SciezkiAlbumow()); !blad.isEmpty())
            bledyPamieci_ << blad;
    }
    for (int k = 1; k < static_cast<int>(drzewo_.katalogi.size()); ++k)
        AlbumKatalogu(k).przebieg->ZajmijGalerie(&AlbumKatalogu(drzewo_.katalogi[k].rodzic).przebieg->Galeria());
}

QStringList PrzebiegDrzewa::SciezkiAlbumow() const
{
    QStringList albumy;
    for (int k = 1; k < static_cast<int>(drzewo_.katalogi.size()); ++k)
        albumy << AlbumKatalogu(k).przebieg->Miejsce().sciezka;
    return albumy;
}

void PrzebiegDrzewa::WczytajPamiec()
{
    DlaKazdego(static_cast<int>(albumy_.size()), opcje_.watki,
               [this](int i) { albumy_[static_cast<std::size_t>(i)].przebieg->WczytajPamiec(); });
}

// The albums the earlier run wrote that the tree holds no more: their images may belong to
// albums of this run, and with tidying their files go.
void PrzebiegDrzewa::OtworzStareAlbumy()
{
    QSet<QString> biezace;
    for (const Album& album : albumy_)
        biezace.insert(album.przebieg->Miejsce().sciezka);
    const QStringList poprzednie = Glowny().przebieg->Pamiec().Albumy();
    ZapewnijOtwarteKatalogi(static_cast<int>(albumy_.size() + poprzednie.size()) - 1);
    for (const QString& sciezka : poprzednie) {
        if (biezace.contains(sciezka))
            continue;
        std::optional<Katalog> folder = OtworzWGalerii(Glowny().przebieg->Galeria().Folder(), sciezka);
        if (!folder)
            continue;
        StaryAlbum& stary = stare_.emplace_back();
        stary.sciezka = sciezka;
        stary.galeria.emplace(std::move(*folder));
        // What a run killed while it wrote there left, whether or not the album is tidied.
        stary.galeria->UsunPozostalosci();
        stary.pamiec.emplace(opcje_.katalogPamieci, stary.galeria->SciezkaRzeczywista());
    }
    // An album before the albums above it, so an emptied folder can go before its parent.
    std::sort(stare_.begin(), stare_.end(),
              [](const StaryAlbum& a, const StaryAlbum& b) { return a.sciezka.size() > b.sciezka.size(); });
}

void PrzebiegDrzewa::PrzeniesObrazy()
{
    static const QList<ZadanieZdjecia> kBezZdjec;
    std::vector<AlbumZObrazami> albumy;
    for (Album& album : albumy_)
        albumy.push_back({.folder = album.przebieg->Galeria().Folder(),
                          .pamiec = album.przebieg->Pamiec(),
                          .zadania = album.przebieg->Zadania()});
    for (StaryAlbum& stary : stare_)
        albumy.push_back({.folder = stary.galeria->Folder(), .pamiec = *stary.pamiec, .zadania = kBezZdjec});
    kadrel::PrzeniesObrazy(albumy, Glowny().przebieg->Obrazy());
}

// One pool of workers for every photo of the tree, so no album waits for the last photos of the
// one before it; each album commits its own photos, in the order the albums are written.
void PrzebiegDrzewa::UtworzObrazyIStrony()
{
    DlaKazdego(static_cast<int>(albumy_.size()), opcje_.watki,
               [this](int i) { albumy_[static_cast<std::size_t>(i)].przebieg->ZbierzGotowe(); });
    QList<ZadanieZdjecia> zadania;
    std::vector<int> pierwsze;
    for (const Album& album : albumy_) {
        pierwsze.push_back(static_cast<int>(zadania.size()));
        zadania << album.przebieg->DoZrobienia();
    }
    std::optional<Blad> blad;
    std::size_t i = 0;
    {
        PotokZdjec potok(zadania, {.watki = opcje_.watki, .budzetPamieci = opcje_.budzetPamieci},
                         [this](const ZadanieZdjecia& zadanie, Przydzial& przydzial) {
                             return albumy_[static_cast<std::size_t>(zadanie.album)].przebieg->ZrobObrazy(zadanie, przydzial,
                                                                                                         koniecPracy_);
                         });
        // Before the pool waits for its workers: whatever ends the commits ends their work.
        const struct Koniec {
            std::atomic<bool>& flaga;
            ~Koniec() { flaga = true; }
        } koniec{koniecPracy_};
        for (; i < albumy_.size() && !blad; ++i) {
            try {
                if (!ZatwierdzAlbum(albumy_[i], &potok, pierwsze[i])) {
                    przerwany_ = true;
                    return;
                }
            } catch (const Blad& b) {
                blad = b;
            }
        }
    }
    if (!blad)
        return;
    // The albums after the one that failed, and above it, show what the gallery holds already,
    // so every index and page of the tree is whole; none of them makes an image.
    for (; i < albumy_.size(); ++i) {
        try {
            ZatwierdzAlbum(albumy_[i], nullptr, 0);
        } catch (const Blad&) {
            // What it could not make whole it tells in its BladZamkniecia.
        }
    }
    throw Blad(blad->Komunikat() + StanPoBledzie());
}

// Commits one album and keeps what the index above it shows of it, also after its failure,
// which is thrown on.
bool PrzebiegDrzewa::ZatwierdzAlbum(Album& album, PotokZdjec* potok, int pierwszy)
{
    album.rozpoczety = true;
    std::optional<Blad> blad;
    try {
        if (!album.przebieg->UtworzObrazyIStrony(potok, pierwszy, Podalbumy(album)))
            return false;
    } catch (const Blad& b) {
        blad = b;
    }
    album.zapisany = true;
    album.zdjecWDrzewie = album.przebieg->Zapisanych();
    album.okladka = album.przebieg->PierwszeZapisane();
    album.wymiaryOkladki = album.przebieg->WymiaryPierwszego();
    for (const int podkatalog : drzewo_.katalogi[album.katalog].podkatalogi) {
        const Album& podalbum = AlbumKatalogu(podkatalog);
        album.zdjecWDrzewie += podalbum.zdjecWDrzewie;
        if (album.okladka.isEmpty() && !podalbum.okladka.isEmpty()) {
            album.okladka = podalbum.przebieg->Miejsce().folder + u'/' + podalbum.okladka;
            album.wymiaryOkladki = podalbum.wymiaryOkladki;
        }
    }
    if (blad)
        throw *blad;
    return true;
}

// What the gallery is after a failure, for its message.
QString PrzebiegDrzewa::StanPoBledzie() const
{
    const QString galeria = Glowny().przebieg->Galeria().Sciezka();
    int zapisanych = 0;
    int wszystkich = 0;
    for (const Album& album : albumy_) {
        if (!album.przebieg->BladZamkniecia().isEmpty())
            return QStringLiteral("\n\nGaleria %1 jest niepełna: nie udało się dokończyć jej stron. %2")
                .arg(galeria, album.przebieg->BladZamkniecia());
        zapisanych += album.przebieg->Zapisanych();
        wszystkich += static_cast<int>(album.przebieg->Zadania().size());
    }
    return QStringLiteral("\n\nGaleria %1 jest cała, ale ma %2 z %3: te zapisane przed błędem%4. Usuń przyczynę błędu i "
                          "wygeneruj galerię ponownie.")
        .arg(galeria)
        .arg(zapisanych)
        .arg(LiczbaSlownie(wszystkich, QStringLiteral("zdjęcia"), QStringLiteral("zdjęć"), QStringLiteral("zdjęć")),
             albumy_.size() > 1 ? QStringLiteral(" i te, które zostały w niej z poprzedniego generowania") : QString());
}

QList<KomorkaAlbumu> PrzebiegDrzewa::Podalbumy(const Album& album) const
{
    QList<KomorkaAlbumu> komorki;
    for (const int podkatalog : drzewo_.katalogi[album.katalog].podkatalogi) {
        const Album& podalbum = AlbumKatalogu(podkatalog);
        komorki.append({.folder = podalbum.przebieg->Miejsce().folder,
                        .nazwa = drzewo_.katalogi[podkatalog].nazwa,
                        .okladka = podalbum.okladka,
                        .wymiaryOkladki = podalbum.wymiaryOkladki.maly,
                        .liczbaZdjec = podalbum.zdjecWDrzewie,
                        .szczebleOkladki = podalbum.wymiaryOkladki.male});
    }
    return komorki;
}

// Someone who may write in the gallery can move an album's folder away while the run writes it:
// the run went on writing there through its descriptor, so the gallery misses that album. Its
// files are not tidied either, as they no longer stand in the gallery.
void PrzebiegDrzewa::SprawdzMiejscaAlbumow() const
{
    QStringList przeniesione;
    if (!Glowny().przebieg->Galeria().Folder().NaMiejscu())
        przeniesione << Glowny().przebieg->Galeria().Sciezka();
    for (int k = 1; k < static_cast<int>(drzewo_.katalogi.size()); ++k) {
        const PrzebiegGeneracji& album = *AlbumKatalogu(k).przebieg;
        const Katalog& nadrzedny = AlbumKatalogu(drzewo_.katalogi[k].rodzic).przebieg->Galeria().Folder();
        if (!nadrzedny.Zawiera(album.Miejsce().folder, album.Galeria().Folder()))
            przeniesione << album.Galeria().Sciezka();
    }
    if (!przeniesione.isEmpty())
        throw Blad(QStringLiteral("W czasie generowania ktoś przeniósł albo usunął %1 %2, więc galeria jest niepełna. "
                                  "Wygeneruj ją ponownie.")
                       .arg(przeniesione.size() == 1 ? QStringLiteral("katalog") : QStringLiteral("katalogi"),
                            przeniesione.join(QStringLiteral(", "))));
}

void PrzebiegDrzewa::Sprzataj()
{
    // After an interruption nothing is deleted, since the albums not reached still stand on the
    // images of the earlier run.
    if (przerwany_)
        return;
    DlaKazdego(static_cast<int>(albumy_.size()), opcje_.watki,
               [this](int i) { albumy_[static_cast<std::size_t>(i)].przebieg->Sprzataj(); });
    // One after another, in the order sorted by OtworzStareAlbumy: run in parallel, a parent could
    // be tried while its subfolder is still there.
    if (opcje_.przelaczniki.sprzataj) {
        for (StaryAlbum& stary : stare_)
            SprzatajStary(stary);
    }
}

// An album no folder of the tree stands for any more: its own files go, and its folder when that
// leaves it empty; whatever else the user keeps there stays.
void PrzebiegDrzewa::SprzatajStary(StaryAlbum& stary)
{
    const Katalog& folder = stary.galeria->Folder();
    QStringList usuniete = stary.galeria->Sprzataj({});
    QStringList strony{NazwaIndeksu()};
    if (!parametry_.wyglad.tlo.isEmpty())
        strony << parametry_.wyglad.nazwaTla;
    for (const QString& nazwa : strony) {
        if (UsunZwyklyPlik(folder, nazwa))
            usuniete << nazwa;
    }
    for (const QString& nazwa : usuniete)
        usunieteStare_ << stary.sciezka + nazwa;
    stary.sprzatany = true;
    QString sciezka = stary.sciezka;
    sciezka.chop(1);
    const QString nazwa = NazwaZeSciezki(sciezka);
    const QString nadrzedna = KatalogZeSciezki(sciezka);
    const Katalog& galeria = Glowny().przebieg->Galeria().Folder();
    if (nadrzedna.isEmpty())
        stary.usuniety = galeria.UsunPusty(nazwa);
    else if (const std::optional<Katalog> rodzic = OtworzWGalerii(galeria, nadrzedna))
        stary.usuniety = rodzic->UsunPusty(nazwa);
}

// Albums this run did not reach keep the record of the earlier run, with the images moved in
// and out; the gallery's own record keeps the albums, for the next run to find those it leaves.
void PrzebiegDrzewa::ZapiszPamiec()
{
    QStringList albumy = SciezkiAlbumow();
    for (const StaryAlbum& stary : stare_) {
        if (!stary.usuniety)
            albumy << stary.sciezka;
    }
    for (Album& album : albumy_) {
        if (!album.przebieg->MaPamiec())
            continue;
        if (album.katalog == 0)
            album.przebieg->Pamiec().ZapamietajAlbumy(albumy);
        if (!album.rozpoczety)
            album.przebieg->Pamiec().ZachowajPoprzednie();
        if (const QString blad = album.przebieg->ZapiszPamiec(); !blad.isEmpty())
            bledyPamieci_ << blad;
    }
    for (StaryAlbum& stary : stare_) {
        if (!stary.pamiec)
            continue;
        if (!stary.sprzatany)
            stary.pamiec->ZachowajPoprzednie();
        if (const QString blad = stary.pamiec->Zapisz(); !blad.isEmpty())
            bledyPamieci_ << blad;
    }
}

QString PrzebiegDrzewa::OstrzezeniePamieci() const
{
    if (bledyPamieci_.isEmpty())
        return {};
    const QString ile = bledyPamieci_.size() == 1
                            ? QString()
                            : QStringLiteral(" (plików pamięci, których nie zapisano: %1)").arg(bledyPamieci_.size());
    return QStringLiteral("Nie zapisano pamięci galerii%1, więc następne generowanie zrobi jej obrazy od nowa. %2")
        .arg(ile, bledyPamieci_.front());
}

QStringList PrzebiegDrzewa::Ostrzezenia() const
{
    QStringList ostrzezenia = ostrzezenia_;
    for (const Album& album : albumy_) {
        // Every album copies the one background: a reason they share is told once.
        if (const QString& tlo = album.przebieg->BladTla(); !tlo.isEmpty() && !ostrzezenia.contains(tlo))
            ostrzezenia << tlo;
    }
    if (const QString pamiec = OstrzezeniePamieci(); !pamiec.isEmpty())
        ostrzezenia << pamiec;
    return ostrzezenia;
}

WynikGeneracji PrzebiegDrzewa::Wynik() const
{
    const PrzebiegGeneracji& glowny = *Glowny().przebieg;
    WynikGeneracji wynik{.katalogGalerii = glowny.Galeria().Sciezka(),
                         .usuniete = usunieteStare_,
                         .przerwany = przerwany_,
                         .tlo = parametry_.wyglad.nazwaTla,
                         .usunieteZTla = glowny.UsunieteZTla(),
                         .ostrzezenia = Ostrzezenia()};
    for (const Album& album : albumy_) {
        wynik.pominiete << album.przebieg->Pominiete();
        wynik.uszkodzone << album.przebieg->Uszkodzone();
        for (const QString& nazwa : album.przebieg->Usuniete())
            wynik.usuniete << album.przebieg->Miejsce().sciezka + nazwa;
    }
    std::sort(wynik.usuniete.begin(), wynik.usuniete.end());
    for (int k = 1; k < static_cast<int>(drzewo_.katalogi.size()); ++k) {
        const Album& album = AlbumKatalogu(k);
        if (!album.zapisany)
            continue;
        const MiejsceAlbumu& miejsce = album.przebieg->Miejsce();
        wynik.albumy.append({.nazwa = miejsce.sciezkaAlbumow.join(QStringLiteral(" › ")),
                             .folder = miejsce.sciezka,
                             .zdjec = album.przebieg->Zapisanych(),
                             .zdjecWDrzewie = album.zdjecWDrzewie});
    }
    return wynik;
}

} // namespace kadrel
