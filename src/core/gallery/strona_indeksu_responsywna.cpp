// SPDX-License-Identifier: MIT
#include "core/gallery/strona_indeksu_responsywna.h"

#include "core/gallery/bloki_responsywne.h"
#include "core/gallery/bloki_stron.h"
#include "core/gallery/nazwy_galerii.h"
#include "core/gallery/strona_indeksu.h"
#include "core/gallery/adresy_w_stronach.h"
#include "core/gallery/tekst_strony.h"
#include "core/gallery/wartosci_ustawien.h"
#include "core/platform/tekst.h"

#include <algorithm>

namespace {

// Builds the lines of the responsive index page in three pieces: the head with its grid rules, one
// linked cell per photo, and the closing tags. The pieces are halves of one document, since the
// head leaves CENTER and the grid DIV open for the ending to close. The cell size from
// RozmiarKomorki sets both the grid's columns and the estimate of how many thumbnails a phone
// shows before scrolling, which decides the cells that load lazily.
constexpr int kSzerokoscTelefonu = 390;
constexpr int kWysokoscTelefonu = 844;
constexpr int kMarginesyStrony = 16;

QString Piksele(int liczba)
{
    return QString::number(liczba) + QStringLiteral("px");
}

} // namespace

int MiniaturyPierwszegoEkranu(const UstawieniaGalerii& u)
{
    // Kept at 1 or more because it divides below. A cell of 135 gives (390 - 16) / 135 = 2 columns
    // and, rounded up so that a partly visible row counts, (844 + 134) / 135 = 7 rows: 14
    // thumbnails.
    const int komorka = std::max(RozmiarKomorki(u), 1);
    // A cell wider than the usable width would give 0 columns, yet the page still shows one.
    const int kolumny = std::max((kSzerokoscTelefonu - kMarginesyStrony) / komorka, 1);
    const int wiersze = (kWysokoscTelefonu + komorka - 1) / komorka;
    return kolumny * wiersze;
}

QStringList LinieNaglowkaIndeksuResponsywnego(const UstawieniaGalerii& u, int iloscKolumn, const QDate& data)
{
    const QString nazwa = Przytnij(u.NazwaGalerii);
    const int komorka = RozmiarKomorki(u);
    // The widest the grid gets: 5 columns of 135 make 675. On a narrower screen auto-fill drops
    // columns, and minmax(0, ...) lets a single column shrink below the cell size. The pixel of
    // padding in the rules below holds the overlap of the last column and row.
    const int szerokosc = std::max(iloscKolumn, 1) * komorka;
    // A cell overlaps its right and lower neighbours by the width of its border, so two cells
    // share one line as in the collapsed table.
    const QStringList reguly{
        QStringLiteral(".uruchom { max-width: ") + Piksele(szerokosc) + QStringLiteral("; margin: 0 auto; text-align: right; }"),
        QStringLiteral(".miniatury { display: grid; grid-template-columns: repeat(auto-fill, minmax(0, ") + Piksele(komorka)
            + QStringLiteral(")); justify-content: center; max-width: ") + Piksele(szerokosc + 1)
            + QStringLiteral("; margin: 0 auto; padding: 0 1px 1px 0; }"),
        QStringLiteral(".komorka { display: flex; align-items: center; justify-content: center; box-sizing: border-box; "
                       "aspect-ratio: 1; margin: 0 -1px -1px 0; border: 1px solid ")
            + KolorHtml(u.KolorTabelki) + QStringLiteral("; }"),
    };
    QStringList linie = LinieGlowyResponsywnej(u, nazwa, data, {}, {}, reguly);
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Kadrel -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << QString()
          << Wciecie(4) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << LinieNazwy(u, nazwa, 4, QStringLiteral("DIV"), 20)
          << QString()
          << Wciecie(4) + QStringLiteral("<!-- Galeria -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << Wciecie(4) + QStringLiteral(R"(<DIV CLASS="uruchom">)") + CzcionkaNapisow(u, Przytnij(u.RozmiarNapisow))
                 + QStringLiteral(R"(<A HREF=")") + NazwaStronyPokazu(1) + QStringLiteral(R"(" CLASS="odnosnik przycisk">)")
                 + Przytnij(u.TekstPokazu) + QStringLiteral("</A></FONT></DIV>")
          << QString()
          << Wciecie(4) + QStringLiteral(R"(<DIV CLASS="miniatury">)");
    return linie;
}

QString LiniaMiniaturyResponsywnej(const UstawieniaGalerii& u, const MiniaturaIndeksu& m)
{
    // Photo numbers start at 1, so with 14 on the first screen the 15th is the first to load
    // lazily.
    const QString leniwie = m.n > MiniaturyPierwszegoEkranu(u) ? QStringLiteral(R"( LOADING="lazy")") : QString();
    return Wciecie(6) + QStringLiteral(R"(<A HREF=")") + NazwaStronyZdjecia(m.n) + QStringLiteral(R"(" CLASS="komorka">)")
           + ObrazDwuGestosci(NazwaMiniatury(m.nazwa), NazwaMiniaturyDwukrotnej(m.nazwa), m.wymiary,
                              TekstAlternatywny(u, m.opis, m.nazwa), leniwie)
           + QStringLiteral("</A>");
}

// Closes in reverse order what the head left open, so a change to the head's nesting must be
// matched here.
QStringList LinieZakonczeniaIndeksuResponsywnego()
{
    return {Wciecie(4) + QStringLiteral("</DIV>"), Wciecie(2) + QStringLiteral("</CENTER>"), QStringLiteral("</BODY>"),
            QStringLiteral("</HTML>")};
}
