// SPDX-License-Identifier: MIT
#include "core/galeria/strona_zdjecia_responsywna.h"

#include "core/galeria/bloki_responsywne.h"
#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"

namespace kadrel {

namespace {

// A sideways swipe is the page's own: the browser's swipe through its history would go along too.
QStringList RegulyStrony(const WygladStron& w, const DaneStrony& d)
{
    // A basis of 100% that may not shrink gives .uruchom a line of its own, so the counter and the
    // buttons share the next. The buttons grow into the space left and align right; where the two
    // do not fit side by side, flex-wrap moves the buttons below.
    QStringList reguly{QStringLiteral("html { overscroll-behavior-x: none; }"),
            QStringLiteral(".sterowanie { display: flex; flex-wrap: wrap; align-items: center; "
                           "justify-content: space-between; max-width: ")
                + QString::number(w.obraz.szerokosc) + QStringLiteral("px; margin: 0 auto; }"),
            QStringLiteral(".uruchom { flex: 1 0 100%; text-align: right; }"),
            QStringLiteral(".licznik { flex: 0 0 auto; text-align: left; }"),
            QStringLiteral(".przyciski { flex: 1 1 auto; text-align: right; }")};
    // With height: auto the film keeps its proportions when max-width narrows it; a photo's page
    // does without the rule.
    if (d.film)
        reguly << QStringLiteral("video { max-width: 100%; height: auto; }");
    return reguly;
}

// The class names here must match those in RegulyStrony, which does the layout that the classic
// page leaves to table cells.
QStringList LinieSterowania(const WygladStron& w, const DaneStrony& d)
{
    QStringList linie{
        Wciecie(4) + QStringLiteral(R"(<DIV CLASS="sterowanie">)"),
        Wciecie(6) + QStringLiteral(R"(<DIV CLASS="uruchom"><FONT SIZE=")") + w.rozmiarNapisow + QStringLiteral(R"(" FACE=")")
            + w.czcionka + QStringLiteral(R"("><A HREF=")") + d.stronaPowiazana
            + QStringLiteral(R"(" CLASS="odnosnik przycisk">)") + w.tekstPokazu + QStringLiteral("</A></FONT></DIV>"),
        Wciecie(6) + QStringLiteral(R"(<DIV CLASS="licznik">)"),
    };
    // The DIV around the counter is written even when numbers are off and then stays empty; the
    // buttons still end up on the right through their own alignment.
    if (w.pokazNumer)
        linie << LiniaNumeruResponsywna(w, d.N, d.M, Wciecie(8) + QStringLiteral(R"(<P ALIGN="left")"));
    const Sasiedzi& s = d.sasiedzi;
    linie << Wciecie(6) + QStringLiteral("</DIV>")
          << Wciecie(6) + QStringLiteral(R"(<DIV CLASS="przyciski"><B>)") + CzcionkaNapisow(w, w.rozmiarPrzyciskow)
          << Wciecie(8) + PrzyciskNawigacji(s.pierwsza, QStringLiteral("«"), QStringLiteral("pierwsze"),
                                            QStringLiteral("Pierwsze zdjęcie"))
          << Wciecie(8) + PrzyciskNawigacji(s.poprzednia, QStringLiteral("‹"), QStringLiteral("poprzednie"),
                                            QStringLiteral("Poprzednie zdjęcie"))
          << Wciecie(8) + PrzyciskNawigacji(NazwaIndeksu(), QStringLiteral("^"), QStringLiteral("galeria"),
                                            QStringLiteral("Galeria"))
          << Wciecie(8) + PrzyciskNawigacji(s.nastepna, QStringLiteral("›"), QStringLiteral("nastepne"),
                                            QStringLiteral("Następne zdjęcie"))
          << Wciecie(8) + PrzyciskNawigacji(s.ostatnia, QStringLiteral("»"), QStringLiteral("ostatnie"),
                                            QStringLiteral("Ostatnie zdjęcie"))
          << Wciecie(6) + QStringLiteral("</FONT></B></DIV>")
          << Wciecie(4) + QStringLiteral("</DIV>");
    return linie;
}

} // namespace

// The style rules are made from the same data as the body, so the film's rule and the film's
// player appear together. d.film is dereferenced only in the branch where it is set. The scripts
// follow the controls and the picture, so those elements are already in the document when the
// browser reaches them, and the player's script is added for a film alone.
QStringList LinieStronyZdjeciaResponsywnej(const WygladStron& w, const DaneStrony& d, const QDate& data)
{
    return LinieGlowyResponsywnej(w, d, data, {}, RegulyStrony(w, d))
           + LiniePoczatkuTresci(w, QStringLiteral("Galeria"), d.naglowek, d.sciezkaAlbumu, 23, QStringLiteral("Sterowanie"))
           + LinieSterowania(w, d) + QStringList{QString()}
           + (d.film ? LinieFilmu(w, d, 4, StylWysokosciEkranu(d.film->wymiary)) : LinieObrazuResponsywnego(w, d, 4))
           + LinieKoncaZdjecia(w, d) + LinieSkryptuKlawiszy(2) + (d.film ? LinieSkryptuOdtwarzacza(2) : QStringList())
           + QStringList{QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
}

} // namespace kadrel
