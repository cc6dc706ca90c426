// SPDX-License-Identifier: MIT
#include "core/galeria/strona_indeksu_responsywna.h"

#include "core/galeria/bloki_responsywne.h"
#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

#include <algorithm>

namespace kadrel {

namespace {

// Builds the index as a CSS grid that the browser wraps itself, so cells need neither numbers nor
// row breaks. The header writes the style rules and opens the grid, each sub-album or photo then
// adds one line, and the ending closes the grid and the page. The cell size drives both the rules
// and the count of thumbnails that load at once, for which these constants describe the assumed
// phone.
constexpr int kSzerokoscTelefonu = 390;
constexpr int kWysokoscTelefonu = 844;
constexpr int kMarginesyStrony = 16;

QString Piksele(int liczba)
{
    return QString::number(liczba) + QStringLiteral("px");
}

// Classes are combined on one element, so order matters: .album must come after .komorka for its
// display: grid to win over flex at equal specificity, and .film sets no display, which would undo
// the centring of .komorka.
QStringList RegulyIndeksu(const WygladStron& w, const ModelIndeksu& model)
{
    const int komorka = RozmiarKomorki(w);
    // With 4 columns of 130 pixels the cells take 520; the grid may be 521 wide to allow for its
    // padding, too little for a fifth column. The minmax with a lower bound of 0 lets a lone
    // column shrink on a screen narrower than a cell. At least one column is assumed, as a width
    // of 0 would leave the grid no room.
    const int szerokosc = std::max(model.kolumny, 1) * komorka;
    // A cell overlaps its right and lower neighbours by the width of its border, so two cells
    // share one line as in the collapsed table.
    QStringList reguly{
        QStringLiteral(".uruchom { max-width: ") + Piksele(szerokosc) + QStringLiteral("; margin: 0 auto; text-align: right; }"),
        QStringLiteral(".miniatury { display: grid; grid-template-columns: repeat(auto-fill, minmax(0, ") + Piksele(komorka)
            + QStringLiteral(")); justify-content: center; max-width: ") + Piksele(szerokosc + 1)
            + QStringLiteral("; margin: 0 auto; padding: 0 1px 1px 0; }"),
        QStringLiteral(".komorka { display: flex; align-items: center; justify-content: center; box-sizing: border-box; "
                       "aspect-ratio: 1; margin: 0 -1px -1px 0; border: 1px solid ")
            + KolorHtml(w.kolorTabelki) + QStringLiteral("; }"),
    };
    // The cover shrinks with its cell and leaves room for the name, two lines at most, and the
    // number under it.
    if (model.podalbumy)
        reguly << QStringLiteral(".album { display: grid; grid-template-rows: minmax(0, 1fr) auto; justify-items: center; "
                                 "align-items: center; overflow: hidden; padding: 2px; }")
               << QStringLiteral(".album > a { display: flex; align-items: center; justify-content: center; height: 100%; "
                                 "min-height: 0; }")
               << QStringLiteral(".album img { max-height: 100%; width: auto; }")
               << QStringLiteral(".album .odnosnik { display: -webkit-inline-box; -webkit-box-orient: vertical; "
                                 "-webkit-line-clamp: 2; overflow: hidden; }");
    if (model.filmy)
        reguly << QStringLiteral(".film { position: relative; }") << RegulaZnakuFilmu();
    return reguly;
}

} // namespace

int MiniaturyPierwszegoEkranu(const WygladStron& w)
{
    const int komorka = std::max(RozmiarKomorki(w), 1);
    // Columns are rounded down and rows up, so a row cut by the screen's edge counts. A cell of
    // 130 gives 374 / 130 = 2 columns and 973 / 130 = 7 rows, 14 thumbnails; a cell wider than 374
    // still gives one column.
    const int kolumny = std::max((kSzerokoscTelefonu - kMarginesyStrony) / komorka, 1);
    const int wiersze = (kWysokoscTelefonu + komorka - 1) / komorka;
    return kolumny * wiersze;
}

QStringList LinieNaglowkaIndeksuResponsywnego(const WygladStron& w, const ModelIndeksu& model, const QDate& data)
{
    QStringList linie = LinieGlowyIndeksuResponsywnego(w, model.tytul, data, RegulyIndeksu(w, model))
                        + LiniePoczatkuTresci(w, QStringLiteral("Kadrel"), model.tytul, model.sciezkaAlbumu, 20,
                                              QStringLiteral("Galeria"));
    if (model.pokaz)
        linie << Wciecie(4) + QStringLiteral(R"(<DIV CLASS="uruchom">)") + CzcionkaNapisow(w, w.rozmiarNapisow)
                     + QStringLiteral(R"(<A HREF=")") + NazwaStronyPokazu(1)
                     + QStringLiteral(R"(" CLASS="odnosnik przycisk">)") + w.tekstPokazu
                     + QStringLiteral("</A></FONT></DIV>")
              << QString();
    // Stays open for the cells until LinieZakonczeniaIndeksuResponsywnego closes it.
    linie << Wciecie(4) + QStringLiteral(R"(<DIV CLASS="miniatury">)");
    return linie;
}

QString LiniaMiniaturyResponsywnej(const WygladStron& w, const MiniaturaIndeksu& m)
{
    // m.n counts photos from 1: where 14 fit, the 15th is the first to load lazily.
    const QString leniwie = m.n > MiniaturyPierwszegoEkranu(w) ? QStringLiteral(R"( LOADING="lazy")") : QString();
    const QString obraz = ObrazDwuGestosci(NazwaMiniatury(m.nazwa), NazwaMiniaturyDwukrotnej(m.nazwa), m.wymiary,
                                           m.dlugoscFilmu ? AltFilmu(TekstAlternatywny(w, m.opis, NazwaFilmuNaLiscie(m.nazwa)))
                                                          : TekstAlternatywny(w, m.opis, m.nazwa),
                                           leniwie);
    if (m.dlugoscFilmu)
        return Wciecie(6) + QStringLiteral(R"(<A HREF=")") + NazwaStronyZdjecia(m.n)
               + QStringLiteral(R"(" CLASS="komorka film">)") + obraz + ZnakFilmu(*m.dlugoscFilmu) + QStringLiteral("</A>");
    return Wciecie(6) + QStringLiteral(R"(<A HREF=")") + NazwaStronyZdjecia(m.n) + QStringLiteral(R"(" CLASS="komorka">)")
           + obraz + QStringLiteral("</A>");
}

QString LiniaKomorkiAlbumuResponsywnej(const WygladStron& w, const KomorkaAlbumu& album)
{
    const QString indeks = AdresPliku(album.folder + u'/' + NazwaIndeksu());
    QString okladka;
    // Without a cover the cell holds the name and number alone. The cover's link is a direct child
    // of the cell, which the rule for ".album > a" relies on; the name's link sits inside FONT and
    // so is left out of it.
    if (!album.okladka.isEmpty())
        okladka = QStringLiteral(R"(<A HREF=")") + indeks + QStringLiteral(R"(">)")
                  + ObrazDwuGestosci(MiniaturaOkladki(album), MiniaturaOkladki(album, true), album.wymiaryOkladki,
                                     TekstAtrybutu(album.nazwa))
                  + QStringLiteral("</A>");
    // The style cuts a long name after two lines, so TITLE carries it in full.
    return Wciecie(6) + QStringLiteral(R"(<DIV CLASS="komorka album">)") + okladka
           + CzcionkaNapisow(w, w.rozmiarNumeracji) + QStringLiteral(R"(<A HREF=")") + indeks
           + QStringLiteral(R"(" CLASS="odnosnik" TITLE=")") + TekstAtrybutu(album.nazwa) + QStringLiteral(R"(">)")
           + TekstAtrybutu(album.nazwa) + QStringLiteral("</A><BR>") + LiczbaZdjecSlownie(album.liczbaZdjec) + QStringLiteral("</FONT></DIV>");
}

// No cell count is needed, as a wrapping grid has no last row to fill up.
QStringList LinieZakonczeniaIndeksuResponsywnego()
{
    return {Wciecie(4) + QStringLiteral("</DIV>"), Wciecie(2) + QStringLiteral("</CENTER>"), QStringLiteral("</BODY>"),
            QStringLiteral("</HTML>")};
}

} // namespace kadrel
