// SPDX-License-Identifier: MIT
#include "core/galeria/strona_zdjecia.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"

namespace kadrel {

namespace {

// Writes a photo's page from top to bottom in one expression: the head, the title block, a table
// of controls, the photo or film, and the closing lines. The controls join the link to the
// matching slide, the optional counter and five arrow links, whose targets come ready in the
// page's data. Nothing is kept between calls, so the same settings, data and date give the same
// arguments to each block.
QString Przycisk(const QString& cel, const QString& znak)
{
    return Wciecie(11) + Odnosnik(cel, znak) + QStringLiteral("&nbsp;&nbsp;");
}

// The table of the link that starts the slideshow, the counter and the arrows.
QStringList LinieSterowania(const WygladStron& w, const DaneStrony& d)
{
    // The first row spans both columns with the slideshow link; the second splits them 30 to 70
    // between counter and arrows.
    QStringList linie{
        Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")") + QString::number(w.obraz.szerokosc) + QStringLiteral(R"(">)"),
        Wciecie(6) + QStringLiteral("<TR>"),
        Wciecie(8) + QStringLiteral(R"(<TD COLSPAN="2"><P ALIGN="right"><FONT SIZE=")") + w.rozmiarNapisow
            + QStringLiteral(R"(" FACE=")") + w.czcionka + QStringLiteral(R"(">)")
            + Odnosnik(d.stronaPowiazana, w.tekstPokazu) + QStringLiteral("</FONT></P></TD>"),
        Wciecie(6) + QStringLiteral("</TR>"),
        Wciecie(6) + QStringLiteral("<TR>"),
        Wciecie(8) + QStringLiteral(R"(<TD WIDTH="30%">)"),
    };
    // Only the counter's line is optional: its cell is written regardless, so the arrows keep to
    // the second column.
    if (w.pokazNumer)
        linie << LiniaNumeru(w, d, Wciecie(10) + QStringLiteral(R"(<P ALIGN="left")"));
    const Sasiedzi& s = d.sasiedzi;
    linie << Wciecie(8) + QStringLiteral("</TD>")
          << Wciecie(8) + QStringLiteral(R"(<TD WIDTH="70%" ALIGN="right"><B>)") + CzcionkaNapisow(w, w.rozmiarPrzyciskow)
          << Przycisk(s.pierwsza, QStringLiteral("«")) << Przycisk(s.poprzednia, QStringLiteral("‹"))
          << Przycisk(NazwaIndeksu(), QStringLiteral("^")) << Przycisk(s.nastepna, QStringLiteral("›"))
          << Przycisk(s.ostatnia, QStringLiteral("»"))
          << Wciecie(8) + QStringLiteral("</FONT></B></TD>")
          << Wciecie(6) + QStringLiteral("</TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>");
    return linie;
}

} // namespace

QStringList LinieStronyZdjecia(const WygladStron& w, const DaneStrony& d, const QDate& data)
{
    // A page shows either a film or a photo, chosen by whether d.film is set; the blocks around it
    // are the same for both.
    return LinieGlowyStrony(w, d.tytul, data)
           + LiniePoczatkuTresci(w, QStringLiteral("Galeria"), d.naglowek, d.sciezkaAlbumu, 23, QStringLiteral("Sterowanie"))
           + LinieSterowania(w, d) + QStringList{QString(), QString()}
           + (d.film ? LinieFilmu(w, d, 4) : LinieZdjecia(w, d, 4)) + LinieKoncaZdjecia(w, d)
           + QStringList{QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
}

} // namespace kadrel
