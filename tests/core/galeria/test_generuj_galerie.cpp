// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/obrazy_zdjecia.h"
#include "core/galeria/strona_indeksu.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wyglad_testowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <jpeglib.h>
#include <jerror.h>

namespace kadrel {

namespace {

// The tests run GenerujGalerie over real JPEG files in a temporary directory and compare the files
// it leaves behind, the errors it throws and the calls it makes on a recording progress object.
// The first fixture holds the source folder, the target folder, the settings and that recorder,
// and its helpers pass them to the run. A derived fixture begins each test with a finished gallery
// and a record folder, so that re-runs can be checked for what they reuse. Photos have to be
// written before Lista() is called, because it reads the folder at that moment. The recorder is
// never reset, so its counts add up over the runs of one test.
class ZapisPostepu : public PostepGeneracji {
public:
    bool ChcePodgladu() const override { return chcePodgladu; }
    void PokazZdjecie(const QString& sciezka, const ObrazRgb& miniatura) override
    {
        pokazane << QFileInfo(sciezka).fileName();
        // A photo is noted by name even when it comes without a picture, so pokazane and miniatur
        // can differ; the test without previews relies on that.
        if (!miniatura.Pusty())
            ++miniatur;
    }
    void UstawPozycje(int pozycja) override { pozycje.push_back(pozycja); }
    void PrzepuscKomunikaty() override { ++komunikatow; }
    void Zamknij() override { ++zamkniec; }

    bool chcePodgladu = true;
    QStringList pokazane;
    std::vector<int> pozycje;
    int miniatur = 0;
    int komunikatow = 0;
    int zamkniec = 0;
};

class GenerujGalerieTest : public testing::Test {
protected:
    // Creates the source folder but leaves the target missing: several tests check that a refused
    // run has not created cel_. Both paths end in a slash because file names are appended to them
    // directly.
    void SetUp() override
    {
        QDir(katalog_.path()).mkdir(QStringLiteral("zdjecia"));
        zrodla_ = katalog_.path() + QStringLiteral("/zdjecia/");
        cel_ = katalog_.path() + QStringLiteral("/cel/");
    }

    void Zdjecie(const char* nazwa, int szerokosc = 48, int wysokosc = 32, const OpcjeJpeg& opcje = {})
    {
        ZapiszTestowy(zrodla_ + QString::fromUtf8(nazwa), szerokosc, wysokosc, opcje);
    }

    // Reads the folder anew on each call. A test that wants a listed photo to be missing keeps the
    // returned list and deletes the file afterwards.
    ListaPlikow Lista() const { return WczytajListe(zrodla_, QDate::currentDate()); }

    // Passes on the thread count and the record folder and leaves the other options at their
    // defaults. A test that needs a different option, such as the memory budget, fills in its own
    // OpcjeGeneracji and calls GenerujGalerie itself.
    QString Generuj(const ListaPlikow& lista, int watki = 0, const QString& katalogPamieci = {})
    {
        OpcjeGeneracji opcje;
        opcje.watki = watki;
        opcje.katalogPamieci = katalogPamieci;
        return GenerujGalerie(ustawienia_, lista, zrodla_, cel_, postep_, opcje);
    }

    // The gallery folder for the default name. It also holds for names that differ from it in
    // capitals or outer spaces, but a test that sets any other NazwaGalerii cannot use this path.
    QString Galeria() const { return cel_ + QStringLiteral("galeria zdjęć/"); }

    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    UstawieniaGalerii ustawienia_;
    ZapisPostepu postep_;
};

} // namespace

TEST_F(GenerujGalerieTest, TrzyZdjeciaZUstawieniamiDomyslnymi)
{
    Zdjecie("Pierwsze.JPG", 60, 40);
    Zdjecie("drugie.jpg", 40, 60);
    Zdjecie("trzecie.jpg", 30, 30);
    // The run trims the name and lowers its case, so this one still leads to the folder "galeria
    // zdjęć" that Galeria() returns.
    ustawienia_.NazwaGalerii = QStringLiteral("  Galeria zdjęć ");

    EXPECT_EQ(Generuj(Lista()), Galeria());
    // Four files for each of the three photos plus the index make 13. Names of the images are
    // lower-cased, so Pierwsze.JPG gives duzy_pierwsze.jpg and maly_pierwsze.jpg.
    EXPECT_EQ(NazwyWKatalogu(Galeria()),
              (QStringList{"ani1.htm", "ani2.htm", "ani3.htm", "duzy_drugie.jpg", "duzy_pierwsze.jpg", "duzy_trzecie.jpg",
                           "index.html", "maly_drugie.jpg", "maly_pierwsze.jpg", "maly_trzecie.jpg", "zdj1.htm",
                           "zdj2.htm", "zdj3.htm"}));

    // The expected index is put together from the same line builders the library offers, so this
    // checks the order of the parts, the numbering and the bytes written, not the wording of the
    // HTML.
    const WygladStron u = Wyglad(ustawienia_);
    QStringList indeks = LinieNaglowkaIndeksu(u, Indeks(u, 4), QDate::currentDate());
    for (const auto& [n, nazwa] : {std::pair{1, "drugie.jpg"}, {2, "pierwsze.jpg"}, {3, "trzecie.jpg"}})
        indeks << LinieMiniatury(u, Indeks(u, 4), {.n = n, .nazwa = QString::fromLatin1(nazwa)}, KomorkaZdjecia(n, 3));
    indeks << LinieZakonczeniaIndeksu(u, Indeks(u, 4), 3);
    EXPECT_EQ(CzytajBajty(Galeria() + QStringLiteral("index.html")), BajtyLinii(indeks));

    // Small photos are enlarged to the box: 60x40 becomes 100 wide and 40 * 100 / 60 = 66.67 high,
    // rounded to 67. The 30x30 photo grows to 390x390, limited by the shorter side of 520x390.
    const ObrazRgb maly = DekodujPlik(Galeria() + QStringLiteral("maly_pierwsze.jpg"));
    EXPECT_EQ(std::pair(maly.szerokosc, maly.wysokosc), std::pair(100, 67)) << "a 3:2 photo keeps its shape";
    const ObrazRgb duzy = DekodujPlik(Galeria() + QStringLiteral("duzy_trzecie.jpg"));
    EXPECT_EQ(std::pair(duzy.szerokosc, duzy.wysokosc), std::pair(390, 390)) << "a square photo stays square in the turned box";

    // Progress gets the name as it stands on disk, capitals included, in an order that ignores
    // case. Positions count from 0.
    EXPECT_EQ(postep_.pokazane, (QStringList{"drugie.jpg", "Pierwsze.JPG", "trzecie.jpg"}));
    EXPECT_EQ(postep_.pozycje, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(postep_.miniatur, 3);
    EXPECT_EQ(postep_.zamkniec, 1);
}

// Pages are numbered by the photos written, not by list entries: with b.jpg gone, c.jpg moves from
// place 3 to 2 and has to keep its own description.
TEST_F(GenerujGalerieTest, ZniknieteZdjecieNieZostawiaDziurWNumeracji)
{
    Zdjecie("a.jpg");
    Zdjecie("b.jpg");
    Zdjecie("c.jpg");
    ZapiszBajty(zrodla_ + QStringLiteral("opisy.txt"), "a.jpg#Opis A\r\nb.jpg#Opis B\r\nc.jpg#Opis C\r\n");
    ustawienia_.PokazOpisZdjecia = true;
    // The list is taken while b.jpg still exists; after the removal it would hold two photos and
    // the gap would never arise.
    const ListaPlikow lista = Lista();
    QFile::remove(zrodla_ + QStringLiteral("b.jpg"));

    Generuj(lista);
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("zdj3.htm")));
    const QString druga = QString::fromLatin1(CzytajBajty(Galeria() + QStringLiteral("zdj2.htm")));
    EXPECT_TRUE(druga.contains(QStringLiteral("duzy_c.jpg")));
    EXPECT_TRUE(druga.contains(QStringLiteral(">2 z 2<")));
    EXPECT_TRUE(druga.contains(QStringLiteral(">Opis C<"))) << "each page takes its own photo's description";
    // The forward link of the last page points to the page itself. The arrow is given as the
    // single byte 0xBB, since the pages are not UTF-8, where that character takes two bytes.
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj2.htm")).contains("\"zdj2.htm\" CLASS=\"odnosnik\">\xBB"))
        << "the last page is the second";
    const QByteArray indeks = CzytajBajty(Galeria() + QStringLiteral("index.html"));
    // Two photos and two empty cells fill a row of four. Had the missing photo been counted, one
    // filler would be left.
    EXPECT_EQ(indeks.count(R"(<TD ALIGN="center" WIDTH="115"></TD>)"), 2) << "fillers count the written photos";
    // Position 1 belongs to the missing photo and is skipped, so the gauge goes from 0 straight to
    // 2.
    EXPECT_EQ(postep_.pozycje, (std::vector<int>{0, 2})) << "the gauge still counts list positions";
}

TEST_F(GenerujGalerieTest, ZdjecieZnalezioneBezWzgleduNaWielkoscLiter)
{
    Zdjecie("Lato.JPG");
    ListaPlikow lista;
    // The entry is made by hand with a lower-case name and an empty last field, so the run has
    // nothing but "lato.jpg" by which to find Lato.JPG on a case-sensitive file system.
    lista.Pozycje.append({QStringLiteral(" 1"), QStringLiteral("lato.jpg"), QString(), QString()});
    Generuj(lista);
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("maly_lato.jpg")));
}

TEST_F(GenerujGalerieTest, DrugiPrzebiegPrzepisujeStronyIZostawiaStare)
{
    Zdjecie("a.jpg");
    Zdjecie("b.jpg");
    Zdjecie("c.jpg");
    Generuj(Lista());
    const QByteArray pierwszyIndeks = CzytajBajty(Galeria() + QStringLiteral("index.html"));
    // A read-only index from the first run must not stop the second one from replacing it.
    UstawTylkoDoOdczytu(Galeria() + QStringLiteral("index.html"));
    QFile::remove(zrodla_ + QStringLiteral("c.jpg"));

    Generuj(Lista());
    const QByteArray drugiIndeks = CzytajBajty(Galeria() + QStringLiteral("index.html"));
    EXPECT_NE(drugiIndeks, pierwszyIndeks);
    EXPECT_EQ(drugiIndeks.count("<HTML>"), 1) << "rewritten, not appended to";
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj2.htm")).contains(">2 z 2<"));
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("zdj3.htm"))) << "pages of removed photos stay";
}

// Unlike the images, the background keeps the capitals of its file name, both in the copied file
// and in the BACKGROUND attribute; the two must agree or the pages lose their background on a
// case-sensitive server.
TEST_F(GenerujGalerieTest, TloKopiowaneZWielkosciaLiter)
{
    Zdjecie("a.jpg");
    ZapiszBajty(katalog_.filePath(QStringLiteral("Niebo.GIF")), "GIF89a");
    ustawienia_.TloStrony = katalog_.filePath(QStringLiteral("Niebo.GIF"));
    Generuj(Lista());
    EXPECT_EQ(CzytajBajty(Galeria() + QStringLiteral("Niebo.GIF")), QByteArray("GIF89a"));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj1.htm")).contains(R"(BACKGROUND="Niebo.GIF")"));

    // A background file that does not exist is no error: nothing is copied, the run finishes and
    // the pages still name it.
    ustawienia_.TloStrony = katalog_.filePath(QStringLiteral("brak.jpg"));
    Generuj(Lista());
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("brak.jpg")));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("ani1.htm")).contains(R"(BACKGROUND="brak.jpg")"));
}

TEST_F(GenerujGalerieTest, NazwaGaleriiPozaKatalogiemDocelowymJestOdrzucona)
{
    Zdjecie("a.jpg");
    // Each name would lead outside the target folder, deeper than one level, or to the target
    // itself. The last one becomes \"..\" only once its spaces are trimmed, so the check has to
    // look at the trimmed name.
    for (const char* nazwa : {"../poza", "a/b", ".", " .. "}) {
        SCOPED_TRACE(nazwa);
        ustawienia_.NazwaGalerii = QString::fromLatin1(nazwa);
        EXPECT_THROW(Generuj(Lista()), Blad);
        // The refusal comes before the target folder is created, so not even an empty cel_
        // remains.
        EXPECT_FALSE(QFile::exists(cel_));
        EXPECT_FALSE(QFile::exists(katalog_.filePath(QStringLiteral("poza"))));
    }
}

TEST_F(GenerujGalerieTest, BrakRodzicaKataloguDocelowego)
{
    Zdjecie("a.jpg");
    // The run creates a missing target folder when its parent exists, as in the other tests. Here
    // the parent is missing too, and the run must report the target path instead of building the
    // whole chain.
    cel_ = katalog_.path() + QStringLiteral("/nie/ma/");
    try {
        Generuj(Lista());
        FAIL() << "no error";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(cel_)) << blad.Komunikat().toStdString();
    }
    EXPECT_FALSE(QFile::exists(katalog_.filePath(QStringLiteral("nie"))));
    // Zamknij is not called on a run that fails like this one; the successful run in the first
    // test calls it once.
    EXPECT_EQ(postep_.zamkniec, 0);
}

// The photo whose page cannot be written is left out of what stays a whole gallery.
TEST_F(GenerujGalerieTest, StronaKtorejNieMoznaZapisacKonczyPrzebieg)
{
    Zdjecie("a.jpg");
    Zdjecie("b.jpg");
    // A directory that bears the page's name makes writing zdj2.htm fail while everything for
    // a.jpg can still be written.
    QDir().mkpath(Galeria() + QStringLiteral("zdj2.htm"));
    try {
        Generuj(Lista());
        ADD_FAILURE() << "no error";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("Galeria %1 jest cała, ale ma 1 z 2 zdjęć").arg(Galeria())))
            << blad.Komunikat().toStdString();
    }
    // The index is finished in spite of the error, closing tag included, and does not link to the
    // page that could not be written. Temporary files must not stay behind either.
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("index.html")).endsWith("</HTML>\r\n"));
    EXPECT_FALSE(CzytajBajty(Galeria() + QStringLiteral("index.html")).contains("zdj2.htm"));
    EXPECT_EQ(NazwyWKatalogu(Galeria()).filter(QStringLiteral(".tmp")), QStringList());
}

// With several workers, photos after the bad one may already be decoded when the error comes up.
// None of their files may stay: the result must equal that of a run that stops at z03.jpg.
TEST_F(GenerujGalerieTest, ZleZdjecieZostawiaToCoPrzebiegSekwencyjny)
{
    const char* nazwy[] = {"z01.jpg", "z02.jpg", "z03.jpg", "z04.jpg", "z05.jpg", "z06.jpg", "z07.jpg", "z08.jpg"};
    for (const char* nazwa : nazwy)
        Zdjecie(nazwa, 64, 40);
    // Overwrites the third of eight good photos, which leaves two to be written before the error
    // and five after it.
    ZapiszBajty(zrodla_ + QStringLiteral("z03.jpg"), "to nie jest JPEG");
    const ListaPlikow lista = Lista();

    // One worker, eight, and a re-run of a gallery whose record the failed run left behind.
    const QString pamiec = katalog_.filePath(QStringLiteral("pamiec"));
    const struct {
        int watki;
        QString katalogPamieci;
        int przebiegi;
    } warianty[] = {{1, {}, 1}, {8, {}, 1}, {8, pamiec, 2}};
    QMap<QString, QByteArray> galerie[3];
    for (int w = 0; w < 3; ++w) {
        // Each variant starts from an empty gallery, but the inner loop does not clear it, so the
        // second pass of the third variant meets both the gallery and the record of the first.
        QDir(Galeria()).removeRecursively();
        // An older gallery of the same name: the failing photo's old large image stays, as it
        // would after a one-photo-at-a-time run, while its thumbnail is gone.
        QDir().mkpath(Galeria());
        ZapiszBajty(Galeria() + QStringLiteral("maly_z03.jpg"), "stary");
        ZapiszBajty(Galeria() + QStringLiteral("duzy_z03.jpg"), "stary");
        for (int przebieg = 0; przebieg < warianty[w].przebiegi; ++przebieg) {
            try {
                Generuj(lista, warianty[w].watki, warianty[w].katalogPamieci);
                ADD_FAILURE() << "no error";
            } catch (const Blad& blad) {
                // The error number comes from the jerror.h constant, so the expected text follows
                // the JPEG library in use. The whole message is compared: the cause, the file, the
                // state of the gallery and the advice.
                EXPECT_EQ(blad.Komunikat(),
                          QStringLiteral("JPEG error #%1: to nie jest plik JPEG (%2z03.jpg)\n\nGaleria %3 jest cała, ale ma 2 z 8 "
                                         "zdjęć: te zapisane przed błędem. Usuń przyczynę błędu i wygeneruj galerię ponownie.")
                              .arg(JERR_NO_SOI)
                              .arg(zrodla_, Galeria()));
            }
        }
        galerie[w] = ZawartoscKatalogu(Galeria());
    }
    // Two whole photos of four files each, the index and the old duzy_z03.jpg make ten files. The
    // old maly_z03.jpg is gone, and nothing of z04 to z08 appears.
    EXPECT_EQ(galerie[0].keys(), (QStringList{"ani1.htm", "ani2.htm", "duzy_z01.jpg", "duzy_z02.jpg", "duzy_z03.jpg",
                                              "index.html", "maly_z01.jpg", "maly_z02.jpg", "zdj1.htm", "zdj2.htm"}));
    EXPECT_EQ(galerie[0], galerie[1]) << "one worker and eight leave the same files";
    EXPECT_EQ(galerie[0], galerie[2]) << "and so does a re-run";
    EXPECT_TRUE(galerie[0].value(QStringLiteral("index.html")).endsWith("</HTML>\r\n")) << "a whole index of what was written";
}

// A re-run into a whole gallery meets a photo it cannot read: what it leaves is the gallery of
// the photos before that one, byte for byte, not pages that count photos to come.
TEST_F(GenerujGalerieTest, NieudanyPrzebiegZostawiaCalaGalerieTegoCoZapisal)
{
    // Shown numbers put the photo count into the pages, so a page written for a longer list would
    // differ from the reference below.
    ustawienia_.PokazNumerZdjecia = true;
    for (const char* nazwa : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        Zdjecie(nazwa);
    Generuj(Lista());
    // bb.jpg sorts between b.jpg and c.jpg, so the second run writes a and b and then fails. The
    // added e.jpg changes the list length as well, so pages kept from the first run or counted for
    // the full list would show.
    ZapiszBajty(zrodla_ + QStringLiteral("bb.jpg"), "to nie jest JPEG");
    Zdjecie("e.jpg");
    EXPECT_THROW(Generuj(Lista()), Blad);

    const QString wzorZrodla = katalog_.path() + QStringLiteral("/wzór/");
    QDir().mkpath(wzorZrodla);
    for (const char* nazwa : {"a.jpg", "b.jpg"})
        QFile::copy(zrodla_ + QString::fromLatin1(nazwa), wzorZrodla + QString::fromLatin1(nazwa));
    const QString wzorCel = katalog_.path() + QStringLiteral("/wzór cel/");
    // The reference is a gallery made from copies of a.jpg and b.jpg alone, in folders of its own,
    // so the two runs cannot touch each other's files.
    GenerujGalerie(ustawienia_, WczytajListe(wzorZrodla, QDate::currentDate()), wzorZrodla, wzorCel, postep_);
    const QString wzor = wzorCel + QStringLiteral("galeria zdjęć/");
    for (const char* strona : {"index.html", "zdj1.htm", "zdj2.htm", "ani1.htm", "ani2.htm"}) {
        SCOPED_TRACE(strona);
        EXPECT_EQ(CzytajBajty(Galeria() + QString::fromLatin1(strona)), CzytajBajty(wzor + QString::fromLatin1(strona)));
    }
}

TEST_F(GenerujGalerieTest, JedenWatekIWieleDajaTeSameBajty)
{
    for (int i = 1; i <= 12; ++i) {
        const std::string nazwa = "foto" + std::to_string(i) + ".jpg";
        // Size, progressive coding and orientation vary with i, so photos take different times and
        // paths through the decoder. Photo 1 is 47x41, photo 12 is 124x52, every third is
        // progressive, and orientation runs from 1 to 8 and then 0 at i = 9.
        Zdjecie(nazwa.c_str(), 40 + i * 7, 30 + (i % 5) * 11, {.progresywny = i % 3 == 0, .orientacja = i % 9});
    }
    ustawienia_.PokazOpisZdjecia = true;
    ustawienia_.WielkoscObrazu = QStringLiteral("160x120");
    Generuj(Lista(), 1);
    const QMap<QString, QByteArray> jeden = ZawartoscKatalogu(Galeria());
    QDir(Galeria()).removeRecursively();
    Generuj(Lista(), 6);
    // Four files for each of 12 photos and one index: 49.
    EXPECT_EQ(jeden.size(), 12 * 4 + 1);
    EXPECT_EQ(ZawartoscKatalogu(Galeria()), jeden);

    const QString pamiec = katalog_.filePath(QStringLiteral("pamiec"));
    // The gallery is cleared once, before the first run with a record. The second run finds both
    // the record and the images, and must still leave the same bytes as a single thread without a
    // record.
    QDir(Galeria()).removeRecursively();
    Generuj(Lista(), 6, pamiec);
    Generuj(Lista(), 6, pamiec);
    EXPECT_EQ(ZawartoscKatalogu(Galeria()), jeden) << "a re-run writes the same gallery";
}

// Begins each test with a gallery that has a record. SetUp first makes one without a record and
// keeps its contents in pelny_ as the reference, then clears it and generates again with pamiec_.
// The recorder has therefore counted two runs already, and the tests compare differences instead
// of totals.
class PonownyPrzebieg : public GenerujGalerieTest {
protected:
    void SetUp() override
    {
        GenerujGalerieTest::SetUp();
        pamiec_ = katalog_.filePath(QStringLiteral("pamiec"));
        for (const char* nazwa : {"a.jpg", "b.jpg", "c.jpg"})
            Zdjecie(nazwa, 96, 64, {.progresywny = nazwa[0] == 'b'});
        Generuj(Lista(), 2);
        pelny_ = ZawartoscKatalogu(Galeria());
        QDir(Galeria()).removeRecursively();
        Generuj(Lista(), 2, pamiec_);
    }

    // Rewrites a source with other bytes of the same length and the same modification time:
    // a run that decodes it again cannot tell the difference from its record.
    void PodmienZachowujacStan(const char* nazwa, const QByteArray& dane)
    {
        const QByteArray sciezka = QFile::encodeName(zrodla_ + QString::fromLatin1(nazwa));
        struct stat przed {};
        ASSERT_EQ(::stat(sciezka.constData(), &przed), 0);
        // Data shorter than the old file is padded with x, longer data is cut, so the length
        // always matches. A JPEG decoder stops at the end marker and ignores the padding.
        ZapiszBajty(QFile::decodeName(sciezka), dane.leftJustified(przed.st_size, 'x', true));
        // Taken from the stat made before the write, to the nanosecond. Only access and
        // modification times can be set back; the system's change time still moves. A failed
        // ASSERT here leaves this helper but not the calling test.
        const timespec czasy[2] = {przed.st_atim, przed.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, sciezka.constData(), czasy, 0), 0);
    }

    // The inode of every file: an image put in place anew gets another one.
    static QMap<QString, ino_t> Wezly(const QString& katalog)
    {
        QMap<QString, ino_t> wezly;
        for (const QString& nazwa : NazwyWKatalogu(katalog)) {
            struct stat info {};
            if (::stat(QFile::encodeName(katalog + nazwa).constData(), &info) == 0)
                wezly.insert(nazwa, info.st_ino);
        }
        return wezly;
    }

    QString pamiec_;
    QMap<QString, QByteArray> pelny_;
};

TEST_F(PonownyPrzebieg, NiezmienioneZdjeciaNieSaDekodowanePonownie)
{
    EXPECT_EQ(ZawartoscKatalogu(Galeria()), pelny_);
    const QMap<QString, ino_t> wezlyPrzed = Wezly(Galeria());
    // New descriptions change the pages but no image, so the run has to rewrite the former and
    // leave the latter in place.
    ZapiszBajty(zrodla_ + QStringLiteral("opisy.txt"), "a.jpg#Nowy opis\r\n");
    ustawienia_.PokazOpisZdjecia = true;

    const int miniaturPrzed = postep_.miniatur;
    ASSERT_NO_THROW(Generuj(Lista(), 2, pamiec_));
    const QMap<QString, ino_t> wezlyPo = Wezly(Galeria());
    // Equal bytes would not show whether an image was made again, since a new encode gives the
    // same result. An unchanged inode does, because a new image is put in place as a new file.
    for (const QString& nazwa : wezlyPrzed.keys()) {
        if (nazwa.startsWith(QLatin1String("maly_")) || nazwa.startsWith(QLatin1String("duzy_"))) {
            EXPECT_EQ(wezlyPo.value(nazwa), wezlyPrzed.value(nazwa)) << nazwa.toStdString() << " was made again";
        }
    }
    const QMap<QString, QByteArray> ponowny = ZawartoscKatalogu(Galeria());
    EXPECT_TRUE(ponowny.value(QStringLiteral("zdj1.htm")).contains(">Nowy opis<")) << "pages are always rewritten";
    for (const QString& nazwa : pelny_.keys()) {
        if (nazwa.startsWith(QLatin1String("maly_")) || nazwa.startsWith(QLatin1String("duzy_"))) {
            EXPECT_EQ(ponowny.value(nazwa), pelny_.value(nazwa)) << nazwa.toStdString();
        }
    }
    EXPECT_EQ(postep_.miniatur - miniaturPrzed, 3) << "the progress still shows each photo's thumbnail";
    EXPECT_EQ(NazwyWKatalogu(Galeria()), pelny_.keys()) << "the record lives outside the gallery";
}

// A caller that shows no pictures (the terminal) is handed none, on a first run or a re-run.
TEST_F(PonownyPrzebieg, BezPodgladuNieMaMiniatur)
{
    postep_.chcePodgladu = false;
    const int miniaturPrzed = postep_.miniatur;
    const int pokazanychPrzed = static_cast<int>(postep_.pokazane.size());
    ASSERT_NO_THROW(Generuj(Lista(), 2, pamiec_));
    // The first run finds the gallery intact and can reuse its images; now the images are gone but
    // the record remains, so they have to be made again. Two runs of three photos give the six
    // announcements below.
    QDir(Galeria()).removeRecursively();
    ASSERT_NO_THROW(Generuj(Lista(), 2, pamiec_));
    EXPECT_EQ(postep_.pokazane.size() - pokazanychPrzed, 6) << "every photo is still announced";
    EXPECT_EQ(postep_.miniatur, miniaturPrzed);
    EXPECT_EQ(ZawartoscKatalogu(Galeria()), pelny_);
}

TEST_F(PonownyPrzebieg, ZmienioneWejscieLubWyjscieJestRobioneOdNowa)
{
    // Damages one output and edits one input. The record alone must not vouch for maly_a.jpg: the
    // run has to notice the foreign contents and restore the image.
    ZapiszBajty(Galeria() + QStringLiteral("maly_a.jpg"), "cudzy plik");
    ZapiszTestowy(zrodla_ + QStringLiteral("c.jpg"), 72, 96);
    Generuj(Lista(), 2, pamiec_);
    EXPECT_EQ(CzytajBajty(Galeria() + QStringLiteral("maly_a.jpg")), pelny_.value(QStringLiteral("maly_a.jpg")));
    // c.jpg was 96x64 and gave an image 520 wide. The new 72x96 is upright, so it is fitted into
    // 390x520 and its width of 390 shows that it was decoded again.
    EXPECT_EQ(DekodujPlik(Galeria() + QStringLiteral("duzy_c.jpg")).szerokosc, 390) << "the edited photo is upright now";

    ustawienia_.WielkoscMiniatur = QStringLiteral("144x108");
    PodmienZachowujacStan("b.jpg", "to nie jest JPEG");
    EXPECT_THROW(Generuj(Lista(), 2, pamiec_), Blad) << "a new box needs a new decode";
}

// The images are still in the gallery, but without the record they are not trusted: b.jpg is
// decoded again, and its contents are no longer a JPEG.
TEST_F(PonownyPrzebieg, UsunietyRekordToPelnyPrzebieg)
{
    QDir(pamiec_).removeRecursively();
    PodmienZachowujacStan("b.jpg", "to nie jest JPEG");
    EXPECT_THROW(Generuj(Lista(), 2, pamiec_), Blad);
}

TEST_F(GenerujGalerieTest, BudzetMniejszyNizJednoZdjecieNieZatrzymujePrzebiegu)
{
    for (const char* nazwa : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        Zdjecie(nazwa, 64, 48, {.progresywny = true});
    OpcjeGeneracji opcje;
    // Four workers compete for a budget that cannot hold even one photo with its decoder. If each
    // waited for enough room the run would hang, so it has to let a photo through regardless.
    opcje.watki = 4;
    // Room for the output images of one photo, none for its decoder.
    opcje.budzetPamieci = PamiecWyjscia({100, 75}) + PamiecWyjscia({520, 390});
    GenerujGalerie(ustawienia_, Lista(), zrodla_, cel_, postep_, opcje);
    EXPECT_EQ(NazwyWKatalogu(Galeria()).filter(QStringLiteral("duzy_")).size(), 4);
}

TEST_F(GenerujGalerieTest, GaleriaWKataloguZrodlowymJestOdrzucona)
{
    Zdjecie("a.jpg");
    // This source photo has the very name that the thumbnail of a.jpg would get, so writing the
    // gallery here would destroy it.
    Zdjecie("maly_a.jpg", 20, 20);
    QDir(katalog_.path()).mkdir(QStringLiteral("inny"));
    QFile::link(zrodla_, katalog_.filePath(QStringLiteral("inny/skrot")));
    const QMap<QString, QByteArray> przed = ZawartoscKatalogu(zrodla_);
    const struct {
        QString cel;
        const char* nazwa;
    } przypadki[] = {
        {katalog_.path() + u'/', "zdjecia"},
        {katalog_.path() + QStringLiteral("/inny/"), " Skrot "},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        cel_ = p.cel;
        ustawienia_.NazwaGalerii = QString::fromLatin1(p.nazwa);
        try {
            Generuj(Lista());
            ADD_FAILURE() << "the run wrote into the source folder";
        } catch (const Blad& blad) {
            EXPECT_TRUE(blad.Komunikat().contains(zrodla_)) << blad.Komunikat().toStdString();
            EXPECT_TRUE(blad.Komunikat().contains(KatalogGalerii(Wyglad(ustawienia_), cel_)));
        }
        EXPECT_EQ(ZawartoscKatalogu(zrodla_), przed) << "nothing of the source changes";
    }
}

TEST_F(GenerujGalerieTest, TloZKataloguGaleriiZostaje)
{
    Zdjecie("a.jpg");
    ZapiszBajty(katalog_.filePath(QStringLiteral("Niebo.GIF")), "GIF89a");
    ustawienia_.TloStrony = katalog_.filePath(QStringLiteral("Niebo.GIF"));
    Generuj(Lista());

    // Now the background is the copy inside the gallery, so source and destination are one file.
    // Removing or truncating the destination before copying would lose it.
    ustawienia_.TloStrony = Galeria() + QStringLiteral("Niebo.GIF");
    Generuj(Lista());
    EXPECT_EQ(CzytajBajty(Galeria() + QStringLiteral("Niebo.GIF")), QByteArray("GIF89a"));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("index.html")).contains(R"(BACKGROUND="Niebo.GIF")"));
}

TEST_F(GenerujGalerieTest, TloTylkoDoOdczytuWGaleriiJestZastepowane)
{
    Zdjecie("a.jpg");
    QDir().mkpath(Galeria());
    ZapiszBajty(Galeria() + QStringLiteral("niebo.gif"), "stare");
    // The old background is read-only, and the run must still put the new contents under the same
    // name.
    UstawTylkoDoOdczytu(Galeria() + QStringLiteral("niebo.gif"));
    ZapiszBajty(katalog_.filePath(QStringLiteral("niebo.gif")), "nowe");
    ustawienia_.TloStrony = katalog_.filePath(QStringLiteral("niebo.gif"));
    Generuj(Lista());
    EXPECT_EQ(CzytajBajty(Galeria() + QStringLiteral("niebo.gif")), QByteArray("nowe"));
}

TEST_F(GenerujGalerieTest, DwaZdjeciaOJednejNazwieWGaleriiSaOdrzucone)
{
    const struct {
        const char* pierwsze;
        const char* drugie;
    } przypadki[] = {{"A.jpg", "a.jpg"}, {" b.jpg", "b.jpg"}, {"Żaba.JPG", "żaba.jpg"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pierwsze);
        // A fresh directory for each pair, so that photos of an earlier case do not add to the
        // list or cause the clash.
        QTemporaryDir katalog;
        zrodla_ = katalog.path() + QStringLiteral("/zdjecia/");
        cel_ = katalog.path() + QStringLiteral("/cel/");
        QDir().mkpath(zrodla_);
        Zdjecie(p.pierwsze, 48, 32);
        Zdjecie(p.drugie, 32, 48);
        const ListaPlikow lista = Lista();
        // The list itself keeps both photos; it is the run that has to refuse them.
        ASSERT_EQ(lista.LiczbaZdjec(), 2);
        try {
            Generuj(lista);
            ADD_FAILURE() << "one photo would have vanished";
        } catch (const Blad& blad) {
            EXPECT_TRUE(blad.Komunikat().contains(QString::fromUtf8(p.pierwsze))) << blad.Komunikat().toStdString();
            EXPECT_TRUE(blad.Komunikat().contains(QString::fromUtf8(p.drugie)));
            // The same words in the window and in kadrel-cli, which has no list to refresh.
            EXPECT_TRUE(blad.Komunikat().endsWith(QStringLiteral("”. Zmień nazwę jednego z nich.")))
                << blad.Komunikat().toStdString();
        }
        EXPECT_FALSE(QFile::exists(cel_)) << "refused before anything is written";
    }
}

// File names on disk keep their special characters, while in the pages they are escaped. A raw
// quote would end the SRC attribute and turn the rest of the name into an attribute of its own.
TEST_F(GenerujGalerieTest, NazwyZeZnakamiSpecjalnymiDajaPlikiIStronyBezSkryptu)
{
    Zdjecie(R"(x" onerror="alert(1).jpg)");
    Zdjecie("a#b?c%d&e.jpg");
    Generuj(Lista());
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral(R"(maly_x" onerror="alert(1).jpg)")));
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("duzy_a#b?c%d&e.jpg")));
    for (const char* strona : {"index.html", "zdj1.htm", "zdj2.htm", "ani1.htm", "ani2.htm"}) {
        SCOPED_TRACE(strona);
        const QByteArray bajty = CzytajBajty(Galeria() + QString::fromLatin1(strona));
        EXPECT_FALSE(bajty.contains(R"(" onerror=")"));
        EXPECT_FALSE(bajty.contains("a#b?c%d&e"));
    }
    // Percent-encoding turns # into %23, ? into %3F and % into %25, so the browser does not read
    // them as a fragment, a query or an escape; & becomes &amp; for the HTML.
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("index.html")).contains(R"(SRC="maly_a%23b%3Fc%25d&amp;e.jpg")"));
}

TEST_F(GenerujGalerieTest, WpisyKtoreNieSaZdjeciamiSaPomijane)
{
    Zdjecie("a.jpg");
    Zdjecie("b.jpg");
    QFile::link(zrodla_ + QStringLiteral("usuniete.jpg"), zrodla_ + QStringLiteral("wiszace.jpg"));
    // Opening a FIFO for reading blocks until someone writes to it, so a run that tried to decode
    // this entry would never end.
    UtworzFifo(zrodla_ + QStringLiteral("kolejka.jpg"));
    ListaPlikow lista = Lista();
    // Added by hand as the third entry, so that the run itself meets the FIFO whatever the folder
    // listing does with it.
    lista.Pozycje.append({QStringLiteral(" 3"), QStringLiteral("kolejka.jpg"), QString(), QStringLiteral("kolejka.jpg")});
    // b.jpg is listed as a real photo and only then becomes a link to nothing, which leaves a.jpg
    // as the one photo to write.
    QFile::remove(zrodla_ + QStringLiteral("b.jpg"));
    QFile::link(zrodla_ + QStringLiteral("usuniete.jpg"), zrodla_ + QStringLiteral("b.jpg"));

    Generuj(lista);
    EXPECT_EQ(NazwyWKatalogu(Galeria()).filter(QStringLiteral(".htm")),
              (QStringList{"ani1.htm", "index.html", "zdj1.htm"}))
        << "a dangling symlink is a missing photo, a FIFO is no photo";
}

TEST_F(PonownyPrzebieg, ZdjeciePodmienioneZPrzywroconymCzasemJestRobioneOdNowa)
{
    // Edited in place, then given back its size and modification time, as touch -r does.
    ObrazRgb pionowy{72, 96, std::vector<std::uint8_t>(72 * 96 * 3, 90)};
    // The record's size and modification time still match, so the run has to notice the edit by
    // something else. The old b.jpg was 96x64; the new one is 72x96 and scales to 72 * 520 / 96 =
    // 390 by 520.
    PodmienZachowujacStan("b.jpg", KodujTestowy(pionowy));
    Generuj(Lista(), 2, pamiec_);
    const ObrazRgb duzy = DekodujPlik(Galeria() + QStringLiteral("duzy_b.jpg"));
    EXPECT_EQ(std::pair(duzy.szerokosc, duzy.wysokosc), std::pair(390, 520));
}

} // namespace kadrel
