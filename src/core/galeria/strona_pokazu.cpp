// SPDX-License-Identifier: MIT
#include "core/galeria/strona_pokazu.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"

namespace kadrel {

// Writes one slide of the slideshow: the line from LiniaOdswiezania goes into the head, and the
// body is a table of a single cell with links to the index and to the matching photo page, then
// the name, the number and the image. The number's line is built here but handed to
// LinieNazwyPokazu.
QStringList LinieStronyPokazu(const WygladStron& w, const DaneStrony& d, const QDate& data)
{
    QStringList linie = LinieGlowyStrony(w, d.tytul, data, {.poMeta = {LiniaOdswiezania(w, d)}});
    // The table is 10 pixels wider than the configured image, 810 for a width of 800.
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Pokaz -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")") + QString::number(w.obraz.szerokosc + 10)
                 + QStringLiteral(R"("><TR><TD>)")
          << Wciecie(6) + QStringLiteral(R"(<P ALIGN="left">)") + CzcionkaNapisow(w, w.rozmiarNapisow)
          << Wciecie(6) + Odnosnik(NazwaIndeksu(), w.tekstGalerii) + QStringLiteral("&nbsp;&nbsp;")
          << Wciecie(6) + Odnosnik(d.stronaPowiazana, w.tekstPrzegladania)
          << Wciecie(6) + QStringLiteral("</FONT></P>")
          << LinieNazwyPokazu(w, d, LiniaNumeru(w, d, Wciecie(6) + QStringLiteral(R"(<BR><P ALIGN="center")")))
          << QString()
          << LinieZdjecia(w, d, 6)
          << Wciecie(4) + QStringLiteral("</TD></TR></TABLE>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

} // namespace kadrel
