// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/galeria/warunki_przebiegu.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace kadrel {

namespace {

// Keeps an injected failure in force for one scope. The destructor puts an empty one back however
// the scope is left, so the next round of a loop and the tests after it run without the failure.
struct WstrzyknietaAwariaTestu {
    explicit WstrzyknietaAwariaTestu(Awaria awaria) { UstawAwarie(std::move(awaria)); }
    ~WstrzyknietaAwariaTestu() { UstawAwarie({}); }
};

// Starts with an empty photo folder; each test writes the photos it needs, changes ustawienia_ if
// it has to, and then calls Generuj, often several times over the same gallery with files changed
// in between.
class OpcjePrzebiegu : public testing::Test {
protected:
    void SetUp() override
    {
        zrodla_ = katalog_.path() + QStringLiteral("/zdjecia/");
        cel_ = katalog_.path() + QStringLiteral("/cel/");
        // Only the source folder is made here. The destination is left to the program, which lets
        // a test check that a refused run did not even create it.
        QDir().mkpath(zrodla_);
    }

    void Zdjecie(const QString& nazwa, int szerokosc = 48, int wysokosc = 32)
    {
        ZapiszTestowy(zrodla_ + nazwa, szerokosc, wysokosc);
    }

    // An empty path stands for the fixture's own folder. The photo list is read anew on each call,
    // so files added, broken or removed since the last run are seen by the next one.
    WynikGeneracji Generuj(const OpcjeGeneracji& opcje, const QString& zrodla = {}, const QString& cel = {})
    {
        const QString z = zrodla.isEmpty() ? zrodla_ : zrodla;
        BezPostepu postep;
        return GenerujGalerieZWynikiem(ustawienia_, WczytajListe(z, QDate::currentDate()), z,
                                       cel.isEmpty() ? cel_ : cel, postep, opcje);
    }

    // The folder the program makes inside the destination under the fixture's settings; a run into
    // another destination has to take its path from the result instead.
    QString Galeria() const { return cel_ + QStringLiteral("galeria zdjęć/"); }

    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    UstawieniaGalerii ustawienia_;
};

OpcjeGeneracji Pomijaj()
{
    OpcjeGeneracji opcje;
    opcje.przelaczniki.pominUszkodzone = true;
    return opcje;
}

OpcjeGeneracji Sprzataj()
{
    OpcjeGeneracji opcje;
    opcje.przelaczniki.sprzataj = true;
    return opcje;
}

// Tests that compare inodes between runs pass a memory folder, so that a later run has a record to
// go by.
OpcjeGeneracji Responsywne(const QString& katalogPamieci = {})
{
    OpcjeGeneracji opcje;
    opcje.przelaczniki.rodzajStron = RodzajStron::DlaTelefonow;
    opcje.katalogPamieci = katalogPamieci;
    return opcje;
}

// The inode of every image: one put in place anew gets another one. Pages are always rewritten.
QMap<QString, ino_t> Wezly(const QString& katalog)
{
    QMap<QString, ino_t> wezly;
    for (const QString& nazwa : NazwyWKatalogu(katalog)) {
        // The pages would differ after each run and hide whether an image was spared.
        if (nazwa.endsWith(QLatin1String(".htm")) || nazwa.endsWith(QLatin1String(".html")))
            continue;
        struct stat info {};
        // A file that cannot be examined is left out of the map, so it shows up as a difference
        // when two maps are compared.
        if (::stat(QFile::encodeName(katalog + nazwa).constData(), &info) == 0)
            wezly.insert(nazwa, info.st_ino);
    }
    return wezly;
}

} // namespace

// The gallery of a folder with broken photos is the gallery of its good photos alone, byte for
// byte: numbered without holes, M the written ones.
TEST_F(OpcjePrzebiegu, UszkodzoneZdjeciaPominieteBezDziurWNumeracji)
{
    // A second source folder with the same three good photos and descriptions, from which the
    // expected gallery is generated.
    const QString dobre = katalog_.path() + QStringLiteral("/dobre/");
    QDir().mkpath(dobre);
    for (const char* nazwa : {"a.jpg", "d.jpg", "f.jpg"}) {
        Zdjecie(QString::fromLatin1(nazwa));
        ZapiszTestowy(dobre + QString::fromLatin1(nazwa), 48, 32);
    }
    // Three kinds of unusable photo, placed between the good ones: text instead of a JPEG, a JPEG
    // cut after 40 bytes, and a whole photo of 400x300 = 120,000 pixels, over the limit of 100,000
    // set below.
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), "nie JPEG");
    ZapiszBajty(zrodla_ + QStringLiteral("c.jpg"), KodujTestowy(WzorTestowy(40, 30)).left(40));
    Zdjecie(QStringLiteral("e.jpg"), 400, 300);
    // The described photos come after skipped ones: d.jpg is fourth in the folder but second in
    // the gallery. A description tied to the old position would end up on the wrong page.
    ZapiszBajty(zrodla_ + QStringLiteral("opisy.txt"), "d.jpg#Opis d\r\nf.jpg#Opis f\r\n");
    ZapiszBajty(dobre + QStringLiteral("opisy.txt"), "d.jpg#Opis d\r\nf.jpg#Opis f\r\n");
    ustawienia_.PokazOpisZdjecia = true;

    OpcjeGeneracji opcje = Pomijaj();
    opcje.limity.maksPikseli = 100'000; // e.jpg is over it
    // With several threads photos may finish out of order; the numbering and the list of skipped
    // photos must still follow the order of the photo list.
    opcje.watki = 3;
    const WynikGeneracji wynik = Generuj(opcje);
    const WynikGeneracji wzorzec = Generuj({}, dobre, katalog_.path() + QStringLiteral("/wzorzec/"));

    const auto pliki = ZawartoscKatalogu(wynik.katalogGalerii);
    const auto oczekiwanePliki = ZawartoscKatalogu(wzorzec.katalogGalerii);
    // Names come first: a missing or extra file stops the test here, before contents are compared
    // name by name.
    ASSERT_EQ(pliki.keys(), oczekiwanePliki.keys());
    for (const QString& nazwa : pliki.keys()) {
        SCOPED_TRACE(nazwa.toStdString());
        EXPECT_TRUE(pliki[nazwa] == oczekiwanePliki[nazwa]);
    }
    ASSERT_EQ(wynik.pominiete.size(), 3);
    const char* oczekiwane[] = {"b.jpg", "c.jpg", "e.jpg"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(oczekiwane[i]);
        EXPECT_EQ(wynik.pominiete[i].sciezka, zrodla_ + QString::fromLatin1(oczekiwane[i]));
        EXPECT_FALSE(wynik.pominiete[i].powod.isEmpty());
    }
    // The reasons show where a photo was turned down: b.jpg by the JPEG decoder, e.jpg by the
    // pixel limit. For c.jpg it is enough that some reason is given.
    EXPECT_TRUE(wynik.pominiete[0].powod.startsWith(QStringLiteral("JPEG error #")));
    EXPECT_TRUE(wynik.pominiete[2].powod.contains(QStringLiteral("megapikseli")));
    EXPECT_TRUE(wynik.usuniete.isEmpty());
}

TEST_F(OpcjePrzebiegu, BezOpcjiUszkodzoneZdjecieKonczyPrzebieg)
{
    Zdjecie(QStringLiteral("a.jpg"));
    // The broken photo comes second, so the run has a good one to work on before it fails; the
    // second photo's page must not appear.
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), "nie JPEG");
    EXPECT_THROW(Generuj({}), Blad);
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("zdj2.htm")));
}

TEST_F(OpcjePrzebiegu, SameUszkodzoneZdjeciaDajaPustaGalerie)
{
    // An empty file, and one that ends right after the bytes a JPEG starts with.
    ZapiszBajty(zrodla_ + QStringLiteral("a.jpg"), "");
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), "\xFF\xD8\xFF");
    const WynikGeneracji wynik = Generuj(Pomijaj());
    // With no photo left the index is still written, and written to its end; no photo page, slide
    // show page or image goes with it.
    EXPECT_EQ(NazwyWKatalogu(wynik.katalogGalerii), QStringList{"index.html"});
    EXPECT_TRUE(CzytajBajty(wynik.katalogGalerii + QStringLiteral("index.html")).toLower().contains("</html>"));
    EXPECT_EQ(wynik.pominiete.size(), 2);
}

// A failure to write the gallery is no broken photo: it still ends the run.
TEST_F(OpcjePrzebiegu, BladZapisuKonczyPrzebiegMimoPomijania)
{
    Zdjecie(QStringLiteral("a.jpg"));
    Zdjecie(QStringLiteral("b.jpg"));
    // One failure for each stage of the output: writing a large image, renaming a small one into
    // place, and writing a page. Skipping is on in all three rounds, and the error must come
    // through all the same.
    for (const auto& [operacja, fragment] : {std::pair{OperacjaPliku::Zapisz, "duzy_b.jpg"},
                                             std::pair{OperacjaPliku::ZmienNazwe, "maly_b.jpg"},
                                             std::pair{OperacjaPliku::Zapisz, "zdj1.htm"}}) {
        SCOPED_TRACE(fragment);
        // Removed before the failure is set, so that each round has to write its files again and
        // nothing of the round before is found in place.
        QDir(Galeria()).removeRecursively();
        const QString czesc = QString::fromLatin1(fragment);
        const WstrzyknietaAwariaTestu awaria([=](OperacjaPliku o, const QString& sciezka) {
            // The hook returns an errno value to make the operation fail, or 0 to let it through.
            // The path is searched for a fragment rather than compared, so a temporary name built
            // around the image's name matches as well.
            return o == operacja && sciezka.contains(czesc) ? ENOSPC : 0;
        });
        EXPECT_THROW(Generuj(Pomijaj()), Blad);
    }
}

TEST(NazwaWzoruGalerii, TylkoWlasneWzory)
{
    // The names the tidying may delete, so a wrong true here would cost a user's file. The match
    // covers the whole name and minds the case: a photo name must follow the underscore, numbers
    // start at 1 without leading zeros, and a line break at the end is already foreign. index.html
    // is not in the pattern though the program writes it.
    const struct {
        const char* nazwa;
        bool wlasna;
    } przypadki[] = {
        {"maly_a.jpg", true},       {"duzy_Łódź 2.jpg", true},  {"zdj1.htm", true},         {"ani12.htm", true},
        {".maly_a.jpg.3.tmp", true}, {".duzy_a.jpg.17.tmp", true}, {"index.html", false},   {"maly_.jpg", false},
        {"maly_a.png", false},      {"MALY_a.jpg", false},      {"zdj0.htm", false},        {"zdj1.html", false},
        {"zdjA.htm", false},        {"zdj.htm", false},         {"xzdj1.htm", false},       {"ani1.htm~", false},
        {"notatki.txt", false},     {".maly_a.jpg.tmp", false},  {".kadrel-3-maly.tmp", true}, {".kadrel-kopia.tmp", true},
        {".kadrel-3-x.tmp", false}, {"maly_a.jpg\n", false},    {"opisy.txt", false},        {"maly2x_a.jpg", true},
        {"duzy2x_Łódź 2.jpg", true}, {"maly2x_.jpg", false},     {"maly3x_a.jpg", false},    {"maly2xa.jpg", false},
        {"maly_b.jpeg", true},      {"duzy_c.jpe", true},       {"maly2x_b.jpeg", true},    {"duzy_b.jpg.jpeg", true},
        {"maly_b.heic", false},     {"duzy_c.jpegx", false},    {"maly_.jpeg", false},      {"maly_b.JPEG", false},
        {"duzy1024_a.jpg", true},    {"maly400_Łódź 2.jpg", true}, {"duzy7_a.jpg", true},     {"duzy0_a.jpg", false},
        {"duzy01_a.jpg", false},     {"duzy1024a.jpg", false},   {"duzy1024_.jpg", false},   {"maly12x_a.jpg", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(NazwaWzoruGalerii(QString::fromUtf8(p.nazwa)), p.wlasna);
    }
}

// A gallery re-made from fewer photos loses the old pages and images, and nothing else: not a
// file of the user's, a subfolder, a symlink or the background image that looks like an image.
TEST_F(OpcjePrzebiegu, SprzatanieUsuwaTylkoStarePlikiProgramu)
{
    for (const char* nazwa : {"a.jpg", "b.jpg", "c.jpg"})
        Zdjecie(QString::fromLatin1(nazwa));
    // The background's name fits the pattern of a small image. The run puts it in the gallery, and
    // the tidying has to know it as a file in use, not as a leftover.
    ZapiszTestowy(katalog_.path() + QStringLiteral("/maly_tlo.jpg"), 8, 8);
    ustawienia_.TloStrony = katalog_.path() + QStringLiteral("/maly_tlo.jpg");
    ASSERT_NO_THROW(Generuj({}));
    const QString g = Galeria();
    // Names one step away from the program's own: another extension, other case, a letter in place
    // of the number.
    const QStringList obce{"notatki.txt", "zdj3.html", "MALY_c.jpg", "zdjA.htm", "maly_c.png", "index.htm"};
    for (const QString& nazwa : obce)
        ZapiszBajty(g + nazwa, "obcy");
    // A folder may carry an image's name; it must stay, and so must the file inside it that is
    // named like a page.
    QDir(g).mkdir(QStringLiteral("maly_folder.jpg"));
    ZapiszBajty(g + QStringLiteral("maly_folder.jpg/zdj9.htm"), "w podkatalogu");
    ZapiszBajty(katalog_.path() + QStringLiteral("/cel.jpg"), "cel dowiazania");
    // The link is named like a large image of the program. Both the link and the file it points to
    // are checked after the tidying.
    ASSERT_TRUE(QFile::link(katalog_.path() + QStringLiteral("/cel.jpg"), g + QStringLiteral("duzy_dowiazanie.jpg")));
    // With the third photo gone, its two pages and two images are the leftovers; the run without
    // the option comes first, to show that they are still there to be tidied.
    QFile::remove(zrodla_ + QStringLiteral("c.jpg"));

    const WynikGeneracji bez = Generuj({});
    EXPECT_TRUE(bez.usuniete.isEmpty());
    EXPECT_TRUE(QFile::exists(g + QStringLiteral("zdj3.htm"))) << "without the option old pages stay";

    const WynikGeneracji wynik = Generuj(Sprzataj());
    // Nothing but the four files of photo 3 may be reported, by bare name and in sorted order.
    EXPECT_EQ(wynik.usuniete, (QStringList{"ani3.htm", "duzy_c.jpg", "maly_c.jpg", "zdj3.htm"}));
    QStringList zostaja{"ani1.htm", "ani2.htm", "duzy_a.jpg", "duzy_b.jpg", "duzy_dowiazanie.jpg", "index.html",
                        "maly_a.jpg", "maly_b.jpg", "maly_folder.jpg", "maly_tlo.jpg", "zdj1.htm", "zdj2.htm"};
    zostaja << obce;
    // The foreign names were appended at the end, while the directory listing comes sorted.
    zostaja.sort();
    EXPECT_EQ(NazwyWKatalogu(g), zostaja);
    EXPECT_EQ(CzytajBajty(g + QStringLiteral("maly_folder.jpg/zdj9.htm")), "w podkatalogu");
    EXPECT_EQ(CzytajBajty(katalog_.path() + QStringLiteral("/cel.jpg")), "cel dowiazania");

    const WynikGeneracji ponownie = Generuj(Sprzataj());
    EXPECT_TRUE(ponownie.usuniete.isEmpty()) << "a second tidy run finds nothing to remove";
}

TEST_F(OpcjePrzebiegu, NieudanyPrzebiegNiczegoNieSprzata)
{
    Zdjecie(QStringLiteral("a.jpg"));
    Zdjecie(QStringLiteral("b.jpg"));
    ASSERT_NO_THROW(Generuj({}));
    // Now b.jpg has left files behind that a tidying run would remove, but c.jpg makes that run
    // fail. Tidying must wait until the gallery is complete, or a failed run would take away pages
    // of the earlier one.
    QFile::remove(zrodla_ + QStringLiteral("b.jpg"));
    ZapiszBajty(zrodla_ + QStringLiteral("c.jpg"), "nie JPEG");
    EXPECT_THROW(Generuj(Sprzataj()), Blad);
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("zdj2.htm")));
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("maly_b.jpg")));
}

// Together, the broken photo's images of an earlier run go as well.
TEST_F(OpcjePrzebiegu, PomijanieISprzatanieRazem)
{
    Zdjecie(QStringLiteral("a.jpg"));
    Zdjecie(QStringLiteral("b.jpg"));
    ASSERT_NO_THROW(Generuj({}));
    // Once a.jpg is skipped, b.jpg moves up to number 1. So the pages numbered 2 are left over,
    // but the images to remove are those of a.jpg, since images are named after the photo and not
    // its number.
    ZapiszBajty(zrodla_ + QStringLiteral("a.jpg"), "zepsute");
    OpcjeGeneracji opcje = Pomijaj();
    opcje.przelaczniki.sprzataj = true;
    const WynikGeneracji wynik = Generuj(opcje);
    ASSERT_EQ(wynik.pominiete.size(), 1);
    EXPECT_EQ(wynik.usuniete, (QStringList{"ani2.htm", "duzy_a.jpg", "maly_a.jpg", "zdj2.htm"}));
    EXPECT_EQ(NazwyWKatalogu(Galeria()), (QStringList{"ani1.htm", "duzy_b.jpg", "index.html", "maly_b.jpg", "zdj1.htm"}));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj1.htm")).contains("duzy_b.jpg"));
}

// Each photo also gets both images at twice the box, turned for an upright photo as the others,
// made from the same decode by the same filter; the pages give the images' own sizes.
TEST_F(OpcjePrzebiegu, StronyResponsywneDajaObrazyDwukrotne)
{
    // Both are 4:3 and larger than the largest box, 1040x780, so the images fill their boxes and
    // none is enlarged. The second is stored the same way but turned by its EXIF orientation,
    // which makes it 900x1200.
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), WzorPierscieni(1200, 900));
    ZapiszTestowy(zrodla_ + QStringLiteral("b.jpg"), WzorPierscieni(1200, 900), {.orientacja = 6});
    for (const bool wygladzanie : {false, true}) {
        SCOPED_TRACE(wygladzanie ? "smooth" : "nearest");
        OpcjeGeneracji opcje = Responsywne();
        opcje.przelaczniki.wygladzanie = wygladzanie;
        const WynikGeneracji wynik = Generuj(opcje);
        const QString g = wynik.katalogGalerii;
        EXPECT_EQ(NazwyWKatalogu(g),
                  (QStringList{"ani1.htm", "ani2.htm", "duzy2x_a.jpg", "duzy2x_b.jpg", "duzy_a.jpg", "duzy_b.jpg",
                               "index.html", "maly2x_a.jpg", "maly2x_b.jpg", "maly_a.jpg", "maly_b.jpg", "zdj1.htm",
                               "zdj2.htm"}));
        // In the order of NazwyObrazow, so that index i means the same box, name and expected
        // image throughout.
        const std::vector<Pudelko> pudelka{{100, 75}, {520, 390}, {200, 150}, {1040, 780}};
        for (const char* zdjecie : {"a.jpg", "b.jpg"}) {
            SCOPED_TRACE(zdjecie);
            const QString zrodlo = zrodla_ + QString::fromLatin1(zdjecie);
            const QStringList nazwy = NazwyObrazow(QString::fromLatin1(zdjecie), true);
            // The photo is scaled directly for all four boxes with the filter in question; the
            // files in the gallery must decode to the same pixels.
            const auto oczekiwane = SkalujPlik(zrodlo, pudelka, {}, wygladzanie ? Filtr::Usredniajacy : Filtr::Najblizszy);
            const bool pionowe = zdjecie[0] == 'b';
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(nazwy[i].toStdString());
                const ObrazRgb zapisany = DekodujPlik(g + nazwy[i]);
                EXPECT_EQ(zapisany.szerokosc, pionowe ? pudelka[i].wysokosc : pudelka[i].szerokosc);
                EXPECT_TRUE(zapisany == DekodujCaly(oczekiwane[i].jpeg));
                // A second check that does not lean on SkalujPlik: the photo is decoded in full,
                // turned, sampled and encoded step by step.
                if (!wygladzanie) {
                    const ObrazRgb prosty = ObrocWedlugExif(DekodujCaly(CzytajBajty(zrodlo)), pionowe ? 6 : 1);
                    const ObrazRgb wzorzec = RozciagnijNajblizszym(prosty, zapisany.szerokosc, zapisany.wysokosc);
                    EXPECT_TRUE(zapisany == DekodujCaly(KodujJpeg(wzorzec))) << "nearest-pixel sampling of the full decode";
                }
            }
            const ObrazRgb maly = DekodujPlik(g + nazwy[0]);
            const ObrazRgb duzy = DekodujPlik(g + nazwy[1]);
            const QByteArray wymiary = QStringLiteral(R"(WIDTH="%1" HEIGHT="%2")").arg(maly.szerokosc).arg(maly.wysokosc).toLatin1();
            // The twin is offered as the 2x source, but the size next to it is that of the plain
            // image: the photo takes the same room on the page and a dense screen gets more pixels
            // for it.
            EXPECT_TRUE(CzytajBajty(g + QStringLiteral("index.html")).contains(nazwy[2].toLatin1() + " 2x\" " + wymiary));
            const QByteArray strona = CzytajBajty(g + (pionowe ? QStringLiteral("zdj2.htm") : QStringLiteral("zdj1.htm")));
            EXPECT_TRUE(strona.contains(QStringLiteral(R"(WIDTH="%1" HEIGHT="%2")").arg(duzy.szerokosc).arg(duzy.wysokosc).toLatin1()));
        }
    }
}

// A re-run decodes nothing it made before; an image of twice the box that went missing is made
// again with its photo; a run without the option tidies the twins away and keeps the default
// record's form.
TEST_F(OpcjePrzebiegu, ObrazyDwukrotneWRekordzieISprzataniu)
{
    for (const char* nazwa : {"a.jpg", "b.jpg", "c.jpg"})
        Zdjecie(QString::fromLatin1(nazwa), 96, 64);
    const QString pamiec = katalog_.path() + QStringLiteral("/pamiec");
    const WynikGeneracji pierwszy = Generuj(Responsywne(pamiec));
    const QMap<QString, QByteArray> zawartosc = ZawartoscKatalogu(pierwszy.katalogGalerii);
    const QMap<QString, ino_t> wezly = Wezly(Galeria());

    // Same options, same memory and all files in place: this run must spare each image, and still
    // write the same pages.
    Generuj(Responsywne(pamiec));
    EXPECT_EQ(Wezly(Galeria()), wezly) << "no image made again";
    EXPECT_EQ(ZawartoscKatalogu(Galeria()), zawartosc) << "the pages keep the sizes the record holds";

    // One missing twin is enough to make the whole photo again, so the large image of b.jpg gets a
    // new inode below though it was not touched; the images of a.jpg and c.jpg must keep theirs.
    QFile::remove(Galeria() + QStringLiteral("maly2x_b.jpg"));
    Generuj(Responsywne(pamiec));
    const QMap<QString, ino_t> poUsunieciu = Wezly(Galeria());
    EXPECT_EQ(ZawartoscKatalogu(Galeria()), zawartosc);
    for (const QString& nazwa : NazwyObrazow(QStringLiteral("a.jpg"), true) + NazwyObrazow(QStringLiteral("c.jpg"), true))
        EXPECT_EQ(poUsunieciu.value(nazwa), wezly.value(nazwa)) << nazwa.toStdString();
    EXPECT_NE(poUsunieciu.value(QStringLiteral("duzy_b.jpg")), wezly.value(QStringLiteral("duzy_b.jpg")))
        << "the photo whose twin went missing is made again";

    // The same memory folder, but without the phones' pages: the two twins of each of the three
    // photos are now leftovers.
    OpcjeGeneracji domyslne = Sprzataj();
    domyslne.katalogPamieci = pamiec;
    const WynikGeneracji bez = Generuj(domyslne);
    EXPECT_EQ(bez.usuniete, (QStringList{"duzy2x_a.jpg", "duzy2x_b.jpg", "duzy2x_c.jpg", "maly2x_a.jpg", "maly2x_b.jpg",
                                         "maly2x_c.jpg"}));
    const QByteArray rekord = CzytajBajty(PlikGaleriiWPamieci(pamiec, bez.katalogGalerii));
    // Trimmed first, since a line break at the end would add an empty line to the count.
    QList<QByteArray> linie = rekord.trimmed().split('\n');
    // The pages' lines are the record's own, apart from the photos'.
    linie.removeIf([](const QByteArray& linia) { return linia.startsWith("@strona\t"); });
    // The header and one line for each of the three photos.
    ASSERT_EQ(linie.size(), 4) << rekord.toStdString();
    for (const QByteArray& linia : linie.mid(1))
        EXPECT_EQ(linia.split('\t').size(), 15) << "a default run's record line: " << linia.toStdString();
}

// The twins' names are two bytes longer: a photo whose own images just fit is refused, or left
// out, before anything is written; an image box whose twin would be too large is refused too.
TEST_F(OpcjePrzebiegu, ObrazDwukrotnyZaDlugiLubZaDuzy)
{
    Zdjecie(QStringLiteral("a.jpg"));
    // "duzy_" + the name is 255 bytes, the longest a file system allows; "maly2x_" + it is 257.
    const QString dluga = QString(246, u'b') + QStringLiteral(".jpg");
    Zdjecie(dluga);
    // Shows that the long name is fine without twins, so the refusal below can only come from the
    // longer names. The destination is then removed, because the next run must leave none behind.
    EXPECT_NO_THROW(Generuj({}));
    QDir(cel_).removeRecursively();
    // Caught by hand rather than with EXPECT_THROW, as the message has to name the very file that
    // would not fit.
    try {
        Generuj(Responsywne());
        ADD_FAILURE() << "the run went on";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("maly2x_") + dluga)) << blad.Komunikat().toStdString();
    }
    EXPECT_FALSE(QFile::exists(cel_)) << "nothing written";
    // With skipping on, the same photo is left out and reported, and a.jpg still gets its twins.
    OpcjeGeneracji pomijaj = Responsywne();
    pomijaj.przelaczniki.pominUszkodzone = true;
    const WynikGeneracji wynik = Generuj(pomijaj);
    ASSERT_EQ(wynik.pominiete.size(), 1);
    EXPECT_EQ(wynik.pominiete.front().sciezka, zrodla_ + dluga);
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("duzy2x_a.jpg")));

    // A side of 33000 passes on its own, but its twin would be 66000. The limit in the message is
    // given for the box the user sets: 32750, which doubled is 65500.
    const QString wielkosc = QStringLiteral("33000x10");
    const PoleWymiaru maly{"WielkoscMiniatur", ustawienia_.WielkoscMiniatur, {100, 75}};
    const PoleWymiaru duzy{"WielkoscObrazu", wielkosc, {33000, 10}};
    EXPECT_NO_THROW(SprawdzPudelka(maly, duzy, false, std::int64_t{1} << 30));
    try {
        SprawdzPudelka(maly, duzy, true, std::int64_t{1} << 30);
        ADD_FAILURE() << "a twin of 66000 pixels was let through";
    } catch (const Blad& blad) {
        EXPECT_EQ(blad.Komunikat(),
                  QStringLiteral("Ustawienie WielkoscObrazu=33000x10 jest za duże: bok obrazu JPEG może mieć najwyżej "
                                 "32750 pikseli."));
    }
}

// A photo cut off in its data is published as it can be read, and named; a re-run that decodes
// nothing else names it again. With the skipping option it is left out as a broken photo.
TEST_F(OpcjePrzebiegu, UcieteZdjecieNazwaneAlboPominiete)
{
    Zdjecie(QStringLiteral("a.jpg"), 160, 120);
    // The cut is in the image data, so the photo can still be decoded in part. It stands between
    // two whole photos, which makes a change in numbering visible.
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), UcietyWSrodkuDanych(KodujTestowy(WzorPierscieni(160, 120))));
    Zdjecie(QStringLiteral("c.jpg"), 160, 120);
    OpcjeGeneracji opcje;
    opcje.katalogPamieci = katalog_.path() + QStringLiteral("/pamiec");
    const QString b = zrodla_ + QStringLiteral("b.jpg");
    // The second round finds the record of the first, and must give the same warning with the same
    // words although the images are already there.
    for (const char* przebieg : {"first run", "re-run"}) {
        SCOPED_TRACE(przebieg);
        const WynikGeneracji wynik = Generuj(opcje);
        ASSERT_EQ(wynik.uszkodzone.size(), 1);
        EXPECT_EQ(wynik.uszkodzone[0].sciezka, b);
        EXPECT_EQ(wynik.uszkodzone[0].powod, QStringLiteral("plik jest ucięty: brakuje dalszej części obrazu"));
        EXPECT_TRUE(wynik.pominiete.isEmpty());
        EXPECT_EQ(LinieWyniku(wynik), QStringList{QStringLiteral("Zdjęcie %1 jest uszkodzone (plik jest ucięty: brakuje "
                                                                 "dalszej części obrazu); w galerii jest to, co dało się "
                                                                 "z niego odczytać.").arg(b)});
        // The damaged photo still gets an image of full size: 160x120 is 4:3 and fills the 520x390
        // box.
        EXPECT_EQ(DekodujPlik(Galeria() + QStringLiteral("duzy_b.jpg")).szerokosc, 520);
        EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj3.htm")).contains("3 z 3"));
    }

    // The memory folder stays the same, so the record of the damaged photo's images must not let
    // it into this gallery.
    opcje.przelaczniki.pominUszkodzone = true;
    const WynikGeneracji wynik = Generuj(opcje);
    EXPECT_TRUE(wynik.uszkodzone.isEmpty());
    ASSERT_EQ(wynik.pominiete.size(), 1);
    EXPECT_EQ(wynik.pominiete[0], (PominieteZdjecie{b, QStringLiteral("plik jest ucięty: brakuje dalszej części obrazu")}));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj2.htm")).contains("2 z 2"));
    // The third photo has moved up to page 2. Tidying is off and old files may remain, so the
    // pages are searched here instead of the folder.
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj2.htm")).contains("duzy_c.jpg"));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("index.html")).contains("maly_c.jpg"));
    EXPECT_FALSE(CzytajBajty(Galeria() + QStringLiteral("index.html")).contains("maly_b.jpg"));
}

// Smooth images of the program before were decoded at another scale and encoded 4:2:0: the
// record it left must not spare them, while a record of this program's smooth run does.
TEST_F(OpcjePrzebiegu, RekordDawniejszychGladkichObrazowJestNieaktualny)
{
    Zdjecie(QStringLiteral("a.jpg"), 160, 120);
    OpcjeGeneracji opcje;
    opcje.katalogPamieci = katalog_.path() + QStringLiteral("/pamiec");
    opcje.przelaczniki.wygladzanie = true;
    Generuj(opcje);
    // The record is found by the gallery's path. The canonical path exists only once the folder
    // does, so this has to come after the first run.
    const QString rekord = PlikGaleriiWPamieci(opcje.katalogPamieci, QFileInfo(Galeria()).canonicalFilePath());
    // Looks at the file anew on each call, so calls before and after a run show whether the image
    // was replaced.
    const auto wezel = [this] {
        struct stat info {};
        return ::stat(QFile::encodeName(Galeria() + QStringLiteral("duzy_a.jpg")).constData(), &info) == 0 ? info.st_ino : 0;
    };
    const ino_t pierwszy = wezel();
    Generuj(opcje);
    EXPECT_EQ(wezel(), pierwszy) << "the record of this program spares the images";

    QByteArray zapis = CzytajBajty(rekord);
    // The entry of a.jpg is the line that starts with its name and a tab. The search begins one
    // past the line break in front of it, and so finds the break that ends the entry.
    const qsizetype koniecWpisu = zapis.indexOf('\n', zapis.indexOf("\na.jpg\t") + 1);
    const qsizetype znak = zapis.lastIndexOf('\t', koniecWpisu);
    ASSERT_GT(znak, 0);
    // Only the last field of the entry is exchanged; the fields before it, the line break and the
    // rest of the record stay, so the remake can be put down to that field alone.
    ZapiszBajty(rekord, zapis.left(znak) + "\tusrednianie" + zapis.mid(koniecWpisu));
    Generuj(opcje);
    EXPECT_NE(wezel(), pierwszy) << "an entry of the smooth images before is made again";
}

} // namespace kadrel
