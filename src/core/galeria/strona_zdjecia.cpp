// SPDX-License-Identifier: MIT
#include "core/galeria/strona_zdjecia.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

namespace kadrel {

namespace {

QString Przycisk(const QString& cel, const QString& znak)
{
    return Wciecie(11) + Odnosnik(cel, znak) + QStringLiteral("&nbsp;&nbsp;");
}

} // namespace

QStringList LinieStronyZdjecia(const WygladStron& w, const DaneStrony& d, const QDate& data)
{
    const QString czcionka = w.czcionka;
    const QString poprzednia = NazwaStronyZdjecia(d.N > 1 ? d.N - 1 : d.N);
    const QString nastepna = NazwaStronyZdjecia(d.N < d.M ? d.N + 1 : d.M);

    QStringList linie = LinieGlowyStrony(w, d.tytul, data);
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
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(w.obraz.szerokosc) + QStringLiteral(R"(">)")
          << Wciecie(6) + QStringLiteral("<TR>")
          << Wciecie(8) + QStringLiteral(R"(<TD COLSPAN="2"><P ALIGN="right"><FONT SIZE=")") + w.rozmiarNapisow
                 + QStringLiteral(R"(" FACE=")") + czcionka + QStringLiteral(R"(">)")
                 + Odnosnik(d.stronaPowiazana, w.tekstPokazu) + QStringLiteral("</FONT></P></TD>")
          << Wciecie(6) + QStringLiteral("</TR>")
          << Wciecie(6) + QStringLiteral("<TR>")
          << Wciecie(8) + QStringLiteral(R"(<TD WIDTH="30%">)");
    if (w.pokazNumer)
        linie << LiniaNumeru(w, d, Wciecie(10) + QStringLiteral(R"(<P ALIGN="left")"));
    linie << Wciecie(8) + QStringLiteral("</TD>")
          << Wciecie(8) + QStringLiteral(R"(<TD WIDTH="70%" ALIGN="right"><B>)")
                 + CzcionkaNapisow(w, w.rozmiarPrzyciskow)
          << Przycisk(NazwaStronyZdjecia(1), QStringLiteral("«"))
          << Przycisk(poprzednia, QStringLiteral("‹"))
          << Przycisk(NazwaIndeksu(), QStringLiteral("^"))
          << Przycisk(nastepna, QStringLiteral("›"))
          << Przycisk(NazwaStronyZdjecia(d.M), QStringLiteral("»"))
          << Wciecie(8) + QStringLiteral("</FONT></B></TD>")
          << Wciecie(6) + QStringLiteral("</TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << QString()
          << QString()
          << LinieZdjecia(w, d, 4);
    if (!d.daneZdjecia.isEmpty())
        linie << LiniaOpisu(w, d.daneZdjecia);
    linie << QString()
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

std::optional<GotowaStrona> StronaZdjecia(const WygladStron& w, const DaneStrony& dane, const QDate& data)
{
    const auto dopasowane = DopasujDaneStrony(dane);
    if (!dopasowane)
        return std::nullopt;
    return GotowaStrona{dopasowane->sciezka, BajtyStrony(LinieStronyZdjecia(w, *dopasowane, data))};
}

void ZapiszStroneZdjecia(const WygladStron& w, const DaneStrony& dane, const QDate& data)
{
    if (const auto strona = StronaZdjecia(w, dane, data))
        ZapiszNowyPlik(strona->sciezka, strona->bajty);
}

} // namespace kadrel
