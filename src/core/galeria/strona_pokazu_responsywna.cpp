// SPDX-License-Identifier: MIT
#include "core/galeria/strona_pokazu_responsywna.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

namespace kadrel {

QStringList LinieStronyPokazuResponsywnej(const WygladStron& w, const DaneStrony& d,
                                          const ObrazStronyResponsywnej& o, int czasPrzejscia, const QDate& data)
{
    const QString kolejna = NazwaStronyPokazu(d.N < d.M ? d.N + 1 : 1);
    const QString odswiezanie = Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="refresh" CONTENT=")")
                                + QString::number(czasPrzejscia) + QStringLiteral("; URL=") + kolejna
                                + QStringLiteral(R"(">)");
    const QStringList zawczasu = o.nastepne.isEmpty() ? QStringList() : QStringList{LiniaObrazuZawczasu(o.nastepne)};
    const QStringList reguly{QStringLiteral(".slajd { max-width: ")
                             + QString::number(w.obraz.szerokosc + 10)
                             + QStringLiteral("px; margin: 0 auto; }")};

    QStringList linie = LinieGlowyResponsywnej(w, d.tytul, data, {odswiezanie}, zawczasu, reguly);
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
          << QString()
          << Wciecie(6) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(6) + QStringLiteral("<BR>")
          << LinieNazwy(w, d.naglowek, 6, QStringLiteral("P"), 23)
          << QString()
          << BlokSciezkiAlbumu(w, d.sciezkaAlbumu, 6);
    if (w.pokazNumer)
        linie << QString()
              << Wciecie(6) + QStringLiteral("<!-- Podaj numer aktualnego zdjęcia -->")
              << LiniaNumeruResponsywna(w, d.N, d.M, Wciecie(6) + QStringLiteral(R"(<BR><P ALIGN="center")"));
    linie << QString()
          << LinieObrazuResponsywnego(w, d.opis, o, 6)
          << Wciecie(4) + QStringLiteral("</DIV>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

std::optional<GotowaStrona> StronaPokazuResponsywna(const WygladStron& w, const DaneStrony& dane,
                                                    const ObrazStronyResponsywnej& obraz, int czasPrzejscia,
                                                    const QDate& data)
{
    const auto dopasowane = DopasujDaneStrony(dane);
    if (!dopasowane)
        return std::nullopt;
    return GotowaStrona{dopasowane->sciezka,
                        BajtyStrony(LinieStronyPokazuResponsywnej(w, *dopasowane, obraz, czasPrzejscia, data))};
}

} // namespace kadrel
