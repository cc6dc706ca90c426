// SPDX-License-Identifier: MIT
#include "core/galeria/plik_indeksu.h"
#include "core/galeria/strona_indeksu.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include "oczekiwana_glowa.h"
#include "wyglad_testowy.h"

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Compares the index page, line by line, with HTML written out here: first the header under
// various settings, then rows of thumbnails with their closing lines, and last a file written
// piece by piece through PlikIndeksu. The expected page is put together from the same parts
// throughout: the header, which leaves the first table row open, then cells and row breaks, then
// the tail that closes the last row. A fixed date goes into each header, so the result does not
// depend on the day the tests run.
const QDate kDzien(2009, 12, 11);

// The last line opens the first row of the table, so the cells of the first row follow without a
// row opening of their own. The width 460 is four columns of 115. Lines are compared exactly, down
// to spaces inside tags.
QStringList NaglowekDomyslny()
{
    return OczekiwanaGlowa(QStringLiteral("Galeria zdjęć")) + QStringList{
        R"()",
        R"(  <!-- Kadrel -->)",
        R"(  <CENTER>)",
        R"()",
        R"(    <!-- Nazwa -->)",
        R"(    <BR><BR>)",
        QStringLiteral(R"(    <DIV ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        R"(    </DIV>)",
        R"()",
        R"(    <!-- Galeria -->)",
        R"(    <BR><BR>)",
        R"(    <TABLE BORDER="0" WIDTH="460">)",
        R"(    <TR><TD>)",
        R"(        <P ALIGN="right"><FONT FACE="Verdana" SIZE="4">)",
        R"(          <A HREF="ani1.htm" CLASS="odnosnik">Uruchom pokaz</A>)",
        R"(      </FONT></TD></TR>)",
        R"(    </TABLE>)",
        R"()",
        R"(    <TABLE BORDER="1" STYLE="border-collapse: collapse" BORDERCOLOR="#FFFFFF">)",
        R"(        <TR HEIGHT="115">)",
    };
}

// One arg() call fills all three %1 marks, as QString replaces each occurrence of the
// lowest-numbered mark.
QString Komorka(int n)
{
    return QStringLiteral(R"(          <TD ALIGN="center" WIDTH="115"><A HREF="zdj%1.htm"><IMG SRC="maly_f%1.jpg" ALT="maly_f%1.jpg" BORDER="0"></A></TD>)")
        .arg(n);
}

// Filler for the last row: same width as a photo's cell, but no link.
const QString kPusta = QStringLiteral(R"(          <TD ALIGN="center" WIDTH="115"></TD>)");
const QString kKoniecWiersza = QStringLiteral("        </TR>");
const QString kNowyWiersz = QStringLiteral(R"(        <TR HEIGHT="115">)");
// Begins with the end of a row because the last row is closed by the ending, not by the last cell.
// It is defined after kKoniecWiersza, which it copies while the program starts.
const QStringList kOgon{kKoniecWiersza, QStringLiteral("    </TABLE>"), QStringLiteral("  </CENTER>"),
                        QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};

// Builds the page without its header, so the first row opening is missing from the result. Each
// call gets a new Indeks, so the place of a cell has to follow from its number and the column
// count, not from earlier calls.
QStringList KomorkiIOgon(const WygladStron& w, int m, int kolumny)
{
    QStringList linie;
    for (int n = 1; n <= m; ++n)
        linie << LinieMiniatury(w, Indeks(w, kolumny), {.n = n, .nazwa = QStringLiteral("f%1.jpg").arg(n)}, KomorkaZdjecia(n, m));
    return linie << LinieZakonczeniaIndeksu(w, Indeks(w, kolumny), m);
}

} // namespace

TEST(StronaIndeksu, NaglowekZUstawieniamiDomyslnymi)
{
    EXPECT_EQ(LinieNaglowkaIndeksu(Wyglad(), Indeks(Wyglad(), 4), kDzien), NaglowekDomyslny());
}

TEST(StronaIndeksu, NaglowekZPodtytulemTlemIPrzycietymiTekstami)
{
    UstawieniaGalerii u;
    u.NazwaGalerii = QStringLiteral("  Góry  ");
    u.PodtytulGalerii = QStringLiteral(" lato 2009 ");
    // Of this path the page keeps just the file name, with its upper-case ending as it is.
    u.TloStrony = QStringLiteral("/home/ala/tla/Niebo.JPG");
    u.WielkoscMiniatur = QStringLiteral("75x100");
    u.TekstPokazu = QString();
    const QStringList linie = LinieNaglowkaIndeksu(Wyglad(u), Indeks(Wyglad(u), 5), kDzien);
    ASSERT_EQ(linie.size(), 35);
    EXPECT_EQ(linie[6], QStringLiteral("  <TITLE>Góry</TITLE>"));
    EXPECT_EQ(linie[14], QStringLiteral(R"(<BODY BGCOLOR="#C0C0C0" BACKGROUND="Niebo.JPG">)"));
    EXPECT_EQ(linie[21], QStringLiteral(R"(    <DIV ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Góry</B></FONT>)"));
    EXPECT_EQ(linie[22], QString(20, u' ') + QStringLiteral(R"(<BR><FONT FACE="Verdana" COLOR ="#000000" SIZE="4">lato 2009</FONT></DIV>)"));
    // 5 columns of 115. The longer side sets the cell, 100 + 15, so 75x100 gives the same cell as
    // the default thumbnails.
    EXPECT_EQ(linie[26], QStringLiteral(R"(    <TABLE BORDER="0" WIDTH="575">)"));
    EXPECT_EQ(linie[29], QStringLiteral(R"(          <A HREF="ani1.htm" CLASS="odnosnik"></A>)"));
    EXPECT_EQ(linie[34], QStringLiteral(R"(        <TR HEIGHT="115">)"));
}

TEST(StronaIndeksu, MiniaturaBezLiterXDajeKomorke15)
{
    UstawieniaGalerii u;
    // A capital X does not separate the sides, so no size is read and the cell is 0 + 15. Four
    // columns then make the table width of 60.
    u.WielkoscMiniatur = QStringLiteral("100X75");
    EXPECT_EQ(RozmiarKomorki(Wyglad(u)), 15);
    EXPECT_EQ(LinieNaglowkaIndeksu(Wyglad(u), Indeks(Wyglad(u), 4), kDzien)[26], QStringLiteral(R"(    <TABLE BORDER="0" WIDTH="60">)"));
}

TEST(StronaIndeksu, WierszeKomorekIWypelnienie)
{
    const UstawieniaGalerii u;
    const QString k1 = Komorka(1), k2 = Komorka(2), k3 = Komorka(3), k4 = Komorka(4);
    const struct {
        int m;
        int kolumny;
        QStringList linie;
    } przypadki[] = {
        {3, 4, QStringList{k1, k2, k3, kPusta} + kOgon},
        {4, 4, QStringList{k1, k2, k3, k4} + kOgon},
        {2, 1, QStringList{k1, kKoniecWiersza, kNowyWiersz, k2} + kOgon},
        {3, 2, QStringList{k1, k2, kKoniecWiersza, kNowyWiersz, k3, kPusta} + kOgon},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.m << " photos, " << p.kolumny << " columns");
        EXPECT_EQ(KomorkiIOgon(Wyglad(u), p.m, p.kolumny), p.linie);
    }
}

TEST(StronaIndeksu, DziesiecZdjecWTrzechWierszach)
{
    const QStringList linie = KomorkiIOgon(Wyglad(), 10, 4);
    // Rows of 4, 4 and 2: the header opens the first, so two openings are left here, and the last
    // row needs two fillers.
    EXPECT_EQ(linie.count(kNowyWiersz), 2);
    EXPECT_EQ(linie.count(kPusta), 2);
    EXPECT_EQ(linie.last(), QStringLiteral("</HTML>"));
}

TEST(StronaIndeksu, PlikPowstajeWKawalkachIKonczySieCrLf)
{
    // Declared before folder, so the directory is removed after the Katalog that was opened on it
    // has been destroyed.
    QTemporaryDir katalog;
    const UstawieniaGalerii u;
    const QString galeria = katalog.path() + u'/';
    // An older index is in place, and any of its bytes left in the new file would break the
    // comparison at the end.
    ZapiszBajty(galeria + QStringLiteral("index.html"), "stary indeks");
    const Katalog folder = Katalog::Otworz(galeria);
    const WygladStron wyglad = Wyglad(u);
    PlikIndeksu indeks(wyglad, folder, Indeks(wyglad, 4));
    // The header, the thumbnails and the ending are written in this order, as each piece continues
    // the markup of the one before.
    indeks.ZapiszNaglowekIndeksu(kDzien);
    indeks.DodajMiniature({.n = 1, .nazwa = QStringLiteral("f1.jpg")}, false);
    indeks.ZakonczIndeks();
    const QStringList oczekiwane = NaglowekDomyslny() + QStringList{Komorka(1), kPusta, kPusta, kPusta} + kOgon;
    // Compares raw bytes, so the encoding and the line endings count as well as the text.
    EXPECT_EQ(CzytajBajty(galeria + QStringLiteral("index.html")), BajtyLinii(oczekiwane));
}

} // namespace kadrel
