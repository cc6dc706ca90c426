// SPDX-License-Identifier: MIT
#include "core/galeria/strona_zdjecia_responsywna.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

namespace kadrel {

namespace {

// A sideways swipe is the page's own: the browser's swipe through its history would go along too.
QStringList RegulyStrony(const WygladStron& w)
{
    return {QStringLiteral("html { overscroll-behavior-x: none; }"),
            QStringLiteral(".sterowanie { display: flex; flex-wrap: wrap; align-items: center; "
                           "justify-content: space-between; max-width: ")
                + QString::number(w.obraz.szerokosc) + QStringLiteral("px; margin: 0 auto; }"),
            QStringLiteral(".uruchom { flex: 1 0 100%; text-align: right; }"),
            QStringLiteral(".licznik { flex: 0 0 auto; text-align: left; }"),
            QStringLiteral(".przyciski { flex: 1 1 auto; text-align: right; }")};
}

} // namespace

QStringList LinieStronyZdjeciaResponsywnej(const WygladStron& w, const DaneStrony& d,
                                           const ObrazStronyResponsywnej& o, const QDate& data)
{
    const QString poprzednia = NazwaStronyZdjecia(d.N > 1 ? d.N - 1 : d.N);
    const QString nastepna = NazwaStronyZdjecia(d.N < d.M ? d.N + 1 : d.M);
    const QStringList zawczasu = o.nastepne.isEmpty() ? QStringList() : QStringList{LiniaObrazuZawczasu(o.nastepne)};

    QStringList linie = LinieGlowyResponsywnej(w, d.tytul, data, {}, zawczasu, RegulyStrony(w));
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Galeria -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << QString()
          << Wciecie(4) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << LinieNazwy(w, d.naglowek, 4, QStringLiteral("DIV"), 23)
          << QString()
          << BlokSciezkiAlbumu(w, d.sciezkaAlbumu, 4)
          << Wciecie(4) + QStringLiteral("<!-- Sterowanie -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << Wciecie(4) + QStringLiteral(R"(<DIV CLASS="sterowanie">)")
          << Wciecie(6) + QStringLiteral(R"(<DIV CLASS="uruchom"><FONT SIZE=")") + w.rozmiarNapisow
                 + QStringLiteral(R"(" FACE=")") + w.czcionka + QStringLiteral(R"("><A HREF=")")
                 + d.stronaPowiazana + QStringLiteral(R"(" CLASS="odnosnik przycisk">)") + w.tekstPokazu
                 + QStringLiteral("</A></FONT></DIV>")
          << Wciecie(6) + QStringLiteral(R"(<DIV CLASS="licznik">)");
    if (w.pokazNumer)
        linie << LiniaNumeruResponsywna(w, d.N, d.M, Wciecie(8) + QStringLiteral(R"(<P ALIGN="left")"));
    linie << Wciecie(6) + QStringLiteral("</DIV>")
          << Wciecie(6) + QStringLiteral(R"(<DIV CLASS="przyciski"><B>)") + CzcionkaNapisow(w, w.rozmiarPrzyciskow)
          << Wciecie(8) + PrzyciskNawigacji(NazwaStronyZdjecia(1), QStringLiteral("«"), QStringLiteral("pierwsze"),
                                            QStringLiteral("Pierwsze zdjęcie"))
          << Wciecie(8) + PrzyciskNawigacji(poprzednia, QStringLiteral("‹"), QStringLiteral("poprzednie"),
                                            QStringLiteral("Poprzednie zdjęcie"))
          << Wciecie(8) + PrzyciskNawigacji(NazwaIndeksu(), QStringLiteral("^"), QStringLiteral("galeria"),
                                            QStringLiteral("Galeria"))
          << Wciecie(8) + PrzyciskNawigacji(nastepna, QStringLiteral("›"), QStringLiteral("nastepne"),
                                            QStringLiteral("Następne zdjęcie"))
          << Wciecie(8) + PrzyciskNawigacji(NazwaStronyZdjecia(d.M), QStringLiteral("»"), QStringLiteral("ostatnie"),
                                            QStringLiteral("Ostatnie zdjęcie"))
          << Wciecie(6) + QStringLiteral("</FONT></B></DIV>")
          << Wciecie(4) + QStringLiteral("</DIV>")
          << QString()
          << LinieObrazuResponsywnego(w, d.opis, o, 4);
    if (!d.daneZdjecia.isEmpty())
        linie << LiniaOpisu(w, d.daneZdjecia);
    linie << QString()
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << LinieSkryptuKlawiszy(2)
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

std::optional<GotowaStrona> StronaZdjeciaResponsywna(const WygladStron& w, const DaneStrony& dane,
                                                     const ObrazStronyResponsywnej& obraz, const QDate& data)
{
    const auto dopasowane = DopasujDaneStrony(dane);
    if (!dopasowane)
        return std::nullopt;
    return GotowaStrona{dopasowane->sciezka, BajtyStrony(LinieStronyZdjeciaResponsywnej(w, *dopasowane, obraz, data))};
}

} // namespace kadrel
