// SPDX-License-Identifier: MIT
#include "core/galeria/strona_indeksu.h"

#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"

namespace kadrel {

namespace {

// Builds the HTML lines of the table index as pieces that fit together only in order: the header
// leaves the table and its first row open, each cell adds itself and, where a row is full, the
// break to the next, and the ending fills the last row and closes the page. Nothing is kept
// between calls, so the caller must number the cells in one sequence and pass the same model
// throughout.
QString WierszTabeli(const WygladStron& w)
{
    return Wciecie(8) + QStringLiteral(R"(<TR HEIGHT=")") + QString::number(RozmiarKomorki(w)) + QStringLiteral(R"(">)");
}

QString OtwarcieKomorki(const WygladStron& w)
{
    return Wciecie(10) + QStringLiteral(R"(<TD ALIGN="center" WIDTH=")") + QString::number(RozmiarKomorki(w))
           + QStringLiteral(R"(">)");
}

// komorka.numer counts from 1. With 4 columns, cell 4 ends its row and opens another if more cells
// follow; as the last cell it leaves the row open, because LinieZakonczeniaIndeksu writes the
// closing tag and a row opened here would stand empty.
QStringList LinieKomorki(const WygladStron& w, const ModelIndeksu& model, const QString& tresc,
                         const KomorkaIndeksu& komorka)
{
    QStringList linie{OtwarcieKomorki(w) + tresc + QStringLiteral("</TD>")};
    if (model.kolumny > 0 && komorka.numer % model.kolumny == 0 && komorka.dalej)
        linie << Wciecie(8) + QStringLiteral("</TR>") << WierszTabeli(w);
    return linie;
}

} // namespace

QStringList LinieNaglowkaIndeksu(const WygladStron& w, const ModelIndeksu& model, const QDate& data)
{
    const QStringList reguly = model.filmy ? QStringList{QStringLiteral(".film { position: relative; display: inline-block; }"),
                                                         QStringLiteral(".film img { display: block; }"), RegulaZnakuFilmu()}
                                           : QStringList();
    QStringList linie = LinieGlowyStrony(w, model.tytul, data, {.reguly = reguly})
                        + LiniePoczatkuTresci(w, QStringLiteral("Kadrel"), model.tytul, model.sciezkaAlbumu, 20,
                                              QStringLiteral("Galeria"));
    linie << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(model.kolumny * RozmiarKomorki(w)) + QStringLiteral(R"(">)")
          << Wciecie(4) + QStringLiteral("<TR><TD>")
          << Wciecie(8) + QStringLiteral(R"(<P ALIGN="right">)") + CzcionkaNapisow(w, w.rozmiarNapisow);
    // Only the link is conditional: the table around it and its FONT are written either way, so
    // the closing tags below match in both cases.
    if (model.pokaz)
        linie << Wciecie(10) + Odnosnik(NazwaStronyPokazu(1), w.tekstPokazu);
    linie << Wciecie(6) + QStringLiteral("</FONT></TD></TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << QString()
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="1" STYLE="border-collapse: collapse" BORDERCOLOR=")")
                 + KolorHtml(w.kolorTabelki) + QStringLiteral(R"(">)")
          << WierszTabeli(w);
    return linie;
}

QStringList LinieMiniatury(const WygladStron& w, const ModelIndeksu& model, const MiniaturaIndeksu& m,
                           const KomorkaIndeksu& komorka)
{
    const QString miniatura = NazwaMiniatury(m.nazwa);
    // Films and photos alike link to the numbered photo page; a film differs in its class, its
    // mark and an ALT made from the film's name instead of the thumbnail's.
    if (m.dlugoscFilmu)
        return LinieKomorki(w, model,
                            QStringLiteral(R"(<A HREF=")") + NazwaStronyZdjecia(m.n) + QStringLiteral(R"(" CLASS="film"><IMG SRC=")")
                                + AdresPliku(miniatura) + QStringLiteral(R"(" ALT=")")
                                + TekstAtrybutu(AltFilmu(NazwaFilmuNaLiscie(m.nazwa))) + QStringLiteral(R"(" BORDER="0">)")
                                + ZnakFilmu(*m.dlugoscFilmu) + QStringLiteral("</A>"),
                            komorka);
    return LinieKomorki(w, model,
                        QStringLiteral(R"(<A HREF=")") + NazwaStronyZdjecia(m.n) + QStringLiteral(R"("><IMG SRC=")")
                            + AdresPliku(miniatura) + QStringLiteral(R"(" ALT=")") + TekstAtrybutu(miniatura)
                            + QStringLiteral(R"(" BORDER="0"></A>)"),
                        komorka);
}

// Sub-albums share the photos' numbering: were komorka to restart at the first photo, rows would
// break in the wrong places.
QStringList LinieKomorkiAlbumu(const WygladStron& w, const ModelIndeksu& model, const KomorkaAlbumu& album,
                               const KomorkaIndeksu& komorka)
{
    return LinieKomorki(w, model, TrescKomorkiAlbumu(w, album), komorka);
}

QStringList LinieZakonczeniaIndeksu(const WygladStron& w, const ModelIndeksu& model, int komorek)
{
    QStringList linie;
    // With 4 columns, 10 cells leave 2 over and get 2 empty ones; 8 leave none, nor does a table
    // without cells. komorek must equal the last cell's number, or the row is filled wrongly.
    const int reszta = model.kolumny > 0 ? komorek % model.kolumny : 0;
    if (reszta != 0) {
        for (int i = 0; i < model.kolumny - reszta; ++i)
            linie << OtwarcieKomorki(w) + QStringLiteral("</TD>");
    }
    linie << Wciecie(8) + QStringLiteral("</TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

} // namespace kadrel
