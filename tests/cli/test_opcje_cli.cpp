// SPDX-License-Identifier: MIT
#include "core/galeria/opcje_generacji.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "wspolne/film_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/metadane_testowe.h"
#include "wspolne/pliki_testowe.h"
#include "proces_cli.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libexif/exif-tag.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include <sys/resource.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Runs the command-line program on photos made for the purpose and checks the exit status, the
// standard output, the standard error and the files it leaves. A test fills zrodla_ first, then
// runs the program through Kadrel, or through Uruchom or UruchomW when it needs another target
// folder, a settings file or a resource limit. Runs through Kadrel within one test share cel_, so
// a later run finds the gallery of an earlier one, and several tests build on that order.
// googletest makes a new fixture for each test, so nothing passes from one test to the next. The
// last tests compare whole galleries, to show that a saved setting and its flag lead to the same
// result.
class OpcjeCli : public testing::Test {
protected:
    void SetUp() override
    {
        // Creates the source folder but not cel_: tests of refused runs check that cel_ does not
        // exist to show that nothing was written.
        QDir(katalog_.path()).mkdir(QStringLiteral("zdjecia"));
        // The trailing slash matters: tests append file names directly, and expected messages are
        // built as zrodla_ followed by the name. galeria_ ends in a slash for the same reason,
        // while cel_ does not.
        zrodla_ = katalog_.filePath(QStringLiteral("zdjecia")) + u'/';
        cel_ = katalog_.filePath(QStringLiteral("cel"));
        galeria_ = cel_ + QStringLiteral("/galeria zdjęć/");
    }

    Wynik Kadrel(const QStringList& opcje) const
    {
        // The options go between the target and the source folder, so an option that takes a value
        // must bring it along, as in {"--ustaw", "NazwaGalerii=najblizsze"}; otherwise the source
        // path would stand in the place of the value.
        return Uruchom(QStringList{"--cel", cel_} + opcje + QStringList{zrodla_}, katalog_.path());
    }

    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    QString galeria_;
};

// The box filter of the full-size decode of a photo, upright, fitted into its turned or plain box.
ObrazRgb Wzorzec(const QString& zdjecie, int orientacja, int szerokosc, int wysokosc)
{
    // Turning comes before fitting, so the averaging works on the picture as it is seen and the
    // result has the sides of the upright image.
    return DopasujUsrednieniem(ObrocWedlugExif(DekodujPlik(zdjecie), orientacja), szerokosc, wysokosc);
}

} // namespace

TEST_F(OpcjeCli, WygladzanieDlaPionowegoIObroconegoZdjecia)
{
    // Two ways to the same upright shape: 600x900 stored as it is, and 900x600 stored lying down
    // with EXIF orientation 6, which a viewer turns by a quarter to 600x900. An error in the order
    // of turning and scaling would show in the second alone.
    const struct {
        const char* nazwa;
        int szerokosc;
        int wysokosc;
        int orientacja;
    } zdjecia[] = {{"pionowe.jpg", 600, 900, 0}, {"obrocone.jpg", 900, 600, 6}};
    for (const auto& z : zdjecia)
        ZapiszTestowy(zrodla_ + QString::fromUtf8(z.nazwa), WzorPierscieni(z.szerokosc, z.wysokosc),
                      {.orientacja = z.orientacja});

    // This run gets a gallery name of its own, so its images land in cel_/najblizsze/ and the
    // smooth run below does not replace them. Both sets are then there to compare.
    const Wynik najblizsze = Kadrel({"--ustaw", "NazwaGalerii=najblizsze"});
    ASSERT_EQ(najblizsze.kod, 0) << najblizsze.bledy.toStdString();
    const Wynik gladkie = Kadrel({"--wygladzanie"});
    ASSERT_EQ(gladkie.kod, 0) << gladkie.bledy.toStdString();
    for (const auto& z : zdjecia) {
        for (const auto& [przedrostek, w, h] : {std::tuple{"maly_", 100, 75}, std::tuple{"duzy_", 520, 390}}) {
            const QString nazwa = QString::fromUtf8(przedrostek) + QString::fromUtf8(z.nazwa);
            SCOPED_TRACE(nazwa.toStdString());
            // Orientation 0 in the table stands for the photo that needs no turning, and the
            // reference gets the EXIF value for that, 1.
            const ObrazRgb wzorzec = Wzorzec(zrodla_ + QString::fromUtf8(z.nazwa), z.orientacja == 0 ? 1 : z.orientacja, w, h);
            const ObrazRgb gladki = DekodujPlik(galeria_ + nazwa);
            const ObrazRgb najblizszy = DekodujPlik(cel_ + QStringLiteral("/najblizsze/") + nazwa);
            // The sizes are asserted, not just expected, because the mean difference from the
            // reference further down has a meaning only for images of equal size.
            ASSERT_EQ(gladki.szerokosc, wzorzec.szerokosc);
            ASSERT_EQ(gladki.wysokosc, wzorzec.wysokosc);
            EXPECT_GT(gladki.wysokosc, gladki.szerokosc) << "both stand upright";
            EXPECT_EQ(gladki.szerokosc, najblizszy.szerokosc);
            EXPECT_EQ(gladki.wysokosc, najblizszy.wysokosc);
            // The limit is relative: the smooth image has to be less than half as far from the
            // reference as the sampled one. With a sampled difference of 20, a smooth one of 9
            // passes and one of 10 fails.
            EXPECT_LT(SredniaRoznica(gladki, wzorzec), SredniaRoznica(najblizszy, wzorzec) / 2);
        }
    }
}

// The record of a re-run tells smooth images from sampled ones: switching the option remakes them.
TEST_F(OpcjeCli, ZmianaWygladzaniaRobiObrazyOdNowa)
{
    // The source stays untouched through three runs into the same folder, without the option, with
    // it and without it again. A changed thumbnail can therefore come from the option alone.
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), WzorPierscieni(800, 600));
    ASSERT_EQ(Kadrel({}).kod, 0);
    const QByteArray najblizszy = CzytajBajty(galeria_ + QStringLiteral("maly_a.jpg"));
    ASSERT_EQ(Kadrel({"--wygladzanie"}).kod, 0);
    const QByteArray gladki = CzytajBajty(galeria_ + QStringLiteral("maly_a.jpg"));
    EXPECT_NE(gladki, najblizszy);
    const ObrazRgb wzorzec = Wzorzec(zrodla_ + QStringLiteral("a.jpg"), 1, 100, 75);
    // A difference in bytes alone would not prove smoothing, so the remade thumbnail must also lie
    // close to the averaged reference.
    EXPECT_LT(SredniaRoznica(DekodujPlik(galeria_ + QStringLiteral("maly_a.jpg")), wzorzec), 4.0);
    ASSERT_EQ(Kadrel({}).kod, 0);
    // Going back has to give the first bytes again, which needs both a remake in this direction
    // too and encoding that gives the same bytes for the same input.
    EXPECT_EQ(CzytajBajty(galeria_ + QStringLiteral("maly_a.jpg")), najblizszy);
}

TEST_F(OpcjeCli, PominUszkodzoneWypisujePominieteIKonczySieZerem)
{
    // One good photo and two kinds of broken ones: text under a .jpg name and an empty file. The
    // good one comes first by name, so it is the one expected on page 1.
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), 60, 40);
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), "nie JPEG");
    ZapiszBajty(zrodla_ + QStringLiteral("c.jpg"), "");

    const Wynik bez = Kadrel({});
    EXPECT_NE(bez.kod, 0) << "without the option a broken photo ends the run";

    const Wynik wynik = Kadrel({"--pomin-uszkodzone"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    // Standard output carries the gallery path and nothing else, so a script can read it whole
    // even when photos were skipped; the notes about them go to standard error.
    EXPECT_EQ(wynik.wyjscie, galeria_ + u'\n');
    const QStringList linie = wynik.bledy.split(u'\n', Qt::SkipEmptyParts);
    // One line for each skipped photo, in order of name. The size is asserted because the next
    // checks index into the list.
    ASSERT_EQ(linie.size(), 2) << wynik.bledy.toStdString();
    EXPECT_TRUE(linie[0].contains(zrodla_ + QStringLiteral("b.jpg: JPEG error #"))) << linie[0].toStdString();
    EXPECT_TRUE(linie[1].contains(zrodla_ + QStringLiteral("c.jpg: "))) << linie[1].toStdString();
    EXPECT_TRUE(QFile::exists(galeria_ + QStringLiteral("zdj1.htm")));
    // Skipped photos leave no gaps and are not counted: one of three is left, so there is no
    // second page and the first says "1 z 1".
    EXPECT_FALSE(QFile::exists(galeria_ + QStringLiteral("zdj2.htm")));
    EXPECT_TRUE(CzytajBajty(galeria_ + QStringLiteral("zdj1.htm")).contains("1 z 1"));
}

// A photo cut off in its data: one line on standard error, the gallery whole and the status 0;
// with the option the photo is left out instead.
TEST_F(OpcjeCli, UcieteZdjecieWypisanePomijaneZOpcja)
{
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), 160, 120);
    // The photo is encoded whole and then cut in its image data, so there is a part of the picture
    // to decode. That sets it apart from the text and the empty file of the test above, which end
    // the run without the option.
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), UcietyWSrodkuDanych(KodujTestowy(WzorPierscieni(160, 120))));

    const Wynik wynik = Kadrel({});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, galeria_ + u'\n');
    // The whole of standard error is compared, not a part of it, so a second message or a repeated
    // warning would fail the test too.
    EXPECT_EQ(wynik.bledy, QStringLiteral("kadrel-cli: Zdjęcie %1b.jpg jest uszkodzone (plik jest ucięty: brakuje dalszej "
                                          "części obrazu); w galerii jest to, co dało się z niego odczytać.\n")
                               .arg(zrodla_));
    EXPECT_TRUE(QFile::exists(galeria_ + QStringLiteral("duzy_b.jpg")));
    EXPECT_TRUE(QFile::exists(galeria_ + QStringLiteral("zdj2.htm")));

    const Wynik pominiete = Kadrel({"--pomin-uszkodzone"});
    ASSERT_EQ(pominiete.kod, 0) << pominiete.bledy.toStdString();
    EXPECT_EQ(pominiete.bledy, QStringLiteral("kadrel-cli: Pominięto uszkodzone zdjęcie %1b.jpg: plik jest ucięty: brakuje "
                                              "dalszej części obrazu\n")
                                   .arg(zrodla_));
    // The first run already put files for b.jpg into this folder, and this run does not ask for
    // cleaning. The checks therefore read what the pages say, not which files exist.
    EXPECT_TRUE(CzytajBajty(galeria_ + QStringLiteral("zdj1.htm")).contains("1 z 1"));
    EXPECT_FALSE(CzytajBajty(galeria_ + QStringLiteral("index.html")).contains("maly_b.jpg"));
}

TEST_F(OpcjeCli, SameUszkodzoneZdjeciaToPustaGaleria)
{
    // These two bytes are the JPEG start-of-image marker with nothing after it: the file begins as
    // a JPEG but holds no picture. With its one photo skipped, the run still succeeds and writes
    // an index with no photo pages.
    ZapiszBajty(zrodla_ + QStringLiteral("a.jpg"), "\xFF\xD8");
    const Wynik wynik = Kadrel({"--pomin-uszkodzone"});
    EXPECT_EQ(wynik.kod, 0);
    EXPECT_EQ(wynik.bledy.count(u'\n'), 1);
    EXPECT_EQ(NazwyWKatalogu(galeria_), QStringList{"index.html"});
}

TEST_F(OpcjeCli, SprzatajWypisujeUsunietePliki)
{
    for (const char* nazwa : {"a.jpg", "b.jpg"})
        ZapiszTestowy(zrodla_ + QString::fromLatin1(nazwa), 60, 40);
    ASSERT_EQ(Kadrel({}).kod, 0);
    // A file the program did not make. It has to outlive the cleaning, which may remove just what
    // belongs to photos that are gone.
    ZapiszBajty(galeria_ + QStringLiteral("moje.txt"), "moje");
    QFile::remove(zrodla_ + QStringLiteral("b.jpg"));

    const Wynik wynik = Kadrel({"--sprzataj"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, galeria_ + u'\n');
    QStringList usuniete;
    for (const QString& linia : wynik.bledy.split(u'\n', Qt::SkipEmptyParts))
        usuniete << linia.section(QStringLiteral(": "), -1);
    // The second photo had four files: its two pages, numbered by position, and its two images,
    // named after the source. All four are reported, in order of name.
    EXPECT_EQ(usuniete, (QStringList{"ani2.htm", "duzy_b.jpg", "maly_b.jpg", "zdj2.htm"})) << wynik.bledy.toStdString();
    EXPECT_EQ(NazwyWKatalogu(galeria_),
              (QStringList{"ani1.htm", "duzy_a.jpg", "index.html", "maly_a.jpg", "moje.txt", "zdj1.htm"}));
}

// A budget below what one photo needs makes the photos one at a time, each when its turn comes:
// the same gallery, byte for byte. Below what the images of one photo need, the run refuses the
// setting and says how to give it more.
TEST_F(OpcjeCli, PamiecZmieniaIleZdjecNarazNieGalerie)
{
    // The widths run from 800 to 1000 in steps of 40 and every other photo is progressive, so the
    // photos differ in size and in the way they are decoded.
    for (int i = 0; i < 6; ++i)
        ZapiszTestowy(zrodla_ + QStringLiteral("z%1.jpg").arg(i), WzorPierscieni(800 + 40 * i, 600),
                      {.progresywny = i % 2 == 0});
    // Reads a gallery into a map from file name to content, so one comparison covers both the set
    // of files and their bytes.
    const auto galeria = [&](const QString& cel) {
        QMap<QString, QByteArray> pliki;
        for (const QString& nazwa : NazwyWKatalogu(cel + QStringLiteral("/galeria zdjęć")))
            pliki.insert(nazwa, CzytajBajty(cel + QStringLiteral("/galeria zdjęć/") + nazwa));
        return pliki;
    };
    const Wynik zwykly = Kadrel({});
    ASSERT_EQ(zwykly.kod, 0) << zwykly.bledy.toStdString();
    const QString ciasny = katalog_.filePath(QStringLiteral("ciasny"));
    // Four threads are allowed while the budget is 3 MiB, so the number of photos worked on at
    // once has to follow from the memory and not from the threads. The separate target keeps the
    // ordinary gallery for comparison.
    const Wynik mala = Uruchom({"--cel", ciasny, "--pamiec", "3", "--watki", "4", zrodla_}, katalog_.path());
    ASSERT_EQ(mala.kod, 0) << mala.bledy.toStdString();
    EXPECT_EQ(galeria(ciasny), galeria(cel_));
    // Six photos with four files each, two pages and two images, and one index make 25. Without
    // this check two equally incomplete galleries would pass as equal.
    EXPECT_EQ(galeria(ciasny).size(), 25);

    const QString za = katalog_.filePath(QStringLiteral("za_malo"));
    const Wynik zaMalo = Uruchom({"--cel", za, "--pamiec", "1", zrodla_}, katalog_.path());
    EXPECT_EQ(zaMalo.kod, 1);
    EXPECT_TRUE(zaMalo.bledy.contains(QStringLiteral("WielkoscObrazu=520x390")) && zaMalo.bledy.contains(QStringLiteral("--pamiec")))
        << zaMalo.bledy.toStdString();
    // The refusal must come before any writing, so not even the target folder may appear.
    EXPECT_FALSE(QFile::exists(za));
}

TEST_F(OpcjeCli, PomocOpisujeNoweOpcje)
{
    const Wynik wynik = Uruchom({"--help"}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0);
    // The list is written out by hand and checked both ways: each flag here must stand in the
    // help, and each flag of the two tables must stand here. A new switch fails this test until it
    // is added.
    const char* const flagi[] = {"--wygladzanie", "--pomin-uszkodzone", "--sprzataj", "--strony-responsywne", "--heic",
                                 "--opisy-z-metadanych", "--dane-zdjecia", "--podkatalogi-jako-albumy",
                                 "--wedlug-daty", "--strony-nowoczesne", "--filmy"};
    // A flag too long for the column stands on a line of its own.
    for (const char* opcja : flagi)
        EXPECT_TRUE(wynik.wyjscie.contains(QString::fromLatin1(opcja) + QStringLiteral("  "))
                    || wynik.wyjscie.contains(QString::fromLatin1(opcja) + u'\n'))
            << opcja;
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow())
        EXPECT_NE(std::find(std::begin(flagi), std::end(flagi), "--" + opis.flaga.toStdString()), std::end(flagi))
            << opis.flaga.toStdString() << " is a switch of the table this help is not checked for";
    EXPECT_TRUE(wynik.wyjscie.contains(QStringLiteral("--pamiec MiB  ")));
    for (const OpisRodzajuStron& opis : OpisyRodzajowStron()) {
        // A kind of pages may have no flag of its own; there is then nothing to look for in the
        // list, though its help text is still checked below.
        if (opis.flaga.isEmpty())
            continue;
        EXPECT_NE(std::find(std::begin(flagi), std::end(flagi), "--" + opis.flaga.toStdString()), std::end(flagi))
            << opis.flaga.toStdString() << " is a kind of pages this help is not checked for";
    }
    // Every switch of the table and every kind of pages with its help.
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow())
        EXPECT_TRUE(wynik.wyjscie.simplified().contains(opis.pomoc.simplified())) << opis.flaga.toStdString();
    for (const OpisRodzajuStron& opis : OpisyRodzajowStron())
        EXPECT_TRUE(wynik.wyjscie.simplified().contains(opis.pomoc.simplified())) << opis.etykieta.toStdString();
    // The flag is 19 characters long and contains the searched word itself, so the search starts
    // 20 characters on. Found there, the word comes from the text after the flag.
    const qsizetype nowoczesne = wynik.wyjscie.indexOf(QStringLiteral("--strony-nowoczesne"));
    EXPECT_TRUE(wynik.wyjscie.indexOf(QStringLiteral("nowoczesne"), nowoczesne + 20) > nowoczesne)
        << "the help of --strony-nowoczesne names the word";
}

// Each switch of the table, saved by the window in kadrel.ini, works in kadrel-cli --ustawienia as
// its flag does, the flag turns it on over a file that has it off, and it changes a gallery made
// for it: every row of the table has such a gallery here.
TEST_F(OpcjeCli, ZapisanyPrzelacznikDzialaJakFlaga)
{
    // Returns a function that writes the photo later, when the folder is known. The capture by
    // value is needed: segmenty refers to a temporary that is gone by the time the function is
    // called.
    const auto zJpegiem = [](const char* nazwa, const SegmentyTestowe& segmenty) {
        return [=](const QString& zrodla) {
            ZapiszBajty(zrodla + QString::fromLatin1(nazwa), ZSegmentami(KodujTestowy(WzorTestowy(64, 48)), segmenty));
        };
    };
    // A case is tied to its row of the table by the pointer to the switch's field. Where the
    // function adds nothing, a.jpg or the old page zdj9.htm, present in every run, is enough to
    // show the difference. The extra arguments go to all three runs, so they cannot cause a
    // difference themselves.
    const struct {
        bool PrzelacznikiGeneracji::*pole;
        std::function<void(const QString&)> zdjecia; // what makes this gallery differ with the switch
        QStringList argumenty{};
    } przypadki[] = {
        {&PrzelacznikiGeneracji::wygladzanie, [](const QString&) {}},
        {&PrzelacznikiGeneracji::pominUszkodzone,
         [](const QString& zrodla) { ZapiszBajty(zrodla + QStringLiteral("b.jpg"), "nie JPEG"); }},
        {&PrzelacznikiGeneracji::sprzataj, [](const QString&) {}},
        {&PrzelacznikiGeneracji::heif, [](const QString& zrodla) { ZapiszTestowy(zrodla + QStringLiteral("c.jpeg"), 64, 48); }},
        {&PrzelacznikiGeneracji::opisyZMetadanych,
         zJpegiem("d.jpg", {.xmp = PakietXmpZOpisem({{QStringLiteral("x-default"), QStringLiteral("Molo w Sopocie")}})}),
         {QStringLiteral("--ustaw"), QStringLiteral("PokazOpisZdjecia=T")}},
        {&PrzelacznikiGeneracji::daneZdjecia,
         zJpegiem("e.jpg", {.exif = BlokExifZWpisami({WpisTekstu(1, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:12:24 14:05:33")})})},
        {&PrzelacznikiGeneracji::podkatalogiJakoAlbumy,
         [](const QString& zrodla) {
             QDir().mkpath(zrodla + QStringLiteral("Lato"));
             ZapiszTestowy(zrodla + QStringLiteral("Lato/g.jpg"), 64, 48);
         }},
        // Taken before a.jpg, which has no date: first by date, second by name.
        {&PrzelacznikiGeneracji::wedlugDaty,
         zJpegiem("h.jpg", {.exif = BlokExifZWpisami({WpisTekstu(1, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:07:24 10:04:11")})})},
        {&PrzelacznikiGeneracji::filmy, [](const QString& zrodla) { ZapiszFilm(zrodla + QStringLiteral("i.mp4"), {}); }},
    };
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow()) {
        SCOPED_TRACE(opis.klucz.toStdString());
        const auto p = std::find_if(std::begin(przypadki), std::end(przypadki),
                                    [&](const auto& przypadek) { return przypadek.pole == opis.pole; });
        ASSERT_NE(p, std::end(przypadki)) << "a switch of the table without a gallery it changes";
        // A folder for each switch instead of the fixture's, so the photos that suit one switch do
        // not disturb the gallery of another.
        QTemporaryDir katalog;
        const QString zrodla = katalog.filePath(QStringLiteral("zdjecia/"));
        QDir().mkpath(zrodla);
        ZapiszTestowy(zrodla + QStringLiteral("a.jpg"), WzorPierscieni(800, 600));
        p->zdjecia(zrodla);

        // One run with a target and a settings file named after it, so the three runs of a switch
        // share just the source photos.
        const auto przebieg = [&](const QString& nazwa, bool wlaczony, const QStringList& flagi) {
            const QString cel = katalog.filePath(nazwa) + u'/';
            QDir().mkpath(cel + QStringLiteral("galeria zdjęć"));
            // A page left from an earlier gallery, past the number of pages these photos give. It
            // is what the cleaning switch has to remove; without the switch it stays in the result
            // and makes the difference.
            ZapiszBajty(cel + QStringLiteral("galeria zdjęć/zdj9.htm"), "strona z dawnego przebiegu");
            UstawieniaProgramu ustawienia;
            ustawienia.KatalogDocelowy = cel;
            // The pointer to member picks the field, so the same line sets whichever switch the
            // case names.
            ustawienia.Generacja.*p->pole = wlaczony;
            const QString plik = katalog.filePath(nazwa + QStringLiteral(".ini"));
            ZapiszUstawienia(plik, ustawienia, UstawieniaGalerii{});
            const Wynik wynik = Uruchom(QStringList{"--ustawienia", plik} + p->argumenty + flagi + QStringList{zrodla},
                                        katalog.path());
            // The status belongs to the result: with a broken photo the run without the switch
            // fails, and that is part of what the switch changes.
            return std::pair{wynik.kod, ZawartoscKatalogu(cel + QStringLiteral("galeria zdjęć/"))};
        };
        const auto zPliku = przebieg(QStringLiteral("plik"), true, {});
        // The file says off and the flag says on, so equality with the first run shows both that
        // the flag works and that it wins over the file.
        const auto zFlagi = przebieg(QStringLiteral("flaga"), false, {QStringLiteral("--") + opis.flaga});
        const auto domyslny = przebieg(QStringLiteral("domyslny"), false, {});
        EXPECT_EQ(zPliku, zFlagi);
        EXPECT_NE(zPliku, domyslny) << "the switch changes this gallery";
    }
    // The loop already demands a case for each row. Equal sizes add the other direction, so a case
    // whose switch has left the table does not stay behind unnoticed.
    EXPECT_EQ(OpisyPrzelacznikow().size(), std::size(przypadki)) << "every case a switch of the table";
}

// Each kind of pages but the classic one, saved by the window in kadrel.ini, makes in kadrel-cli
// --ustawienia the gallery its flag makes, the flag wins over the file's kind, and the kinds'
// galleries differ; the line an older program saved for the pages for phones still chooses them,
// and two kinds at once are refused before anything is written.
TEST_F(OpcjeCli, ZapisanyRodzajStronDzialaJakFlaga)
{
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), WzorPierscieni(800, 600));
    const auto przebieg = [&](const QString& nazwa, RodzajStron wPliku, const QStringList& flagi,
                              const QByteArray& dopisane = {}) {
        const QString cel = katalog_.filePath(nazwa) + u'/';
        UstawieniaProgramu ustawienia;
        ustawienia.KatalogDocelowy = cel;
        ustawienia.Generacja.rodzajStron = wPliku;
        const QString plik = katalog_.filePath(nazwa + QStringLiteral(".ini"));
        ZapiszUstawienia(plik, ustawienia, UstawieniaGalerii{});
        // The line is appended after the settings were saved, as the current writer would not be
        // the one to produce it.
        if (!dopisane.isEmpty()) {
            QFile dopisz(plik);
            // Inside a lambda that returns a value the ASSERT macros cannot be used, since they
            // leave with a plain return; the checks here are therefore EXPECT.
            EXPECT_TRUE(dopisz.open(QIODevice::Append));
            dopisz.write(dopisane);
        }
        const Wynik wynik = Uruchom(QStringList{"--ustawienia", plik} + flagi + QStringList{zrodla_}, katalog_.path());
        EXPECT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
        return ZawartoscKatalogu(cel + QStringLiteral("galeria zdjęć/"));
    };
    const auto klasyczna = przebieg(QStringLiteral("klasyczna"), RodzajStron::Klasyczne, {});
    // Starts with the classic gallery and grows by one with each kind, so comparing a new gallery
    // with the whole list covers every pair of kinds once.
    QList<QMap<QString, QByteArray>> galerie{klasyczna};
    for (const OpisRodzajuStron& opis : OpisyRodzajowStron()) {
        if (opis.rodzaj == RodzajStron::Klasyczne)
            continue;
        SCOPED_TRACE(opis.wartosc.toStdString());
        const auto zPliku = przebieg(opis.wartosc + QStringLiteral("_plik"), opis.rodzaj, {});
        const auto zFlagi = przebieg(opis.wartosc + QStringLiteral("_flaga"), RodzajStron::Klasyczne,
                                     {QStringLiteral("--") + opis.flaga});
        EXPECT_EQ(zPliku, zFlagi);
        // Picks a kind other than the tested one and other than the classic, so the flag has to
        // override a real choice in the file and not just the default look.
        const RodzajStron inny = opis.rodzaj == RodzajStron::Nowoczesne ? RodzajStron::DlaTelefonow : RodzajStron::Nowoczesne;
        EXPECT_EQ(przebieg(opis.wartosc + QStringLiteral("_nad_innym"), inny, {QStringLiteral("--") + opis.flaga}), zPliku);
        for (const auto& galeria : galerie)
            EXPECT_NE(zPliku, galeria);
        galerie << zPliku;
    }
    EXPECT_EQ(przebieg(QStringLiteral("dawny"), RodzajStron::Klasyczne, {}, "StronyResponsywne=T\r\n"),
              przebieg(QStringLiteral("telefony"), RodzajStron::Klasyczne, {QStringLiteral("--strony-responsywne")}));

    const Wynik oba = Kadrel({"--strony-responsywne", "--strony-nowoczesne"});
    EXPECT_EQ(oba.kod, 2);
    EXPECT_TRUE(oba.bledy.contains(QStringLiteral("--strony-responsywne i --strony-nowoczesne"))) << oba.bledy.toStdString();
    // The runs above wrote to folders named after themselves, so cel_ would exist here only if the
    // refused run had made it.
    EXPECT_FALSE(QFile::exists(cel_));
}

// The folders as albums from the command line: the tree's warnings and the albums written on the
// standard error, the gallery's folder on the standard output, a photo in a subfolder enough.
TEST_F(OpcjeCli, PodkatalogiJakoAlbumy)
{
    const Wynik bezZdjec = Kadrel({"--podkatalogi-jako-albumy"});
    EXPECT_EQ(bezZdjec.kod, 1);
    EXPECT_TRUE(bezZdjec.bledy.contains(QStringLiteral("ani w jego podkatalogach nie ma zdjęć .jpg")))
        << bezZdjec.bledy.toStdString();

    QDir().mkpath(zrodla_ + QStringLiteral("Lato/Góry"));
    ZapiszTestowy(zrodla_ + QStringLiteral("Lato/Góry/g.jpg"), 64, 48);
    // Lato is level 1 and the loop adds levels 2 to 32, so the path ends exactly at level 32. One
    // more folder is made below it, at level 33, and the warning has to name the folder at level
    // 32.
    QString glebiej = zrodla_ + QStringLiteral("Lato/");
    for (int poziom = 2; poziom <= 32; ++poziom)
        glebiej += QStringLiteral("p/");
    QDir().mkpath(glebiej + QStringLiteral("p"));

    const Wynik bez = Kadrel({});
    EXPECT_EQ(bez.kod, 1) << "without the switch the folder itself has no photo";
    const Wynik wynik = Kadrel({"--podkatalogi-jako-albumy"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, galeria_ + u'\n');
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("kadrel-cli: Katalog %1 leży 32 poziomy pod katalogiem źródłowym").arg(glebiej)))
        << wynik.bledy.toStdString();
    // The title keeps the folder names as written, while the folder in the gallery is in lower
    // case: Lato/Góry becomes lato/góry/.
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("kadrel-cli: Zapisano album Lato › Góry (1 zdjęcie) w katalogu lato/góry/\n")))
        << wynik.bledy.toStdString();
    EXPECT_TRUE(QFile::exists(galeria_ + QStringLiteral("lato/góry/zdj1.htm")));
    // Lato holds no photo directly, yet it needs an index of its own, as the way from the main
    // page to Góry leads through it.
    EXPECT_TRUE(CzytajBajty(galeria_ + QStringLiteral("index.html")).contains("<A HREF=\"lato/index.html\">"));
}

// Numbers carry the Polish form of their noun, and the gallery's own folder is no album of it.
TEST_F(OpcjeCli, ZaMaloPlikowNaAlbumySlowamiPoPolsku)
{
    // Each folder holds one small photo, so each counts as an album: 300 of them, well above the
    // limit of open files set below.
    for (int i = 0; i < 300; ++i) {
        QDir().mkpath(zrodla_ + QStringLiteral("k%1").arg(i));
        ZapiszTestowy(zrodla_ + QStringLiteral("k%1/a.jpg").arg(i), 8, 8);
    }
    const Wynik wynik = UruchomW(katalog_.path(), {"--cel", cel_, "--podkatalogi-jako-albumy", zrodla_}, katalog_.path(), [] {
        // Both the soft and the hard limit are 64. With a higher hard limit the program could
        // raise the soft one itself and the refusal would not come.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
    EXPECT_EQ(wynik.kod, 1);
    // The two numbers need different forms in Polish: 300 takes "albumów", while 64, ending in 4,
    // takes "pliki".
    EXPECT_TRUE(wynik.bledy.contains(
        QStringLiteral("kadrel-cli: Galeria ma 300 albumów, a system pozwala temu programowi otworzyć najwyżej 64 pliki naraz.\n")))
        << wynik.bledy.toStdString();
}

// Links to the whole disk and to the system's state inside the tree: the run publishes the
// user's folders alone and tells of each link it did not follow.
TEST_F(OpcjeCli, DowiazaniaDoCalegoDyskuIProc)
{
    QDir().mkpath(zrodla_ + QStringLiteral("lato"));
    ZapiszTestowy(zrodla_ + QStringLiteral("lato/l.jpg"), 16, 12);
    // The root folder contains the source folder itself, so following this link would lead back
    // into the tree being walked.
    ASSERT_EQ(::symlink("/", QFile::encodeName(zrodla_ + QStringLiteral("dysk")).constData()), 0);
    ASSERT_EQ(::symlink("/proc", QFile::encodeName(zrodla_ + QStringLiteral("procesy")).constData()), 0);
    const Wynik wynik = Kadrel({"--podkatalogi-jako-albumy"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("kadrel-cli: Pominięto katalog %1dysk/: leży w nim katalog źródłowy").arg(zrodla_)))
        << wynik.bledy.toStdString();
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("kadrel-cli: Pominięto katalog %1procesy/: leży w systemie plików proc").arg(zrodla_)));
    // The filter looks for any name containing "lato", so a second copy of the album under a
    // similar name would fail this check.
    EXPECT_EQ(NazwyWKatalogu(galeria_).filter(QStringLiteral("lato")), QStringList{"lato"});
    EXPECT_FALSE(QFile::exists(galeria_ + QStringLiteral("dysk")));
    EXPECT_FALSE(QFile::exists(galeria_ + QStringLiteral("procesy")));
}

// A tree walked only in part is no gallery: the run is refused with the walk's reason.
TEST_F(OpcjeCli, DrzewoPonadGraniceKatalogow)
{
    // With a photo at the top the refusal cannot come from an empty source; the number of folders
    // is the one reason left.
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), 16, 12);
    // The 10,001 inner folders are spread by hundreds: number 9,999 is k99/p99 and number 10,000
    // is k100/p0. With the 101 outer folders that makes 10,102, above the limit of 10,000.
    for (int i = 0; i < 10'001; ++i)
        ASSERT_TRUE(QDir().mkpath(zrodla_ + QStringLiteral("k%1/p%2").arg(i / 100).arg(i % 100)));
    const Wynik wynik = Kadrel({"--podkatalogi-jako-albumy"});
    EXPECT_EQ(wynik.kod, 1);
    // The thousands are set apart by a no-break space, written as an escape because in the source
    // it would look like an ordinary one.
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("ma więcej niż 10\u00A0000 katalogów: przeszukiwanie przerwano, a galerii z "
                                                    "niego nie można wygenerować.")))
        << wynik.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(cel_));
}

} // namespace kadrel
