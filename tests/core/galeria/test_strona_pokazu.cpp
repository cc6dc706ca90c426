// SPDX-License-Identifier: MIT
#include "core/galeria/strona_pokazu.h"

#include "oczekiwana_glowa.h"
#include "wyglad_testowy.h"

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Compares the slide show page with HTML written out here. PokazDrugiZPieciu holds the whole page
// for photo 2 of 5 under default settings, and the tests on numbering, subtitle and description
// edit that list by line index before comparing. A line added to or removed from the expected page
// therefore moves the indexes used further down. The date is fixed so that the result does not
// depend on the day of the run.
const QDate kDzien(2009, 12, 11);

// Photo n of m: page ani<n>.htm with its still page zdj<n>.htm. The image is the same for every n,
// and the description is empty unless given.
DaneStrony Dane(int n, int m, const QString& opis = {})
{
    return DaneGalerii(QStringLiteral("/g/ani%1.htm").arg(n), QStringLiteral("zdj%1.htm").arg(n),
                       QStringLiteral("duzy_a.jpg"), n, m, opis);
}

QStringList PokazDrugiZPieciu()
{
    // The refresh line is an extra line of the head, at index 6. It leads to the next page,
    // ani3.htm, while the Stop link leads to the still page of the same photo, zdj2.htm.
    return OczekiwanaGlowa(QStringLiteral("Galeria zdjęć"), QStringLiteral(R"(  <META HTTP-EQUIV="refresh" CONTENT="3; URL=ani3.htm">)")) + QStringList{
        R"()",
        R"(  <!-- Pokaz -->)",
        R"(  <CENTER>)",
        R"(    <TABLE BORDER="0" WIDTH="530"><TR><TD>)",
        R"(      <P ALIGN="left"><FONT FACE="Verdana" SIZE="4">)",
        R"(      <A HREF="index.html" CLASS="odnosnik">Galeria</A>&nbsp;&nbsp;)",
        R"(      <A HREF="zdj2.htm" CLASS="odnosnik">[] Stop</A>)",
        R"(      </FONT></P>)",
        R"()",
        R"(      <!-- Nazwa -->)",
        R"(      <BR>)",
        QStringLiteral(R"(      <P ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        R"(      </P>)",
        R"()",
        R"()",
        QStringLiteral(R"(      <!-- Podaj numer aktualnego zdjęcia -->)"),
        R"(      <BR><P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#008000" SIZE="3">2 z 5</FONT></P>)",
        R"()",
        QStringLiteral(R"(      <!-- Wyświetl zdjęcie -->)"),
        R"(      <P ALIGN="center"><IMG SRC="duzy_a.jpg" ALT="duzy_a.jpg"></P>)",
        R"(    </TD></TR></TABLE>)",
        R"(  </CENTER>)",
        R"(</BODY>)",
        R"(</HTML>)",
    };
}

} // namespace

TEST(StronaPokazu, DrugaZPieciuZUstawieniamiDomyslnymi)
{
    EXPECT_EQ(LinieStronyPokazu(Wyglad(), Dane(2, 5), kDzien), PokazDrugiZPieciu());
}

TEST(StronaPokazu, OstatniaWracaDoPierwszej)
{
    UstawieniaGalerii u;
    u.CzasPrzejscia = QStringLiteral("7");
    // After the last photo the show starts again: page 5 of 5 leads to ani1.htm. A gallery of one
    // photo leads back to itself.
    EXPECT_EQ(LinieStronyPokazu(Wyglad(u), Dane(5, 5), kDzien)[6],
              QStringLiteral(R"(  <META HTTP-EQUIV="refresh" CONTENT="7; URL=ani1.htm">)"));
    EXPECT_EQ(LinieStronyPokazu(Wyglad(), Dane(1, 1), kDzien)[6],
              QStringLiteral(R"(  <META HTTP-EQUIV="refresh" CONTENT="3; URL=ani1.htm">)"));
}

TEST(StronaPokazu, BezNumeracjiDwiePusteLinie)
{
    UstawieniaGalerii u;
    u.PokazNumerZdjecia = false;
    QStringList oczekiwane = PokazDrugiZPieciu();
    oczekiwane.remove(30, 3);
    EXPECT_EQ(LinieStronyPokazu(Wyglad(u), Dane(2, 5), kDzien), oczekiwane);
}

TEST(StronaPokazu, PodtytulIOpis)
{
    UstawieniaGalerii u;
    u.PodtytulGalerii = QStringLiteral("Wakacje");
    u.PokazOpisZdjecia = true;
    // An image 520 wide goes with the table width of 530 already in the expected page, so that
    // line needs no change.
    u.WielkoscObrazu = QStringLiteral("520x390");
    QStringList oczekiwane = PokazDrugiZPieciu();
    // Replaces the bare closing P line, as the subtitle line closes the paragraph itself. The
    // number of lines stays the same, so index 36 below still counts from the default page.
    oczekiwane[28] = QString(23, u' ') + QStringLiteral(R"(<BR><FONT FACE="Verdana" COLOR ="#000000" SIZE="4">Wakacje</FONT></P>)");
    // Goes in right after the image line and before the end of the table cell.
    oczekiwane.insert(36, QStringLiteral(R"(    <P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#800000" SIZE="3">Łódź</FONT></P>)"));
    EXPECT_EQ(LinieStronyPokazu(Wyglad(u), Dane(2, 5, QStringLiteral("Łódź")), kDzien), oczekiwane);
}

} // namespace kadrel
