// SPDX-License-Identifier: MIT
#include "core/galeria/galeria_na_dysku.h"
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/blad.h"
#include "core/platforma/sciezki.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "oczekiwana_glowa.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kadrel {

namespace {

// "24 grudnia 2026": the date line of a page written today.
QString DzisiejszaData()
{
    // The months stand in the genitive, as a Polish date needs. QDate counts months from 1, so
    // December is entry 11.
    static const char* const miesiace[] = {"stycznia", "lutego",   "marca",    "kwietnia", "maja",        "czerwca",
                                           "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};
    const QDate dzis = QDate::currentDate();
    return QStringLiteral("%1 %2 %3").arg(dzis.day()).arg(QString::fromUtf8(miesiace[dzis.month() - 1])).arg(dzis.year());
}

// Entry 1 of the shared head is the date line, which OczekiwanaGlowa fixes in 2009. A refresh line
// is inserted further down, so the index is right for slideshow pages as well.
QStringList Glowa(const QString& odswiezanie = {})
{
    QStringList linie = OczekiwanaGlowa(QStringLiteral("Galeria zdjęć"), odswiezanie);
    linie[1] = QStringLiteral("<!-- Data wykonania strony: %1r. -->").arg(DzisiejszaData());
    return linie;
}

// The indent is passed in because slideshow pages set this block six spaces deep and the index and
// photo pages four. The empty last entry is the blank line that follows the block on the page.
QStringList BlokSciezki(const QString& wciecie, const QString& linki)
{
    return {wciecie + QStringLiteral("<!-- Album -->"),
            wciecie + QStringLiteral(R"(<P ALIGN="center"><FONT FACE="Verdana" SIZE="4">)") + linki
                + QStringLiteral("</FONT></P>"),
            QString()};
}

// The address goes in as given, so the caller encodes it. Both texts are put in by one arg call,
// which does not look for place markers in what it inserts: a name such as a#b%c or an address
// with %23 comes through unchanged.
QString Link(const QString& cel, const QString& tekst)
{
    return QStringLiteral(R"(<A HREF="%1" CLASS="odnosnik">%2</A>)").arg(cel, tekst);
}

// The index up to its first table row; linki: the path line's links, none on the gallery's own.
QStringList GlowaIndeksu(const QString& linki, bool pokaz)
{
    QStringList linie = Glowa() + QStringList{
        QString(),
        QStringLiteral("  <!-- Kadrel -->"),
        QStringLiteral("  <CENTER>"),
        QString(),
        QStringLiteral("    <!-- Nazwa -->"),
        QStringLiteral("    <BR><BR>"),
        QStringLiteral(R"(    <DIV ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        QStringLiteral("    </DIV>"),
        QString(),
    };
    // The gallery's own index has nothing above it, so it gets no path block at all, not an empty
    // one.
    if (!linki.isEmpty())
        linie << BlokSciezki(QStringLiteral("    "), linki);
    linie << QStringLiteral("    <!-- Galeria -->")
          << QStringLiteral("    <BR><BR>")
          << QStringLiteral(R"(    <TABLE BORDER="0" WIDTH="460">)")
          << QStringLiteral("    <TR><TD>")
          << QStringLiteral(R"(        <P ALIGN="right"><FONT FACE="Verdana" SIZE="4">)");
    // An album that holds only sub-albums has no photos of its own to show, so the link is left
    // out while the table around it stays.
    if (pokaz)
        linie << QStringLiteral(R"(          <A HREF="ani1.htm" CLASS="odnosnik">Uruchom pokaz</A>)");
    linie << QStringLiteral("      </FONT></TD></TR>")
          << QStringLiteral("    </TABLE>")
          << QString()
          << QStringLiteral(R"(    <TABLE BORDER="1" STYLE="border-collapse: collapse" BORDERCOLOR="#FFFFFF">)")
          << QStringLiteral(R"(        <TR HEIGHT="115">)");
    return linie;
}

// The four texts must go in with one arg call. An encoded address such as a%23b%25c holds %23 and
// %25, which a second, chained arg would take for place markers and fill.
QString KomorkaAlbumuWIndeksie(const QString& adres, const QString& okladka, const QString& nazwa, const QString& liczba)
{
    return QStringLiteral(R"(          <TD ALIGN="center" WIDTH="115"><A HREF="%1/index.html"><IMG SRC="%2" ALT="%3" BORDER="0"></A>)"
                          R"(<BR><FONT FACE="Verdana" SIZE="3"><A HREF="%1/index.html" CLASS="odnosnik">%3</A><BR>%4</FONT></TD>)")
        .arg(adres, okladka, nazwa, liczba);
}

QString KomorkaZdjecia(int n, const QString& nazwa)
{
    return QStringLiteral(R"(          <TD ALIGN="center" WIDTH="115"><A HREF="zdj%1.htm"><IMG SRC="maly_%2" ALT="maly_%2" BORDER="0"></A></TD>)")
        .arg(n)
        .arg(nazwa);
}

// A row has four cells, and the caller says how many are left over: two albums and one photo leave
// 1, two albums leave 2, a single photo leaves 3.
QStringList OgonIndeksu(int pustych)
{
    QStringList linie;
    for (int i = 0; i < pustych; ++i)
        linie << QStringLiteral(R"(          <TD ALIGN="center" WIDTH="115"></TD>)");
    return linie << QStringLiteral("        </TR>") << QStringLiteral("    </TABLE>") << QStringLiteral("  </CENTER>")
                 << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
}

// The path line of pages in 2024/tatry/, shared by its index, photo and slideshow pages because
// they lie in the same folder. The gallery is two levels up and 2024 one; the album itself is
// plain text.
const QString kSciezkaTatr = Link(QStringLiteral("../../index.html"), QStringLiteral("Galeria zdjęć")) + QStringLiteral(" › ")
                             + Link(QStringLiteral("../index.html"), QStringLiteral("2024")) + QStringLiteral(" › Tatry");

// Builds a tree of source photos, generates the gallery from it and reads back what was written.
// The sources, the gallery and the memory of earlier runs lie side by side in one temporary folder
// that each test gets anew, so runs within a test can build on one another and tests cannot. A
// test calls Zdjecie or Drzewo first, then Generuj, then looks through Strona and Wezel; the two
// flags and ustawienia_ are read at each run and may be changed in between.
class AlbumyTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The paths end in a slash because the helpers append file names to them directly. The
        // Polish letter in the folder's name puts non-ASCII paths through the whole run.
        zrodla_ = katalog_.path() + QStringLiteral("/zdjęcia/");
        cel_ = katalog_.path() + QStringLiteral("/cel/");
        pamiec_ = katalog_.path() + QStringLiteral("/pamiec/");
        QDir().mkpath(zrodla_);
        // Switched on so that the text from opisy.txt reaches the photo pages, where
        // StronaZdjeciaWAlbumie expects it.
        ustawienia_.PokazOpisZdjecia = true;
    }

    void Zdjecie(const QString& sciezka, int szerokosc = 48, int wysokosc = 32)
    {
        // For 2024/Tatry/t1.jpg this makes 2024/Tatry/. A bare name has no slash, so lastIndexOf
        // gives -1, left(0) is empty and just the source folder itself is made.
        QDir().mkpath(zrodla_ + sciezka.left(sciezka.lastIndexOf(u'/') + 1));
        ZapiszTestowy(zrodla_ + sciezka, szerokosc, wysokosc);
    }

    // Three levels, descriptions in a folder of its own, a folder with nothing below it, a
    // symlink back up the tree, and a name with "#" and "%".
    void Drzewo()
    {
        // Six photos in all, four of them under 2024: t1, t2, d and m. The tests spell out these
        // counts and the cells that follow from them, so a photo added here changes many
        // expectations.
        Zdjecie(QStringLiteral("a.jpg"));
        Zdjecie(QStringLiteral("2024/Tatry/t1.jpg"));
        Zdjecie(QStringLiteral("2024/Tatry/t2.jpg"), 32, 48);
        Zdjecie(QStringLiteral("2024/Tatry/Dzień 1/d.jpg"));
        Zdjecie(QStringLiteral("2024/Morze/m.jpg"));
        Zdjecie(QStringLiteral("a#b%c/q.jpg"));
        QDir().mkpath(zrodla_ + QStringLiteral("pusty/glebiej"));
        ZapiszBajty(zrodla_ + QStringLiteral("2024/Tatry/opisy.txt"), "t1.jpg#Na szczycie\r\n");
        // From 2024/Tatry the target ../.. is the source folder itself. A walk that followed the
        // link without noticing would go round until the path grew too long.
        ASSERT_EQ(::symlink("../..", BajtySciezki(zrodla_ + QStringLiteral("2024/Tatry/petla")).constData()), 0);
    }

    // Reads sprzataj_ and responsywne_ at the moment of the call, so a test can change them
    // between two runs. The memory folder stays the same, which is how a later run learns what an
    // earlier one made.
    OpcjeGeneracji Opcje() const
    {
        OpcjeGeneracji opcje;
        opcje.katalogPamieci = pamiec_;
        opcje.watki = 3;
        opcje.przelaczniki.podkatalogiJakoAlbumy = true;
        opcje.przelaczniki.sprzataj = sprzataj_;
        opcje.przelaczniki.rodzajStron = responsywne_ ? RodzajStron::DlaTelefonow : RodzajStron::Klasyczne;
        return opcje;
    }

    // Walks the source tree afresh on each call, so photos added, renamed or removed since the
    // last run are seen. The tree is passed by pointer and lives here until the generation
    // returns.
    WynikGeneracji Generuj(PostepGeneracji& postep)
    {
        const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, RozszerzeniaZdjec(false, false), {Galeria()});
        return GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_, cel_,
                                       postep, Opcje(), &drzewo);
    }

    WynikGeneracji Generuj()
    {
        BezPostepu postep;
        return Generuj(postep);
    }

    QString Galeria() const { return cel_ + QStringLiteral("galeria zdjęć/"); }
    QByteArray Strona(const QString& sciezka) const { return CzytajBajty(Galeria() + sciezka); }

    // Gives the file's inode, or 0 when there is no such file. The same number before and after a
    // run shows that the file was kept or moved, not written again as a new one.
    ino_t Wezel(const QString& sciezka) const
    {
        struct stat info {};
        return ::stat(BajtySciezki(Galeria() + sciezka).constData(), &info) == 0 ? info.st_ino : 0;
    }

    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    QString pamiec_;
    bool sprzataj_ = false;
    bool responsywne_ = false;
    UstawieniaGalerii ustawienia_;
};

} // namespace

TEST_F(AlbumyTest, IndeksGaleriiZaczynaSieOdAlbumow)
{
    Drzewo();
    const WynikGeneracji wynik = Generuj();
    EXPECT_EQ(wynik.katalogGalerii, Galeria());
    // The albums come before the gallery's own photo. 2024 has no photo directly in it, so its
    // cover comes from morze, its first sub-album, and its count of 4 covers everything below it.
    // Two albums and one photo leave one empty cell.
    EXPECT_EQ(Strona(QStringLiteral("index.html")),
              BajtyLinii(GlowaIndeksu({}, true)
                         + QStringList{KomorkaAlbumuWIndeksie(QStringLiteral("2024"), QStringLiteral("2024/morze/maly_m.jpg"),
                                                     QStringLiteral("2024"), QStringLiteral("4 zdjęcia")),
                                       KomorkaAlbumuWIndeksie(QStringLiteral("a%23b%25c"), QStringLiteral("a%23b%25c/maly_q.jpg"),
                                                     QStringLiteral("a#b%c"), QStringLiteral("1 zdjęcie")),
                                       KomorkaZdjecia(1, QStringLiteral("a.jpg"))}
                         + OgonIndeksu(1)));
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("pusty"))) << "a folder with no photo below is no album";
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("2024/tatry/petla"))) << "the loop was entered once";
}

TEST_F(AlbumyTest, AlbumSamychPodalbumowBezPokazu)
{
    Drzewo();
    Generuj();
    EXPECT_EQ(Strona(QStringLiteral("2024/index.html")),
              BajtyLinii(GlowaIndeksu(Link(QStringLiteral("../index.html"), QStringLiteral("Galeria zdjęć"))
                                          + QStringLiteral(" › 2024"),
                                      false)
                         + QStringList{KomorkaAlbumuWIndeksie(QStringLiteral("morze"), QStringLiteral("morze/maly_m.jpg"),
                                                     QStringLiteral("Morze"), QStringLiteral("1 zdjęcie")),
                                       KomorkaAlbumuWIndeksie(QStringLiteral("tatry"), QStringLiteral("tatry/maly_t1.jpg"),
                                                     QStringLiteral("Tatry"), QStringLiteral("3 zdjęcia"))}
                         + OgonIndeksu(2)));
    // No zdj or ani pages and no images here: the album has no photos of its own, just its index
    // and the two sub-albums.
    EXPECT_EQ(NazwyWKatalogu(Galeria() + QStringLiteral("2024")), (QStringList{"index.html", "morze", "tatry"}));
}

TEST_F(AlbumyTest, AlbumZPodalbumemIZdjeciami)
{
    Drzewo();
    Generuj();
    // The album's row in 2024 says 3 photos because it counts the sub-album, while its own pages
    // number only the two photos that lie directly in it.
    EXPECT_EQ(Strona(QStringLiteral("2024/tatry/index.html")),
              BajtyLinii(GlowaIndeksu(kSciezkaTatr, true)
                         + QStringList{KomorkaAlbumuWIndeksie(QStringLiteral("dzień 1"), QStringLiteral("dzień 1/maly_d.jpg"),
                                                     QStringLiteral("Dzień 1"), QStringLiteral("1 zdjęcie")),
                                       KomorkaZdjecia(1, QStringLiteral("t1.jpg")), KomorkaZdjecia(2, QStringLiteral("t2.jpg"))}
                         + OgonIndeksu(1)));
    QStringList nazwy = NazwyWKatalogu(Galeria() + QStringLiteral("2024/tatry"));
    // Sorted because the order in which a folder is listed is of no interest here, only the set of
    // names.
    nazwy.sort();
    EXPECT_EQ(nazwy, (QStringList{"ani1.htm", "ani2.htm", "duzy_t1.jpg", "duzy_t2.jpg", QStringLiteral("dzień 1"),
                                  "index.html", "maly_t1.jpg", "maly_t2.jpg", "zdj1.htm", "zdj2.htm"}));
}

TEST_F(AlbumyTest, StronaZdjeciaWAlbumie)
{
    Drzewo();
    Generuj();
    // The first photo of two: the links to the first and the previous one both point back at
    // zdj1.htm, those to the next and the last both at zdj2.htm. The line under the picture is the
    // text given to t1.jpg in the source folder's opisy.txt.
    const QStringList oczekiwana = Glowa() + QStringList{
        QString(),
        QStringLiteral("  <!-- Galeria -->"),
        QStringLiteral("  <CENTER>"),
        QString(),
        QStringLiteral("    <!-- Nazwa -->"),
        QStringLiteral("    <BR><BR>"),
        QStringLiteral(R"(    <DIV ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        QStringLiteral("    </DIV>"),
        QString(),
    } + BlokSciezki(QStringLiteral("    "), kSciezkaTatr) + QStringList{
        QStringLiteral("    <!-- Sterowanie -->"),
        QStringLiteral("    <BR><BR>"),
        QStringLiteral(R"(    <TABLE BORDER="0" WIDTH="520">)"),
        QStringLiteral("      <TR>"),
        QStringLiteral(R"(        <TD COLSPAN="2"><P ALIGN="right"><FONT SIZE="4" FACE="Verdana"><A HREF="ani1.htm" CLASS="odnosnik">Uruchom pokaz</A></FONT></P></TD>)"),
        QStringLiteral("      </TR>"),
        QStringLiteral("      <TR>"),
        QStringLiteral(R"(        <TD WIDTH="30%">)"),
        QStringLiteral(R"(          <P ALIGN="left" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#008000" SIZE="3">1 z 2</FONT></P>)"),
        QStringLiteral("        </TD>"),
        QStringLiteral(R"(        <TD WIDTH="70%" ALIGN="right"><B><FONT FACE="Verdana" SIZE="6">)"),
        QStringLiteral(R"(           <A HREF="zdj1.htm" CLASS="odnosnik">«</A>&nbsp;&nbsp;)"),
        QStringLiteral(R"(           <A HREF="zdj1.htm" CLASS="odnosnik">‹</A>&nbsp;&nbsp;)"),
        QStringLiteral(R"(           <A HREF="index.html" CLASS="odnosnik">^</A>&nbsp;&nbsp;)"),
        QStringLiteral(R"(           <A HREF="zdj2.htm" CLASS="odnosnik">›</A>&nbsp;&nbsp;)"),
        QStringLiteral(R"(           <A HREF="zdj2.htm" CLASS="odnosnik">»</A>&nbsp;&nbsp;)"),
        QStringLiteral("        </FONT></B></TD>"),
        QStringLiteral("      </TR>"),
        QStringLiteral("    </TABLE>"),
        QString(),
        QString(),
        QStringLiteral("    <!-- Wyświetl zdjęcie -->"),
        QStringLiteral(R"(    <P ALIGN="center"><IMG SRC="duzy_t1.jpg" ALT="duzy_t1.jpg"></P>)"),
        QStringLiteral(R"(    <P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#800000" SIZE="3">Na szczycie</FONT></P>)"),
        QString(),
        QStringLiteral("  </CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    EXPECT_EQ(Strona(QStringLiteral("2024/tatry/zdj1.htm")), BajtyLinii(oczekiwana));
}

TEST_F(AlbumyTest, StronaPokazuWAlbumie)
{
    Drzewo();
    Generuj();
    // The last slide, so the refresh after 3 seconds goes round to ani1.htm. Stop leads to
    // zdj2.htm, the page of the very photo being shown. t2.jpg has no entry in opisy.txt, so no
    // description line follows the picture.
    const QStringList oczekiwana = Glowa(QStringLiteral(R"(  <META HTTP-EQUIV="refresh" CONTENT="3; URL=ani1.htm">)")) + QStringList{
        QString(),
        QStringLiteral("  <!-- Pokaz -->"),
        QStringLiteral("  <CENTER>"),
        QStringLiteral(R"(    <TABLE BORDER="0" WIDTH="530"><TR><TD>)"),
        QStringLiteral(R"(      <P ALIGN="left"><FONT FACE="Verdana" SIZE="4">)"),
        QStringLiteral(R"(      <A HREF="index.html" CLASS="odnosnik">Galeria</A>&nbsp;&nbsp;)"),
        QStringLiteral(R"(      <A HREF="zdj2.htm" CLASS="odnosnik">[] Stop</A>)"),
        QStringLiteral("      </FONT></P>"),
        QString(),
        QStringLiteral("      <!-- Nazwa -->"),
        QStringLiteral("      <BR>"),
        QStringLiteral(R"(      <P ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        QStringLiteral("      </P>"),
        QString(),
    } + BlokSciezki(QStringLiteral("      "), kSciezkaTatr) + QStringList{
        QString(),
        QStringLiteral("      <!-- Podaj numer aktualnego zdjęcia -->"),
        QStringLiteral(R"(      <BR><P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#008000" SIZE="3">2 z 2</FONT></P>)"),
        QString(),
        QStringLiteral("      <!-- Wyświetl zdjęcie -->"),
        QStringLiteral(R"(      <P ALIGN="center"><IMG SRC="duzy_t2.jpg" ALT="duzy_t2.jpg"></P>)"),
        QStringLiteral("    </TD></TR></TABLE>"),
        QStringLiteral("  </CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    EXPECT_EQ(Strona(QStringLiteral("2024/tatry/ani2.htm")), BajtyLinii(oczekiwana));
}

// Three levels down the path line links every album above; a name with "#" and "%" is a
// percent-encoded link and plain text.
TEST_F(AlbumyTest, SciezkaNaTrzecimPoziomieINazwaZeZnakamiAdresu)
{
    Drzewo();
    Generuj();
    const QString trzeci = Link(QStringLiteral("../../../index.html"), QStringLiteral("Galeria zdjęć")) + QStringLiteral(" › ")
                           + Link(QStringLiteral("../../index.html"), QStringLiteral("2024")) + QStringLiteral(" › ")
                           + Link(QStringLiteral("../index.html"), QStringLiteral("Tatry")) + QStringLiteral(" › Dzień 1");
    EXPECT_EQ(Strona(QStringLiteral("2024/tatry/dzień 1/index.html")),
              BajtyLinii(GlowaIndeksu(trzeci, true) + QStringList{KomorkaZdjecia(1, QStringLiteral("d.jpg"))} + OgonIndeksu(3)));
    // On disk the folder keeps # and % as they are, which is why the page is read by its plain
    // name. The encoding belongs to addresses inside pages.
    EXPECT_EQ(Strona(QStringLiteral("a#b%c/index.html")),
              BajtyLinii(GlowaIndeksu(Link(QStringLiteral("../index.html"), QStringLiteral("Galeria zdjęć"))
                                          + QStringLiteral(" › a#b%c"),
                                      true)
                         + QStringList{KomorkaZdjecia(1, QStringLiteral("q.jpg"))} + OgonIndeksu(3)));
}

// A browser drops the blanks at either end of an address, so they are written encoded.
TEST_F(AlbumyTest, NazwaAlbumuZeSpacjamiNaKrancach)
{
    // The first name puts a blank at the very start of an address, so it becomes %20. The blank
    // that ends the second name is followed by /index.html and so stands inside the address, where
    // it may stay.
    Zdjecie(QStringLiteral(" przod/p.jpg"));
    Zdjecie(QStringLiteral("tyl /t.jpg"));
    for (const bool responsywne : {false, true}) {
        SCOPED_TRACE(responsywne);
        responsywne_ = responsywne;
        Generuj();
        const QByteArray indeks = Strona(QStringLiteral("index.html"));
        EXPECT_TRUE(indeks.contains(R"(<A HREF="%20przod/index.html">)")) << indeks.constData();
        EXPECT_TRUE(indeks.contains(R"(<IMG SRC="%20przod/maly_p.jpg")"));
        EXPECT_TRUE(indeks.contains(R"(<A HREF="tyl /index.html">)")) << "a blank inside stays";
        EXPECT_FALSE(indeks.contains(R"(HREF=" )"));
        EXPECT_FALSE(indeks.contains(R"(SRC=" )"));
    }
}

// Names that differ in letter case, or only in how Unicode composes a letter (a file system
// that normalises names makes them one), would be one album folder.
TEST_F(AlbumyTest, DwaKatalogiOJednejNazwieAlbumuOdrzucone)
{
    const QString zlozone = QStringLiteral("Żuraw");
    const QString rozlozone = zlozone.normalized(QString::NormalizationForm_D);
    // If the two spellings were the same string, the second case would be one folder and would
    // test nothing.
    ASSERT_NE(zlozone, rozlozone);
    const struct {
        QString pierwszy;
        QString drugi;
    } przypadki[] = {{QStringLiteral("Zima"), QStringLiteral("zima")}, {zlozone, rozlozone}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.drugi.toStdString());
        // Clears the clashing folders of the previous round, which would otherwise be refused
        // first and hide the pair under test.
        QDir(zrodla_).removeRecursively();
        QDir().mkpath(zrodla_);
        Drzewo();
        Zdjecie(p.pierwszy + QStringLiteral("/z1.jpg"));
        Zdjecie(p.drugi + QStringLiteral("/z2.jpg"));
        try {
            Generuj();
            ADD_FAILURE() << "no error";
        } catch (const Blad& blad) {
            // Either order of the two names will do, so the test does not depend on the order in
            // which the folders were found.
            EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("„%1” i „%2”").arg(p.pierwszy, p.drugi))
                        || blad.Komunikat().contains(QStringLiteral("„%1” i „%2”").arg(p.drugi, p.pierwszy)))
                << blad.Komunikat().toStdString();
        }
        EXPECT_FALSE(QFile::exists(cel_)) << "refused before anything was written";
    }
}

TEST_F(AlbumyTest, NazwaPlikuGaleriiNieJestAlbumem)
{
    Zdjecie(QStringLiteral("a.jpg"));
    // Album folders share a directory with the gallery's own files. zdj2.htm is refused although
    // the gallery has one photo and would write no such page, and MALY_a.jpg although its case
    // differs from maly_a.jpg.
    for (const char* nazwa : {"index.html", "zdj2.htm", "MALY_a.jpg"}) {
        SCOPED_TRACE(nazwa);
        Zdjecie(QString::fromLatin1(nazwa) + QStringLiteral("/b.jpg"));
        EXPECT_THROW(Generuj(), Blad);
        EXPECT_FALSE(QFile::exists(cel_));
        // Removed so that the next name is the sole cause of the next refusal.
        QDir(zrodla_ + QString::fromLatin1(nazwa)).removeRecursively();
    }
}

// A gallery of one folder is the same with the switch on: the tree of that one album, the
// folder's empty subfolders no albums; for both kinds of page.
TEST_F(AlbumyTest, JedenKatalogTakiSamJakBezAlbumow)
{
    Zdjecie(QStringLiteral("a.jpg"));
    Zdjecie(QStringLiteral("b.jpg"), 30, 50);
    // Two nested folders without a photo: with the switch on they must leave no trace in the
    // gallery.
    QDir().mkpath(zrodla_ + QStringLiteral("pusty/też pusty"));
    ZapiszBajty(zrodla_ + QStringLiteral("opisy.txt"), "b.jpg#Opis\r\n");
    for (const bool responsywne : {false, true}) {
        SCOPED_TRACE(responsywne);
        responsywne_ = responsywne;
        Generuj();
        BezPostepu postep;
        // The reference run gets neither the switch nor a tree. Its memory folder is a different
        // one, so it cannot take over anything the run above recorded.
        OpcjeGeneracji opcje;
        opcje.katalogPamieci = pamiec_ + QStringLiteral("inna/");
        opcje.przelaczniki.rodzajStron = responsywne ? RodzajStron::DlaTelefonow : RodzajStron::Klasyczne;
        const QString wzorzec = katalog_.path() + QStringLiteral("/wzorzec%1/").arg(responsywne);
        GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_, wzorzec, postep,
                                opcje);
        EXPECT_EQ(ZawartoscKatalogu(Galeria()), ZawartoscKatalogu(wzorzec + QStringLiteral("galeria zdjęć/")));
        // Tidying is off, so the files of the classic round would stay among the phone pages and
        // spoil the comparison with the new reference.
        QDir(Galeria()).removeRecursively();
    }
}

// For today's screens the albums' cells are cells of the grid, scaling and wrapping as the
// thumbnails do, and every page keeps its path line.
TEST_F(AlbumyTest, AlbumyNaStronachResponsywnych)
{
    Drzewo();
    responsywne_ = true;
    Generuj();
    const QByteArray indeks = Strona(QStringLiteral("index.html"));
    EXPECT_TRUE(indeks.contains(BajtyLinii({
        QStringLiteral("    .album { display: grid; grid-template-rows: minmax(0, 1fr) auto; justify-items: center; "
                       "align-items: center; overflow: hidden; padding: 2px; }"),
        QStringLiteral("    .album > a { display: flex; align-items: center; justify-content: center; height: 100%; "
                       "min-height: 0; }"),
        QStringLiteral("    .album img { max-height: 100%; width: auto; }"),
        QStringLiteral("    .album .odnosnik { display: -webkit-inline-box; -webkit-box-orient: vertical; "
                       "-webkit-line-clamp: 2; overflow: hidden; }"),
    })));
    // The photos are 48 by 32, so a thumbnail 100 wide is 100 * 32 / 48 = 66.7 high, written as
    // 67. SRCSET offers the maly2x_ image to screens with two device pixels to one; both addresses
    // in it are encoded like the link.
    EXPECT_TRUE(indeks.contains(BajtyLinii({
        QStringLiteral(R"(    <DIV CLASS="miniatury">)"),
        QStringLiteral(R"(      <DIV CLASS="komorka album"><A HREF="2024/index.html"><IMG SRC="2024/morze/maly_m.jpg" )"
                       R"(SRCSET="2024/morze/maly_m.jpg 1x, 2024/morze/maly2x_m.jpg 2x" WIDTH="100" HEIGHT="67" ALT="2024"></A>)"
                       R"(<FONT FACE="Verdana" SIZE="3"><A HREF="2024/index.html" CLASS="odnosnik" TITLE="2024">2024</A><BR>4 zdjęcia</FONT></DIV>)"),
        QStringLiteral(R"(      <DIV CLASS="komorka album"><A HREF="a%23b%25c/index.html"><IMG SRC="a%23b%25c/maly_q.jpg" )"
                       R"(SRCSET="a%23b%25c/maly_q.jpg 1x, a%23b%25c/maly2x_q.jpg 2x" WIDTH="100" HEIGHT="67" ALT="a#b%c"></A>)"
                       R"(<FONT FACE="Verdana" SIZE="3"><A HREF="a%23b%25c/index.html" CLASS="odnosnik" TITLE="a#b%c">a#b%c</A><BR>1 zdjęcie</FONT></DIV>)"),
    })));
    const QByteArray album = Strona(QStringLiteral("2024/index.html"));
    EXPECT_FALSE(album.contains("CLASS=\"uruchom\"")) << "no slideshow in an album of sub-albums alone";
    EXPECT_TRUE(album.contains(BajtyLinii(BlokSciezki(QStringLiteral("    "), Link(QStringLiteral("../index.html"),
                                                                                   QStringLiteral("Galeria zdjęć"))
                                                                                  + QStringLiteral(" › 2024")))));
    EXPECT_TRUE(Strona(QStringLiteral("2024/tatry/zdj1.htm")).contains(BajtyLinii(BlokSciezki(QStringLiteral("    "), kSciezkaTatr))));
    EXPECT_TRUE(Strona(QStringLiteral("2024/tatry/ani2.htm")).contains(BajtyLinii(BlokSciezki(QStringLiteral("      "), kSciezkaTatr))));
}

namespace {

// Writes down what the generator reports and can step into a run: przyZdjeciu lets a test change
// the disk at a chosen photo, and przerwijPo asks for a stop after a given number of photos.
class ZapisPostepu : public PostepGeneracji {
public:
    void PokazZdjecie(const QString& sciezka, const ObrazRgb&) override
    {
        // The name is recorded before the callback runs, which hands on the recorded entry, so a
        // callback already finds the photo in the list.
        pokazane << NazwaZeSciezki(sciezka);
        if (przyZdjeciu)
            przyZdjeciu(pokazane.back());
    }
    void UstawPozycje(int pozycja) override { pozycje.push_back(pozycja); }
    void PrzepuscKomunikaty() override {}
    // A negative przerwijPo, the default, means no stop. With 1 the answer turns to true as soon
    // as one photo has been shown and stays so.
    bool Przerwano() const override { return przerwijPo >= 0 && pokazane.size() >= przerwijPo; }
    void Zamknij() override { ++zamkniec; }

    static QString NazwaZeSciezki(const QString& sciezka) { return sciezka.mid(sciezka.lastIndexOf(u'/') + 1); }

    QStringList pokazane;
    std::vector<int> pozycje;
    int zamkniec = 0;
    qsizetype przerwijPo = -1;
    std::function<void(const QString&)> przyZdjeciu;
};

} // namespace

// An album's photo cannot be read: that album keeps what it wrote before it, the albums after it
// and above it what the gallery holds already, and every index of the tree is whole.
TEST_F(AlbumyTest, NieudanyPrzebiegZostawiaCaleAlbumy)
{
    // The photos are made in the order m, d, t1, t2, q, a, and t2 is the broken one. On an empty
    // gallery the three before it are there; after an earlier run q and a are still there as well,
    // which makes five.
    const struct {
        bool poPierwszym;
        const char* zostaje;
    } przypadki[] = {{false, "ma 3 z 6 zdjęć"}, {true, "ma 5 z 6 zdjęć"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.poPierwszym);
        // Clears the memory folder along with the sources and the gallery, so the second case does
        // not start with what the first one recorded.
        QDir(katalog_.path()).removeRecursively();
        QDir().mkpath(zrodla_);
        Drzewo();
        if (p.poPierwszym)
            Generuj();
        ZapiszBajty(zrodla_ + QStringLiteral("2024/Tatry/t2.jpg"), "to nie jest JPEG");
        try {
            Generuj();
            ADD_FAILURE() << "no error";
        } catch (const Blad& blad) {
            EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("\n\nGaleria %1 jest cała, ale %2: te zapisane przed błędem i "
                                                                 "te, które zostały w niej z poprzedniego generowania.")
                                                      .arg(Galeria(), QString::fromUtf8(p.zostaje))))
                << blad.Komunikat().toStdString();
        }
        for (const char* album : {"", "2024/", "2024/morze/", "2024/tatry/", "2024/tatry/dzień 1/", "a#b%c/"}) {
            SCOPED_TRACE(album);
            // The closing tag with its line end shows that a page was written to the end. The
            // albums the failed run did not get to are checked too.
            EXPECT_TRUE(Strona(QString::fromUtf8(album) + QStringLiteral("index.html")).endsWith("</HTML>\r\n"));
        }
        const QByteArray tatry = Strona(QStringLiteral("2024/tatry/index.html"));
        EXPECT_TRUE(tatry.contains("maly_t1.jpg"));
        // The broken photo is missing from its album's index even when an earlier run had made a
        // page for it.
        EXPECT_FALSE(tatry.contains("zdj2.htm"));
        // The gallery's own photo comes last and is not reached, so its index shows it just when
        // the earlier run wrote it.
        EXPECT_EQ(Strona(QStringLiteral("index.html")).contains("maly_a.jpg"), p.poPierwszym);
        EXPECT_TRUE(Strona(QStringLiteral("index.html")).contains(R"(<A HREF="2024/index.html">)"));
    }
}

// Someone who may write in the gallery moves a folder of it away while the run writes the
// gallery's last photo: the run says which, and tidies nothing in a folder outside the gallery.
TEST_F(AlbumyTest, KatalogPrzeniesionyWCzasiePrzebiegu)
{
    Drzewo();
    sprzataj_ = true;
    // Once a sub-album that is already finished is moved away, once, with the empty name, the
    // gallery folder itself.
    for (const char* folder : {"2024/morze/", ""}) {
        SCOPED_TRACE(folder);
        // The folder moved away in the round before has to go as well, because a rename onto a
        // folder that is not empty fails.
        QDir(cel_).removeRecursively();
        QDir(katalog_.path() + QStringLiteral("/gdzie indziej")).removeRecursively();
        Generuj();
        // A leftover with a thumbnail's name and no photo behind it, something for the tidying to
        // go after. It leaves the gallery with its folder and must still exist afterwards.
        ZapiszBajty(Galeria() + QString::fromLatin1(folder) + QStringLiteral("maly_stary.jpg"), "ze starej galerii");
        const QString przeniesiony = Galeria() + QString::fromLatin1(folder);
        const QString cel = katalog_.path() + QStringLiteral("/gdzie indziej");
        ZapisPostepu postep;
        postep.przyZdjeciu = [&](const QString& nazwa) {
            // The gallery's own photo is the last of the tree, so at this point the albums are
            // done and just the end of the run is left. The ASSERT leaves the callback, not the
            // test.
            if (nazwa == QStringLiteral("a.jpg")) {
                ASSERT_TRUE(QDir().rename(przeniesiony, cel));
            }
        };
        try {
            Generuj(postep);
            ADD_FAILURE() << "no error";
        } catch (const Blad& blad) {
            EXPECT_EQ(blad.Komunikat(), QStringLiteral("W czasie generowania ktoś przeniósł albo usunął katalog %1, więc "
                                                       "galeria jest niepełna. Wygeneruj ją ponownie.")
                                            .arg(przeniesiony));
        }
        EXPECT_TRUE(QFile::exists(cel + QStringLiteral("/maly_stary.jpg"))) << "nothing outside the gallery is tidied";
    }
}

// Every photo of the tree is counted once, album after album, each album after those below it.
TEST_F(AlbumyTest, PostepIRaportObejmujaCaleDrzewo)
{
    Drzewo();
    ZapisPostepu postep;
    const WynikGeneracji wynik = Generuj(postep);
    // Sub-albums come before the album that holds them, and the gallery's own photo comes last.
    // The positions run on through the whole tree and do not start again with each album.
    EXPECT_EQ(postep.pokazane, (QStringList{"m.jpg", "d.jpg", "t1.jpg", "t2.jpg", "q.jpg", "a.jpg"}));
    EXPECT_EQ(postep.pozycje, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(postep.zamkniec, 1);
    // The two numbers are the photos in the album itself and those including its sub-albums: 2024
    // has 0 and 4, Tatry 2 and 3. Unlike the photos, the albums are listed with the parent first,
    // and the gallery itself is not among them.
    EXPECT_EQ(wynik.albumy, (QList<ZapisanyAlbum>{{QStringLiteral("2024"), QStringLiteral("2024/"), 0, 4},
                                                 {QStringLiteral("2024 › Morze"), QStringLiteral("2024/morze/"), 1, 1},
                                                 {QStringLiteral("2024 › Tatry"), QStringLiteral("2024/tatry/"), 2, 3},
                                                 {QStringLiteral("2024 › Tatry › Dzień 1"), QStringLiteral("2024/tatry/dzień 1/"), 1, 1},
                                                 {QStringLiteral("a#b%c"), QStringLiteral("a#b%c/"), 1, 1}}));
    const QStringList linie = LinieWyniku(wynik);
    EXPECT_TRUE(linie.contains(QStringLiteral("Zapisano album 2024 (0 zdjęć w nim, 4 zdjęcia razem z podalbumami) w katalogu 2024/")))
        << linie.join(u'\n').toStdString();
    EXPECT_TRUE(linie.contains(QStringLiteral("Zapisano album 2024 › Tatry (2 zdjęcia w nim, 3 zdjęcia razem z podalbumami) w "
                                              "katalogu 2024/tatry/")));
    // Where no sub-album adds anything, the two counts would be equal, so the line gives one.
    EXPECT_TRUE(linie.contains(QStringLiteral("Zapisano album 2024 › Morze (1 zdjęcie) w katalogu 2024/morze/")));
}

// The folder of an album renamed, its sub-album with it: every image is moved, none made again,
// and the pages of the new album are those a fresh run writes.
TEST_F(AlbumyTest, PrzemianowanyAlbumPrzenosiObrazy)
{
    Drzewo();
    Generuj();
    const QStringList obrazy{"maly_t1.jpg", "duzy_t1.jpg", "maly_t2.jpg", "duzy_t2.jpg", "dzień 1/maly_d.jpg",
                             "dzień 1/duzy_d.jpg"};
    // Noted before the rename. An image found later under the new folder with the same inode was
    // moved there; a copy or a newly made image would have another.
    std::vector<ino_t> wezly;
    for (const QString& obraz : obrazy)
        wezly.push_back(Wezel(QStringLiteral("2024/tatry/") + obraz));
    ASSERT_TRUE(QDir().rename(zrodla_ + QStringLiteral("2024/Tatry"), zrodla_ + QStringLiteral("2024/Góry")));

    Generuj();
    for (qsizetype i = 0; i < obrazy.size(); ++i) {
        SCOPED_TRACE(obrazy[i].toStdString());
        EXPECT_EQ(Wezel(QStringLiteral("2024/góry/") + obrazy[i]), wezly[i]);
        EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("2024/tatry/") + obrazy[i]));
    }
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("2024/tatry/index.html"))) << "without tidying old pages stay";
    // The pages are written in windows-1250, where ó is the byte F3. The letter stands in the
    // address as it is, without percent-encoding.
    EXPECT_TRUE(Strona(QStringLiteral("2024/index.html")).contains("<A HREF=\"g\xF3ry/index.html\""));

    const QString wzorzec = katalog_.path() + QStringLiteral("/wzorzec/");
    BezPostepu postep;
    OpcjeGeneracji opcje = Opcje();
    // The reference run must not use the memory folder of the runs under test; otherwise it would
    // not show what a fresh run writes.
    opcje.katalogPamieci.clear();
    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, RozszerzeniaZdjec(false, false));
    GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_, wzorzec, postep, opcje,
                            &drzewo);
    for (const char* album : {"2024/góry/", "2024/góry/dzień 1/"}) {
        SCOPED_TRACE(album);
        const QString podkatalog = QString::fromUtf8(album);
        EXPECT_EQ(ZawartoscKatalogu(Galeria() + podkatalog),
                  ZawartoscKatalogu(wzorzec + QStringLiteral("galeria zdjęć/") + podkatalog));
    }

    // A run with nothing changed: if the move had not been recorded, the images would be made
    // again here and get new inodes.
    Generuj();
    EXPECT_EQ(Wezel(QStringLiteral("2024/góry/maly_t1.jpg")), wezly[0]) << "the moved images count as made";

    // Moved under another album, three levels down, it takes its images along again.
    QDir().mkpath(zrodla_ + QStringLiteral("inne/lata"));
    ASSERT_TRUE(QDir().rename(zrodla_ + QStringLiteral("2024/Góry"), zrodla_ + QStringLiteral("inne/lata/Góry")));
    Generuj();
    for (qsizetype i = 0; i < obrazy.size(); ++i) {
        SCOPED_TRACE(obrazy[i].toStdString());
        EXPECT_EQ(Wezel(QStringLiteral("inne/lata/góry/") + obrazy[i]), wezly[i]);
    }
}

TEST_F(AlbumyTest, SprzatanieUsuwaStaryAlbumIZdjecia)
{
    Drzewo();
    Zdjecie(QStringLiteral("Stary/s.jpg"));
    Zdjecie(QStringLiteral("Z plikiem/p.jpg"));
    Generuj();
    // A file the program did not write. It must survive the tidying, and its folder with it, while
    // the album's own files around it go.
    ZapiszBajty(Galeria() + QStringLiteral("z plikiem/moje.txt"), "moje");
    QDir(zrodla_ + QStringLiteral("Stary")).removeRecursively();
    QDir(zrodla_ + QStringLiteral("Z plikiem")).removeRecursively();
    QFile::remove(zrodla_ + QStringLiteral("2024/Tatry/t2.jpg"));
    // Turned on only now, so the first run gives a complete gallery and the second has something
    // to remove.
    sprzataj_ = true;

    const WynikGeneracji wynik = Generuj();
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("stary"))) << "an emptied album folder goes";
    EXPECT_EQ(NazwyWKatalogu(Galeria() + QStringLiteral("z plikiem")), QStringList{"moje.txt"});
    QStringList tatry = NazwyWKatalogu(Galeria() + QStringLiteral("2024/tatry"));
    tatry.sort();
    // With t2.jpg gone the album has one photo, so the second pair of pages goes together with
    // that photo's two images.
    EXPECT_EQ(tatry, (QStringList{"ani1.htm", "duzy_t1.jpg", QStringLiteral("dzień 1"), "index.html", "maly_t1.jpg",
                                  "zdj1.htm"}));
    // The report gives paths relative to the gallery. The removed folder itself has no entry, and
    // neither has moje.txt.
    EXPECT_EQ(wynik.usuniete,
              (QStringList{"2024/tatry/ani2.htm", "2024/tatry/duzy_t2.jpg", "2024/tatry/maly_t2.jpg", "2024/tatry/zdj2.htm",
                           "stary/ani1.htm", "stary/duzy_s.jpg", "stary/index.html", "stary/maly_s.jpg", "stary/zdj1.htm",
                           "z plikiem/ani1.htm", "z plikiem/duzy_p.jpg", "z plikiem/index.html", "z plikiem/maly_p.jpg",
                           "z plikiem/zdj1.htm"}));
    EXPECT_TRUE(Generuj().usuniete.isEmpty()) << "an album removed is not looked for again";
}

// Stopped after the first album, the next run takes up from there: nothing written is made
// again, neither in the album it finished nor in those it never reached.
TEST_F(AlbumyTest, PrzerwanyPrzebiegNieGubiPamieci)
{
    Drzewo();
    Generuj();
    const ino_t korzen = Wezel(QStringLiteral("maly_a.jpg"));
    ZapisPostepu przerywany;
    // The stop comes after the first photo shown, m.jpg, which is also the whole of the album
    // Morze.
    przerywany.przerwijPo = 1;
    EXPECT_TRUE(Generuj(przerywany).przerwany);
    // The photo is reported although its images were there from the first run, so progress counts
    // reused photos too.
    EXPECT_EQ(przerywany.pokazane, QStringList{"m.jpg"});

    // Removed by hand so that its return shows the last run really went through to the gallery's
    // own pages.
    QFile::remove(Galeria() + QStringLiteral("index.html"));
    const WynikGeneracji wynik = Generuj();
    EXPECT_FALSE(wynik.przerwany);
    // The stopped run did not get as far as this photo. The same inode shows that it did not drop
    // the record of the image either.
    EXPECT_EQ(Wezel(QStringLiteral("maly_a.jpg")), korzen);
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("index.html")));
}

TEST_F(AlbumyTest, AlbumZajetyPrzezInnyPrzebieg)
{
    Drzewo();
    Generuj();
    // Holds the album's folder the way another run would. It must live to the end of the test,
    // since the folder is free again once the object is gone.
    const GaleriaNaDysku zajeta(Galeria() + QStringLiteral("2024/"), QStringLiteral("tatry"));
    try {
        Generuj();
        FAIL() << "no error";
    } catch (const Blad& blad) {
        // The message has to name the album that is taken, because the tree has several.
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("2024/tatry/"))) << blad.Komunikat().toStdString();
    }
}

// A broken first photo left out: the cover is the album's first photo written, and the count
// holds only the photos written.
TEST_F(AlbumyTest, OkladkaZPierwszegoZapisanegoZdjecia)
{
    Drzewo();
    // Written over a good photo after the tree was built, so the file is still listed by its name
    // and fails only when it is read.
    ZapiszBajty(zrodla_ + QStringLiteral("2024/Tatry/t1.jpg"), "nie JPEG");
    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, RozszerzeniaZdjec(false, false));
    OpcjeGeneracji opcje = Opcje();
    // Opcje() does not set this switch, so the run is started here directly and not through
    // Generuj. Without it a broken photo ends the run with an error, as
    // NieudanyPrzebiegZostawiaCaleAlbumy shows.
    opcje.przelaczniki.pominUszkodzone = true;
    BezPostepu postep;
    const WynikGeneracji wynik = GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_,
                                                         cel_, postep, opcje, &drzewo);
    // The next line reads entry 0, so the test has to stop here when the list is empty.
    ASSERT_EQ(wynik.pominiete.size(), 1);
    EXPECT_EQ(wynik.pominiete[0].sciezka, zrodla_ + QStringLiteral("2024/Tatry/t1.jpg"));
    // Of the three photos t1 is left out: t2 becomes the cover, and the count is t2 plus d in the
    // sub-album, which makes 2.
    EXPECT_TRUE(Strona(QStringLiteral("2024/index.html"))
                    .contains(BajtyLinii({KomorkaAlbumuWIndeksie(QStringLiteral("tatry"), QStringLiteral("tatry/maly_t2.jpg"),
                                                        QStringLiteral("Tatry"), QStringLiteral("2 zdjęcia"))})));
}

// A gallery of one folder with the switch on: the source folder renamed, its images follow it too.
TEST_F(AlbumyTest, PrzemianowanyKatalogJednejGalerii)
{
    Zdjecie(QStringLiteral("a.jpg"));
    Zdjecie(QStringLiteral("b.jpg"));
    Generuj();
    const auto przed = ZawartoscKatalogu(Galeria());
    const ino_t wezel = Wezel(QStringLiteral("duzy_b.jpg"));
    const QString nowe = katalog_.path() + QStringLiteral("/nowe/");
    ASSERT_TRUE(QDir().rename(zrodla_, nowe));
    // The helpers read this path, so the next run walks the renamed folder. The gallery and the
    // memory folder keep their places, which leaves the source path as the one thing that changed.
    zrodla_ = nowe;

    Generuj();
    EXPECT_EQ(Wezel(QStringLiteral("duzy_b.jpg")), wezel);
    EXPECT_EQ(ZawartoscKatalogu(Galeria()), przed);
}

// A re-run keeps the pages whose inputs and files stand as it left them, and writes every other:
// after each change its gallery is that of a fresh run, byte for byte, and only the pages the
// change touches are new files.
TEST_F(AlbumyTest, PonownyPrzebiegJakSwiezy)
{
    Drzewo();
    Generuj();
    // A file written anew may take the inode of the one it replaced; not its change time as well.
    const auto wezly = [this](const QString& album) {
        // Maps a file name to its inode and change time, so a file counts as untouched only when
        // both are the same.
        QMap<QString, std::pair<ino_t, qint64>> mapa;
        for (const QString& nazwa : NazwyWKatalogu(Galeria() + album))
            mapa.insert(nazwa, {Wezel(album + nazwa), OdczytajStan(Galeria() + album + nazwa).czasZmianyNs});
        return mapa;
    };
    // The changes add up: each row starts from the gallery the row before left behind. The row for
    // phones stands last because it leaves responsywne_ set for whatever comes after it.
    const struct {
        const char* opis;
        std::function<void()> zmiana;
        QStringList noweWTatrach; // the files of 2024/tatry/ that are new, index.html aside
    } zmiany[] = {
        {"nothing", [] {}, {}},
        {"a description",
         [this] { ZapiszBajty(zrodla_ + QStringLiteral("2024/Tatry/opisy.txt"), "t1.jpg#Inny opis\r\nt2.jpg#Drugi\r\n"); },
         {"ani1.htm", "ani2.htm", "zdj1.htm", "zdj2.htm"}},
        {"a page changed by hand", [this] { ZapiszBajty(Galeria() + QStringLiteral("2024/tatry/zdj2.htm"), "moja"); },
         {"zdj2.htm"}},
        {"a page removed", [this] { QFile::remove(Galeria() + QStringLiteral("2024/tatry/ani1.htm")); }, {"ani1.htm"}},
        {"the slideshow's delay", [this] { ustawienia_.CzasPrzejscia = QStringLiteral("7"); },
         {"ani1.htm", "ani2.htm", "zdj1.htm", "zdj2.htm"}},
        {"the gallery's subtitle", [this] { ustawienia_.PodtytulGalerii = QStringLiteral("lato"); },
         {"ani1.htm", "ani2.htm", "zdj1.htm", "zdj2.htm"}},
        {"the pages for phones", [this] { responsywne_ = true; }, {}},
    };
    for (const auto& z : zmiany) {
        SCOPED_TRACE(z.opis);
        // Taken before the change, so a page removed or altered by hand is compared with the one
        // the program had written.
        const auto przed = wezly(QStringLiteral("2024/tatry/"));
        z.zmiana();
        Generuj();
        const QString wzorzec = katalog_.path() + QStringLiteral("/wzorzec/");
        // Emptied in each round, so the reference holds no file left from the settings of the
        // round before.
        QDir(wzorzec).removeRecursively();
        BezPostepu postep;
        OpcjeGeneracji opcje = Opcje();
        opcje.katalogPamieci.clear();
        const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, RozszerzeniaZdjec(false, false), {Galeria()});
        GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_, wzorzec, postep,
                                opcje, &drzewo);
        for (const char* album : {"", "2024/", "2024/tatry/", "2024/tatry/dzień 1/", "a#b%c/"}) {
            SCOPED_TRACE(album);
            EXPECT_EQ(ZawartoscKatalogu(Galeria() + QString::fromUtf8(album)),
                      ZawartoscKatalogu(wzorzec + QStringLiteral("galeria zdjęć/") + QString::fromUtf8(album)));
        }
        // The phone pages differ from the classic ones throughout, so the row's empty list is not
        // meant as an expectation; for this row the comparison with the fresh run is the whole
        // test.
        if (responsywne_)
            continue;
        const auto po = wezly(QStringLiteral("2024/tatry/"));
        QStringList nowe;
        for (auto it = po.cbegin(); it != po.cend(); ++it) {
            // A name missing from the first map gives a pair of zeros, so a page that was not
            // there before counts as new. The index is left out, as the table says. QMap runs in
            // key order, so the result comes sorted like the lists in the table.
            if (it.key() != QStringLiteral("index.html") && przed.value(it.key()) != it.value())
                nowe << it.key();
        }
        EXPECT_EQ(nowe, z.noweWTatrach);
    }
}

// A tree of more albums than the process may hold folders open by default: the run makes room
// for them up to the system's hard limit.
TEST_F(AlbumyTest, WieleAlbumowPonadMiekkiLimitPlikow)
{
    // 120 albums of one photo each, with pictures of 8 by 8 pixels to keep the run short.
    for (int i = 0; i < 120; ++i)
        Zdjecie(QStringLiteral("k%1/a.jpg").arg(i), 8, 8);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit przed = limit;
    // The run can raise its soft limit no further than the hard one, so where that is low the test
    // is skipped and not failed.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 1024)
        GTEST_SKIP() << "the hard limit leaves no room to test";
    // A hundred open files is fewer than the 120 albums, so holding one folder open for each album
    // needs the limit raised.
    limit.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    // The error is caught inside the lambda and turned into an empty result, so the old limit is
    // restored before an ASSERT can leave the test. Left at 100, it would apply to the tests run
    // after this one in the same process.
    const auto wynik = [this]() -> std::optional<WynikGeneracji> {
        try {
            return Generuj();
        } catch (const Blad& blad) {
            ADD_FAILURE() << blad.Komunikat().toStdString();
            return std::nullopt;
        }
    }();
    ::setrlimit(RLIMIT_NOFILE, &przed);
    ASSERT_TRUE(wynik);
    EXPECT_EQ(wynik->albumy.size(), 120);
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("k119/zdj1.htm")));
}

} // namespace kadrel
