// SPDX-License-Identifier: MIT
#include "core/galeria/strona_pokazu.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

namespace kadrel {

QStringList LinieStronyPokazu(const WygladStron& w, const DaneStrony& d, int czasPrzejscia, const QDate& data)
{
    const QString kolejna = NazwaStronyPokazu(d.N < d.M ? d.N + 1 : 1);
    const QString odswiezanie = Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="refresh" CONTENT=")")
                                + QString::number(czasPrzejscia) + QStringLiteral("; URL=") + kolejna
                                + QStringLiteral(R"(">)");

    QStringList linie = LinieGlowyStrony(w, d.tytul, data, odswiezanie);
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Pokaz -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(w.obraz.szerokosc + 10) + QStringLiteral(R"("><TR><TD>)")
          << Wciecie(6) + QStringLiteral(R"(<P ALIGN="left">)") + CzcionkaNapisow(w, w.rozmiarNapisow)
          << Wciecie(6) + Odnosnik(NazwaIndeksu(), w.tekstGalerii) + QStringLiteral("&nbsp;&nbsp;")
          << Wciecie(6) + Odnosnik(d.stronaPowiazana, w.tekstPrzegladania)
          << Wciecie(6) + QStringLiteral("</FONT></P>")
          << QString()
          << Wciecie(6) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(6) + QStringLiteral("<BR>")
          << LinieNazwy(w, d.naglowek, 6, QStringLiteral("P"), 23)
          << QString()
          << BlokSciezkiAlbumu(w, d.sciezkaAlbumu, 6);
    if (w.pokazNumer)
        linie << QString()
              << Wciecie(6) + QStringLiteral("<!-- Podaj numer aktualnego zdjęcia -->")
              << LiniaNumeru(w, d, Wciecie(6) + QStringLiteral(R"(<BR><P ALIGN="center")"));
    linie << QString()
          << LinieZdjecia(w, d, 6)
          << Wciecie(4) + QStringLiteral("</TD></TR></TABLE>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

std::optional<GotowaStrona> StronaPokazu(const WygladStron& w, const DaneStrony& dane, int czasPrzejscia, const QDate& data)
{
    const auto dopasowane = DopasujDaneStrony(dane);
    if (!dopasowane)
        return std::nullopt;
    return GotowaStrona{dopasowane->sciezka, BajtyStrony(LinieStronyPokazu(w, *dopasowane, czasPrzejscia, data))};
}

void ZapiszStronePokazu(const WygladStron& w, const DaneStrony& dane, int czasPrzejscia, const QDate& data)
{
    if (const auto strona = StronaPokazu(w, dane, czasPrzejscia, data))
        ZapiszNowyPlik(strona->sciezka, strona->bajty);
}

} // namespace kadrel
