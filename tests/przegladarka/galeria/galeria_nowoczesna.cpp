// SPDX-License-Identifier: MIT
// A gallery of the modern pages made from a tree of photos, for the browser tests:
//   kadrel-galeria-nowoczesna ZRODLA CEL NAZWA
// Every folder with photos in it or below becomes an album; each photo is decoded once into the
// widths the pages offer, its description read from the folder's opisy.txt, its photo-data line
// from its EXIF block.
#include "core/galeria/nowoczesne/strony.h"
#include "core/galeria/nowoczesne/szczeble.h"
#include "core/obrazy/dane_zdjecia.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "core/platforma/tekst.h"
#include "core/zdjecia/opisy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>

using namespace kadrel::nowoczesne;

namespace {

// Turns a tree of photo folders into a gallery of linked pages in two passes. Wczytaj first reads
// the whole tree into nested albums and counts their photos, leaving out subfolders without any.
// Napisz then walks that tree: it scales an album's photos, writes its subalbums, then its photo
// and slide show pages, and its index last, because the index needs the covers that the subalbums
// get while being written. Source and target paths are both made by adding the album's folder to a
// root, so the two trees have the same shape. A failed write throws and ends the run in main.
struct Album {
    QString nazwa{};
    QString folder{};              // relative to the gallery, "" for its top, else ending in "/"
    QStringList zdjecia{};         // names as on disk
    QList<Album> podalbumy{};
    ZestawObrazow okladka{};       // relative to the album's own folder
    int wszystkich = 0;
};

// The addresses are bare file names, valid for pages in the same album folder; use from a folder
// above needs ZPrzedrostkiem.
struct ObrazyZdjecia {
    ZestawObrazow duze{};
    ZestawObrazow male{};
};

// Calls itself for each subfolder and extends the relative path on the way down: "", then "lato/",
// then "lato/morze/".
Album Wczytaj(const QString& zrodlo, const QString& nazwa, const QString& folder)
{
    Album album{.nazwa = nazwa, .folder = folder};
    const QDir katalog(zrodlo);
    // QDir matches name filters without regard to case by default, so "A.JPG" is taken too. The
    // order found here fixes the page numbers and which photo becomes the cover.
    for (const QString& plik : katalog.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        album.zdjecia << plik;
    for (const QString& pod : katalog.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Album dziecko = Wczytaj(katalog.filePath(pod), pod, folder + pod + u'/');
        // The count includes everything deeper down, so a folder that holds photos only in its
        // subfolders is kept, and one with none at any depth is dropped.
        if (dziecko.wszystkich > 0)
            album.podalbumy << dziecko;
    }
    // The children's totals are complete by now: 3 photos here and subalbums of 2 and 4 give 9.
    album.wszystkich = static_cast<int>(album.zdjecia.size());
    for (const Album& a : album.podalbumy)
        album.wszystkich += a.wszystkich;
    return album;
}

// Replaces an existing file but does not make folders, so Napisz creates the album's folder before
// the first call. A short write counts as a failure.
void Zapisz(const QString& sciezka, const QByteArray& bajty)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size())
        throw Blad(QStringLiteral("Cannot write %1").arg(sciezka));
}

// The photo decoded once into every width, written beside the pages as "duzy<side>_" and
// "maly<side>_" + its name.
ObrazyZdjecia Obrazy(const QString& zrodlo, const QString& cel, const QString& nazwa)
{
    OtwarteZdjecie otwarte = OtworzZdjecie(zrodlo, {}, false);
    // EXIF orientations 5 to 8 turn the picture by a quarter, so the sides are swapped: 4000x3000
    // stored is shown as 3000x4000, and the sizes below are those of the shown picture.
    const bool obrot = otwarte.orientacja >= 5;
    const Wymiary wymiary{obrot ? otwarte.dekoder->Wysokosc() : otwarte.dekoder->Szerokosc(),
                          obrot ? otwarte.dekoder->Szerokosc() : otwarte.dekoder->Wysokosc()};
    const QList<Wymiary> duze = Szczeble(wymiary, DlugosciObrazow());
    const QList<Wymiary> male = Szczeble(wymiary, DlugosciMiniatur());
    std::vector<Pudelko> pudelka;
    // The longer side goes first even for an upright photo, so 480x640 becomes the box 640, 480.
    for (const Wymiary& w : duze + male)
        pudelka.push_back(w.szerokosc > w.wysokosc ? Pudelko{w.szerokosc, w.wysokosc} : Pudelko{w.wysokosc, w.szerokosc});
    const std::vector<Przeskalowany> wyniki =
        SkalujZDekodera(*otwarte.dekoder, otwarte.orientacja, pudelka, Filtr::Usredniajacy);
    ObrazyZdjecia obrazy;
    // The results come in the order of the boxes, large sizes before small ones. With 3 large and
    // 2 small, result 3 belongs to male[0]. Changing the order above means changing this index
    // too.
    for (qsizetype i = 0; i < duze.size() + male.size(); ++i) {
        const bool duzy = i < duze.size();
        const Wymiary& w = duzy ? duze[i] : male[i - duze.size()];
        // The number is the longer side, so "A.JPG" at 1200x1600 becomes "duzy1600_a.jpg".
        const QString plik = (duzy ? QStringLiteral("duzy") : QStringLiteral("maly"))
                             + QString::number(std::max(w.szerokosc, w.wysokosc)) + u'_' + nazwa.toLower();
        Zapisz(cel + plik, wyniki[static_cast<std::size_t>(i)].jpeg);
        (duzy ? obrazy.duze : obrazy.male) << Plik{.adres = plik, .wymiary = w};
    }
    return obrazy;
}

// Works on its own copy, so the subalbum's cover keeps addresses relative to itself while the
// parent gets "morze/maly320_a.jpg".
ZestawObrazow ZPrzedrostkiem(ZestawObrazow zestaw, const QString& przedrostek)
{
    for (Plik& p : zestaw)
        p.adres = przedrostek + p.adres;
    return zestaw;
}

Sciezka SciezkaDo(const QList<const Album*>& wyzej, const QString& folder)
{
    Sciezka sciezka{};
    for (const Album* a : wyzej) {
        // The slashes give the depth, which works because a folder is empty or ends in "/". From
        // "lato/morze/" the top is 2 levels up, "../../index.html"; an album in its own list gives
        // 0 and plain "index.html".
        const int glebokosc = static_cast<int>(folder.count(u'/')) - static_cast<int>(a->folder.count(u'/'));
        sciezka << Odnosnik{.adres = QStringLiteral("../").repeated(glebokosc) + QStringLiteral("index.html"),
                            .tekst = a->nazwa};
    }
    return sciezka;
}

// Takes a position counted from 0 and names pages from 1: "zdj" and 0 give "zdj1.htm".
QString Strona(const QString& rodzaj, qsizetype n)
{
    return rodzaj + QString::number(n + 1) + QStringLiteral(".htm");
}

// Both roots must end in "/", since album folders and file names are simply appended to them.
struct Przebieg {
    QString zrodla{};
    QString cel{};
    QString nazwaGalerii{};
    Wyglad wyglad;
};

// The three lists run parallel to album.zdjecia, one entry per photo in the same order. Each photo
// gets a "zdj" page and an "ani" page with the same number, which link to each other.
void StronyZdjec(const Przebieg& p, const Album& album, const Sciezka& sciezka, const QList<ObrazyZdjecia>& obrazy,
                 const QStringList& opisy, const QStringList& dane)
{
    const qsizetype m = album.zdjecia.size();
    for (qsizetype i = 0; i < m; ++i) {
        const QString alt = opisy[i].isEmpty() ? album.zdjecia[i].toLower() : opisy[i];
        const ZestawObrazow nastepny = i + 1 < m ? obrazy[i + 1].duze : ZestawObrazow();
        // Photo pages stop at the ends: the first has no links back and the last none forward,
        // marked by empty strings.
        const DaneZdjecia zdjecie{
            .tytul = album.nazwa, .sciezka = sciezka, .n = static_cast<int>(i + 1), .m = static_cast<int>(m),
            .sasiedzi = {.pierwsza = i > 0 ? Strona(QStringLiteral("zdj"), 0) : QString(),
                         .poprzednia = i > 0 ? Strona(QStringLiteral("zdj"), i - 1) : QString(),
                         .indeks = QStringLiteral("index.html"),
                         .nastepna = i + 1 < m ? Strona(QStringLiteral("zdj"), i + 1) : QString(),
                         .ostatnia = i + 1 < m ? Strona(QStringLiteral("zdj"), m - 1) : QString()},
            .pokaz = Strona(QStringLiteral("ani"), i), .tekstPokazu = QStringLiteral("Uruchom pokaz"),
            .obraz = obrazy[i].duze, .alt = alt, .opis = opisy[i], .daneZdjecia = dane[i], .nastepny = nastepny};
        Zapisz(p.cel + album.folder + Strona(QStringLiteral("zdj"), i), BajtyUtf8(StronaZdjecia(p.wyglad, zdjecie)));
        // The slide show runs in a circle instead. With 3 photos the first page's predecessor is
        // (0 + 3 - 1) % 3 = 2, "ani3.htm"; adding m keeps the value from going negative. A single
        // photo leads to itself.
        const DanePokazu pokaz{
            .tytul = album.nazwa, .n = static_cast<int>(i + 1), .m = static_cast<int>(m),
            .poprzednia = Strona(QStringLiteral("ani"), (i + m - 1) % m), .nastepna = Strona(QStringLiteral("ani"), (i + 1) % m),
            .strona = Strona(QStringLiteral("zdj"), i), .indeks = QStringLiteral("index.html"),
            .tekstGalerii = QStringLiteral("Galeria"), .tekstPrzegladania = QStringLiteral("Zakończ pokaz"),
            .czasPrzejscia = 3, .obraz = obrazy[i].duze, .alt = alt, .opis = opisy[i],
            .nastepny = obrazy[(i + 1) % m].duze};
        Zapisz(p.cel + album.folder + Strona(QStringLiteral("ani"), i), BajtyUtf8(StronaPokazu(p.wyglad, pokaz)));
    }
}

// Declared early because Napisz and KomorkiPodalbumow call each other.
void Napisz(const Przebieg& p, Album& album, QList<const Album*> wyzej);

QList<Komorka> KomorkiPodalbumow(const Przebieg& p, Album& album, const QList<const Album*>& wyzej)
{
    QList<Komorka> komorki{};
    for (Album& pod : album.podalbumy) {
        // Writing the subalbum comes first because it sets pod.okladka, which is read below.
        Napisz(p, pod, wyzej);
        // Cuts off the parent's part of the path: "lato/morze/" inside "lato/" leaves "morze/".
        const QString folder = pod.folder.mid(album.folder.size());
        komorki << KomorkaAlbumu{.indeks = folder + QStringLiteral("index.html"), .nazwa = pod.nazwa,
                                 .liczbaZdjec = LiczbaSlownie(pod.wszystkich, QStringLiteral("zdjęcie"),
                                                              QStringLiteral("zdjęcia"), QStringLiteral("zdjęć")),
                                 .okladka = ZPrzedrostkiem(pod.okladka, folder)};
        // Borrows a cover only if the album has no photo of its own; the first subalbum with a
        // cover wins.
        if (album.okladka.isEmpty())
            album.okladka = ZPrzedrostkiem(pod.okladka, folder);
    }
    return komorki;
}

void Napisz(const Przebieg& p, Album& album, QList<const Album*> wyzej)
{
    QDir().mkpath(p.cel + album.folder);
    // Taken before the album joins the list, so the index page does not link to itself, while the
    // photo pages get a path that includes the album. The list is passed by value, so the addition
    // does not reach sibling albums.
    const Sciezka sciezka = SciezkaDo(wyzej, album.folder);
    wyzej << &album;
    const QString zrodla = p.zrodla + album.folder;
    QStringList klucze{};
    for (const QString& z : album.zdjecia)
        klucze << z.toLower() + u'#';
    const OpisyZPliku opisyPliku = WczytajOpisy(zrodla + QStringLiteral("opisy.txt"), klucze);
    QList<ObrazyZdjecia> obrazy;
    QStringList opisy, dane;
    QList<Komorka> komorki{};
    for (const QString& z : album.zdjecia) {
        obrazy << Obrazy(zrodla + z, p.cel + album.folder, z);
        opisy << opisyPliku.ZnajdzOpis(z.toLower() + u'#');
        dane << LiniaDanychZdjecia(CzytajMetadane(zrodla + z, false).exif);
    }
    // Must happen before KomorkiPodalbumow, which would otherwise fill the empty cover from a
    // subalbum.
    if (!obrazy.isEmpty())
        album.okladka = obrazy.first().male;
    komorki << KomorkiPodalbumow(p, album, wyzej);
    for (qsizetype i = 0; i < album.zdjecia.size(); ++i)
        komorki << KomorkaZdjecia{.strona = Strona(QStringLiteral("zdj"), i), .miniatury = obrazy[i].male,
                                  .alt = opisy[i].isEmpty() ? album.zdjecia[i].toLower() : opisy[i]};
    StronyZdjec(p, album, SciezkaDo(wyzej, album.folder), obrazy, opisy, dane);
    // An album with subalbums alone has no "ani1.htm", so its slide show link stays empty.
    const DaneIndeksu indeks{.tytul = album.nazwa, .naglowek = album.nazwa,
                             .podtytul = album.folder.isEmpty() ? QStringLiteral("Zdjęcia z lata 2024") : QString(),
                             .sciezka = sciezka, .pokaz = album.zdjecia.isEmpty() ? QString() : QStringLiteral("ani1.htm"),
                             .tekstPokazu = QStringLiteral("Uruchom pokaz"), .komorki = komorki};
    Zapisz(p.cel + album.folder + QStringLiteral("index.html"), BajtyUtf8(StronaIndeksu(p.wyglad, indeks)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    // The program's own name counts as the first of the four.
    if (argumenty.size() != 4) {
        QTextStream(stderr) << "kadrel-galeria-nowoczesna ZRODLA CEL NAZWA\n";
        return 2;
    }
    try {
        const Przebieg p{.zrodla = ZUkosnikiem(argumenty[1]), .cel = ZUkosnikiem(argumenty[2]),
                         .nazwaGalerii = argumenty[3], .wyglad = {.czcionka = QStringLiteral("Verdana")}};
        // The albums stay in this object for the whole run; the path lists in Napisz hold pointers
        // into it.
        Album galeria = Wczytaj(p.zrodla, p.nazwaGalerii, QString());
        Napisz(p, galeria, {});
    } catch (const Blad& blad) {
        QTextStream(stderr) << blad.Komunikat() << '\n';
        return 1;
    }
    return 0;
}
