// SPDX-License-Identifier: MIT
#include "core/galeria/strona_pokazu.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/wartosci_ustawien.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

namespace kadrel {

QStringList LinieStronyPokazu(const UstawieniaGalerii& u, const DaneStrony& d, int czasPrzejscia, const QDate& data)
{
    const QString kolejna = NazwaStronyPokazu(d.N < d.M ? d.N + 1 : 1);
    const QString odswiezanie = Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="refresh" CONTENT=")")
                                + QString::number(czasPrzejscia) + QStringLiteral("; URL=") + kolejna
                                + QStringLiteral(R"(">)");

    QStringList linie = LinieGlowyStrony(u, d.tytul, data, odswiezanie);
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Pokaz -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(SzerokoscWymiaru(u.WielkoscObrazu) + 10) + QStringLiteral(R"("><TR><TD>)")
          << Wciecie(6) + QStringLiteral(R"(<P ALIGN="left">)") + CzcionkaNapisow(u, Przytnij(u.RozmiarNapisow))
          << Wciecie(6) + Odnosnik(NazwaIndeksu(), Przytnij(u.TekstGalerii)) + QStringLiteral("&nbsp;&nbsp;")
          << Wciecie(6) + Odnosnik(d.stronaPowiazana, Przytnij(u.TekstPrzegladania))
          << Wciecie(6) + QStringLiteral("</FONT></P>")
          << QString()
          << Wciecie(6) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(6) + QStringLiteral("<BR>")
          << LinieNazwy(u, d.naglowek, 6, QStringLiteral("P"), 23)
          << QString()
          << BlokSciezkiAlbumu(d.sciezkaAlbumu, 6);
    if (u.PokazNumerZdjecia)
        linie << QString()
              << Wciecie(6) + QStringLiteral("<!-- Podaj numer aktualnego zdjęcia -->")
              << LiniaNumeru(u, d, Wciecie(6) + QStringLiteral(R"(<BR><P ALIGN="center")"));
    linie << QString()
          << LinieZdjecia(u, d, 6)
          << Wciecie(4) + QStringLiteral("</TD></TR></TABLE>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

std::optional<GotowaStrona> StronaPokazu(const UstawieniaGalerii& u, const DaneStrony& dane, int czasPrzejscia, const QDate& data)
{
    const auto dopasowane = DopasujDaneStrony(dane);
    if (!dopasowane)
        return std::nullopt;
    return GotowaStrona{dopasowane->sciezka, BajtyStrony(LinieStronyPokazu(u, *dopasowane, czasPrzejscia, data))};
}

void ZapiszStronePokazu(const UstawieniaGalerii& u, const DaneStrony& dane, int czasPrzejscia, const QDate& data)
{
    if (const auto strona = StronaPokazu(u, dane, czasPrzejscia, data))
        ZapiszNowyPlik(strona->sciezka, strona->bajty);
}

} // namespace kadrel
