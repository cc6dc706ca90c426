// SPDX-License-Identifier: MIT
#include "core/galeria/strona_pokazu_responsywna.h"

#include "core/galeria/bloki_responsywne.h"
#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"

namespace kadrel {

// Writes one slide as the table version does, with the same order of links, name, number and
// image, but inside a DIV that can narrow with the screen. The rule for that DIV and the line from
// LiniaOdswiezania both travel to the head through LinieGlowyResponsywnej, and the links are
// written out by hand to carry the button classes.
QStringList LinieStronyPokazuResponsywnej(const WygladStron& w, const DaneStrony& d, const QDate& data)
{
    // A maximum, not a fixed width: an image width of 800 gives at most 810 pixels, and a narrower
    // screen shrinks the block instead of scrolling sideways.
    const QStringList reguly{QStringLiteral(".slajd { max-width: ") + QString::number(w.obraz.szerokosc + 10)
                             + QStringLiteral("px; margin: 0 auto; }")};
    QStringList linie = LinieGlowyResponsywnej(w, d, data, {LiniaOdswiezania(w, d)}, reguly);
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Pokaz -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << Wciecie(4) + QStringLiteral(R"(<DIV CLASS="slajd">)")
          << Wciecie(6) + QStringLiteral(R"(<P ALIGN="left">)") + CzcionkaNapisow(w, w.rozmiarNapisow)
          << Wciecie(6) + QStringLiteral(R"(<A HREF=")") + NazwaIndeksu() + QStringLiteral(R"(" CLASS="odnosnik przycisk">)")
                 + w.tekstGalerii + QStringLiteral("</A>&nbsp;&nbsp;")
          << Wciecie(6) + QStringLiteral(R"(<A HREF=")") + d.stronaPowiazana
                 + QStringLiteral(R"(" CLASS="odnosnik przycisk">)") + w.tekstPrzegladania + QStringLiteral("</A>")
          << Wciecie(6) + QStringLiteral("</FONT></P>")
          << LinieNazwyPokazu(w, d, LiniaNumeruResponsywna(w, d.N, d.M, Wciecie(6) + QStringLiteral(R"(<BR><P ALIGN="center")")))
          << QString()
          << LinieObrazuResponsywnego(w, d, 6)
          << Wciecie(4) + QStringLiteral("</DIV>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

} // namespace kadrel
