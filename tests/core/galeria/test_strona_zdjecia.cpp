// SPDX-License-Identifier: MIT
#include "core/galeria/strona_zdjecia.h"
#include "core/galeria/tekst_strony.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include "oczekiwana_glowa.h"
#include "wyglad_testowy.h"

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Checks the classic photo page of a gallery line by line against text written out by hand. Dane
// builds the page's data, LinieStronyZdjecia turns them, with a look and a fixed day, into lines,
// and the tests compare these with StronaPierwszaZPieciu, whole or with one line taken out or put
// in. Several checks pick lines by index, so a line added to the head or the body shifts the
// numbers used below. DopasujDaneStrony, which tidies the data, and ZapiszStrone, which writes the
// lines to a file, are tested here too.
const QDate kDzien(2009, 12, 11);

// The image is the same for every n, so pages with different numbers differ in their own links and
// not in the picture.
DaneStrony Dane(int n, int m, const QString& opis = {})
{
    return DaneGalerii(QStringLiteral("/g/zdj%1.htm").arg(n), QStringLiteral("ani%1.htm").arg(n),
                       QStringLiteral("duzy_a.jpg"), n, m, opis);
}

// The indexes used by the tests count from the start of the whole page. The line "1 z 5" is entry
// 17 of the list below and index 32 of the page, so the head from OczekiwanaGlowa has to be 15
// lines long.
QStringList StronaPierwszaZPieciu()
{
    return OczekiwanaGlowa(QStringLiteral("Galeria zdjęć")) + QStringList{
        R"()",
        R"(  <!-- Galeria -->)",
        R"(  <CENTER>)",
        R"()",
        R"(    <!-- Nazwa -->)",
        R"(    <BR><BR>)",
        QStringLiteral(R"(    <DIV ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        R"(    </DIV>)",
        R"()",
        R"(    <!-- Sterowanie -->)",
        R"(    <BR><BR>)",
        R"(    <TABLE BORDER="0" WIDTH="520">)",
        R"(      <TR>)",
        R"(        <TD COLSPAN="2"><P ALIGN="right"><FONT SIZE="4" FACE="Verdana"><A HREF="ani1.htm" CLASS="odnosnik">Uruchom pokaz</A></FONT></P></TD>)",
        R"(      </TR>)",
        R"(      <TR>)",
        R"(        <TD WIDTH="30%">)",
        R"(          <P ALIGN="left" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#008000" SIZE="3">1 z 5</FONT></P>)",
        R"(        </TD>)",
        R"(        <TD WIDTH="70%" ALIGN="right"><B><FONT FACE="Verdana" SIZE="6">)",
        QStringLiteral(R"(           <A HREF="zdj1.htm" CLASS="odnosnik">«</A>&nbsp;&nbsp;)"),
        QStringLiteral(R"(           <A HREF="zdj1.htm" CLASS="odnosnik">‹</A>&nbsp;&nbsp;)"),
        R"(           <A HREF="index.html" CLASS="odnosnik">^</A>&nbsp;&nbsp;)",
        QStringLiteral(R"(           <A HREF="zdj2.htm" CLASS="odnosnik">›</A>&nbsp;&nbsp;)"),
        QStringLiteral(R"(           <A HREF="zdj5.htm" CLASS="odnosnik">»</A>&nbsp;&nbsp;)"),
        R"(        </FONT></B></TD>)",
        R"(      </TR>)",
        R"(    </TABLE>)",
        R"()",
        R"()",
        QStringLiteral(R"(    <!-- Wyświetl zdjęcie -->)"),
        R"(    <P ALIGN="center"><IMG SRC="duzy_a.jpg" ALT="duzy_a.jpg"></P>)",
        R"()",
        R"(  </CENTER>)",
        R"(</BODY>)",
        R"(</HTML>)",
    };
}

// Lines 37 to 40: previous, index, next, last.
QStringList Strzalki(const QStringList& strona)
{
    // Index 35 holds the arrow to the first page, which is left out because it leads to zdj1.htm
    // whatever the page's number.
    return strona.mid(36, 4);
}

// The blanks in front are part of the expected line, as the comparison is exact.
QString Strzalka(const char* cel, const QString& znak)
{
    return QStringLiteral(R"(           <A HREF="%1" CLASS="odnosnik">%2</A>&nbsp;&nbsp;)").arg(QString::fromLatin1(cel), znak);
}

} // namespace

TEST(StronaZdjecia, PierwszaZPieciuZUstawieniamiDomyslnymi)
{
    EXPECT_EQ(LinieStronyZdjecia(Wyglad(), Dane(1, 5), kDzien), StronaPierwszaZPieciu());
}

TEST(StronaZdjecia, StrzalkiNieZawijajaSie)
{
    // At the ends the arrows stay on the page itself: on page 5 of 5 "next" leads to zdj5.htm, and
    // on the only page of 1 all of them lead to zdj1.htm. Page 3 of 5 shows the plain case, 2
    // behind and 4 ahead.
    const UstawieniaGalerii u;
    const QString idx = Strzalka("index.html", QStringLiteral("^"));
    const struct {
        int n;
        int m;
        QStringList strzalki;
    } przypadki[] = {
        {5, 5, {Strzalka("zdj4.htm", QStringLiteral("‹")), idx, Strzalka("zdj5.htm", QStringLiteral("›")), Strzalka("zdj5.htm", QStringLiteral("»"))}},
        {1, 1, {Strzalka("zdj1.htm", QStringLiteral("‹")), idx, Strzalka("zdj1.htm", QStringLiteral("›")), Strzalka("zdj1.htm", QStringLiteral("»"))}},
        {3, 5, {Strzalka("zdj2.htm", QStringLiteral("‹")), idx, Strzalka("zdj4.htm", QStringLiteral("›")), Strzalka("zdj5.htm", QStringLiteral("»"))}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.n << " of " << p.m);
        EXPECT_EQ(Strzalki(LinieStronyZdjecia(Wyglad(u), Dane(p.n, p.m), kDzien)), p.strzalki);
    }
}

TEST(StronaZdjecia, BezNumeracjiKomorkaJestPusta)
{
    UstawieniaGalerii u;
    u.PokazNumerZdjecia = false;
    QStringList oczekiwane = StronaPierwszaZPieciu();
    // Index 32 is the line with "1 z 5". Only it goes, so the cell's opening and closing tags stay
    // and the table keeps its two columns.
    oczekiwane.removeAt(32);
    EXPECT_EQ(LinieStronyZdjecia(Wyglad(u), Dane(1, 5), kDzien), oczekiwane);
}

TEST(StronaZdjecia, OpisTylkoGdyWlaczonyINiepusty)
{
    UstawieniaGalerii u;
    // The description carries tags, an ampersand and quotes, and is expected in the page
    // unchanged: the classic page takes it as HTML.
    const QString opis = QStringLiteral(R"(Zachód <b>słońca</b> & "morze")");
    const QString linia = QStringLiteral(R"(    <P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#800000" SIZE="3">)")
                          + opis + QStringLiteral("</FONT></P>");
    EXPECT_EQ(LinieStronyZdjecia(Wyglad(u), Dane(1, 5, opis), kDzien), StronaPierwszaZPieciu()) << "descriptions off";
    u.PokazOpisZdjecia = true;
    // A description of blanks alone counts as none, so no empty paragraph appears even with
    // descriptions on.
    EXPECT_EQ(LinieStronyZdjecia(Wyglad(u), Dane(1, 5, QStringLiteral("   ")), kDzien), StronaPierwszaZPieciu());
    QStringList oczekiwane = StronaPierwszaZPieciu();
    // Index 47 is just after the image's line, 46. The data below have a blank on each side of the
    // description, and the expected line has neither.
    oczekiwane.insert(47, linia);
    EXPECT_EQ(LinieStronyZdjecia(Wyglad(u), Dane(1, 5, QStringLiteral(" ") + opis + QStringLiteral(" ")), kDzien), oczekiwane);
}

TEST(StronaZdjecia, PodtytulSzerokoscIWciecie23)
{
    UstawieniaGalerii u;
    u.PodtytulGalerii = QStringLiteral("2009-12-11");
    u.WielkoscObrazu = QStringLiteral("1024x768");
    const QStringList linie = LinieStronyZdjecia(Wyglad(u), Dane(2, 5), kDzien);
    // The subtitle takes the place of the line that only closed the DIV, index 22, so the lines
    // after it keep their numbers: the table is still at 26 and the slideshow's link at 28.
    EXPECT_EQ(linie[22], QString(23, u' ') + QStringLiteral(R"(<BR><FONT FACE="Verdana" COLOR ="#000000" SIZE="4">2009-12-11</FONT></DIV>)"));
    // Only the width of "1024x768" reaches the table, in place of the default 520.
    EXPECT_EQ(linie[26], QStringLiteral(R"(    <TABLE BORDER="0" WIDTH="1024">)"));
    EXPECT_EQ(linie[28], QStringLiteral(R"(        <TD COLSPAN="2"><P ALIGN="right"><FONT SIZE="4" FACE="Verdana"><A HREF="ani2.htm" CLASS="odnosnik">Uruchom pokaz</A></FONT></P></TD>)"));
}

TEST(StronaZdjecia, PustyTytulToNazwaStrony)
{
    // Names come with capitals and blanks around them, and title and heading are blank. The result
    // has trimmed, lower-case file names, and the page's own file name stands in for both texts.
    const auto dane = DopasujDaneStrony({.sciezka = QStringLiteral("/Galerie/Moja/ZDJ3.HTM"),
                                         .stronaPowiazana = QStringLiteral(" ANI3.htm "),
                                         .tytul = QStringLiteral(" "),
                                         .naglowek = QString(),
                                         .obraz = QStringLiteral(" DUZY_A.JPG "),
                                         .N = 3,
                                         .M = 5,
                                         .opis = {}});
    ASSERT_TRUE(dane);
    EXPECT_EQ(dane->sciezka, QStringLiteral("/Galerie/Moja/zdj3.htm")) << "the folder keeps its case";
    EXPECT_EQ(dane->tytul, QStringLiteral("zdj3.htm"));
    EXPECT_EQ(dane->naglowek, QStringLiteral("zdj3.htm"));
    EXPECT_EQ(dane->stronaPowiazana, QStringLiteral("ani3.htm"));
    EXPECT_EQ(dane->obraz, QStringLiteral("duzy_a.jpg"));
    EXPECT_FALSE(DopasujDaneStrony(
        {.sciezka = QStringLiteral(" "), .stronaPowiazana = QStringLiteral("ani1.htm"), .tytul = {}, .naglowek = {}, .obraz = {}, .N = 1, .M = 1, .opis = {}}));
    EXPECT_FALSE(DopasujDaneStrony(
        {.sciezka = QStringLiteral("/g/zdj1.htm"), .stronaPowiazana = QStringLiteral(" "), .tytul = {}, .naglowek = {}, .obraz = {}, .N = 1, .M = 1, .opis = {}}));
}

TEST(StronaZdjecia, BajtyStrzalekWCp1250)
{
    QTemporaryDir katalog;
    DaneStrony dane = Dane(1, 5);
    // The path is replaced after Dane has built the data, so the file lands in the temporary
    // folder, which QTemporaryDir removes at the end of the test.
    dane.sciezka = katalog.filePath(QStringLiteral("zdj1.htm"));
    ZapiszStrone(dane.sciezka, LinieStronyZdjecia(Wyglad(), dane, kDzien));
    const QByteArray bajty = CzytajBajty(dane.sciezka);
    EXPECT_EQ(bajty, BajtyLinii(StronaPierwszaZPieciu()));
    // In CP1250 each of these arrows is a single byte, where UTF-8 would need two or three. The
    // closing tag after it also ends the hex escape, since "<" is no hex digit.
    for (const char* strzalka : {">\xAB</A>", ">\x8B</A>", ">\x9B</A>", ">\xBB</A>"})
        EXPECT_TRUE(bajty.contains(strzalka)) << strzalka;
}

} // namespace kadrel
