// SPDX-License-Identifier: MIT
#include "core/galeria/strona_indeksu.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/strona_indeksu_responsywna.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

#include <algorithm>

namespace kadrel {

namespace {

QString WierszTabeli(const WygladStron& w)
{
    return Wciecie(8) + QStringLiteral(R"(<TR HEIGHT=")") + QString::number(RozmiarKomorki(w)) + QStringLiteral(R"(">)");
}

QString OtwarcieKomorki(const WygladStron& w)
{
    return Wciecie(10) + QStringLiteral(R"(<TD ALIGN="center" WIDTH=")") + QString::number(RozmiarKomorki(w))
           + QStringLiteral(R"(">)");
}

} // namespace

QStringList LinieNaglowkaIndeksu(const WygladStron& w, int iloscKolumn, const QDate& data,
                                 const AlbumWStronach& album)
{
    const QString nazwa = w.nazwaGalerii;
    QStringList linie = LinieGlowyStrony(w, nazwa, data);
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Kadrel -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << QString()
          << Wciecie(4) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << LinieNazwy(w, nazwa, 4, QStringLiteral("DIV"), 20)
          << QString()
          << BlokSciezkiAlbumu(w, album.sciezka, 4)
          << Wciecie(4) + QStringLiteral("<!-- Galeria -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(iloscKolumn * RozmiarKomorki(w)) + QStringLiteral(R"(">)")
          << Wciecie(4) + QStringLiteral("<TR><TD>")
          << Wciecie(8) + QStringLiteral(R"(<P ALIGN="right">)") + CzcionkaNapisow(w, w.rozmiarNapisow);
    if (!album.bezZdjec)
        linie << Wciecie(10) + Odnosnik(NazwaStronyPokazu(1), w.tekstPokazu);
    linie << Wciecie(6) + QStringLiteral("</FONT></TD></TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << QString()
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="1" STYLE="border-collapse: collapse" BORDERCOLOR=")")
                 + KolorHtml(w.kolorTabelki) + QStringLiteral(R"(">)")
          << WierszTabeli(w);
    return linie;
}

QStringList LinieMiniatury(const WygladStron& w, int n, const QString& nazwa, int m, int iloscKolumn,
                           int& komorekWWierszu)
{
    const QString miniatura = NazwaMiniatury(nazwa);
    QStringList linie{OtwarcieKomorki(w) + QStringLiteral(R"(<A HREF=")") + NazwaStronyZdjecia(n)
                      + QStringLiteral(R"("><IMG SRC=")") + AdresPliku(miniatura) + QStringLiteral(R"(" ALT=")")
                      + TekstAtrybutu(miniatura) + QStringLiteral(R"(" BORDER="0"></A></TD>)")};
    ++komorekWWierszu;
    if (komorekWWierszu == iloscKolumn && n < m) {
        linie << Wciecie(8) + QStringLiteral("</TR>") << WierszTabeli(w);
        komorekWWierszu = 0;
    }
    return linie;
}

QStringList LinieKomorkiAlbumu(const WygladStron& w, const KomorkaAlbumu& album, bool dalej, int iloscKolumn,
                               int& komorekWWierszu)
{
    QStringList linie{OtwarcieKomorki(w) + TrescKomorkiAlbumu(w, album) + QStringLiteral("</TD>")};
    ++komorekWWierszu;
    if (komorekWWierszu == iloscKolumn && dalej) {
        linie << Wciecie(8) + QStringLiteral("</TR>") << WierszTabeli(w);
        komorekWWierszu = 0;
    }
    return linie;
}

QStringList LinieZakonczeniaIndeksu(const WygladStron& w, int komorek, int iloscKolumn)
{
    QStringList linie;
    const int reszta = iloscKolumn > 0 ? komorek % iloscKolumn : 0;
    if (reszta != 0) {
        for (int i = 0; i < iloscKolumn - reszta; ++i)
            linie << OtwarcieKomorki(w) + QStringLiteral("</TD>");
    }
    linie << Wciecie(8) + QStringLiteral("</TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

StronaIndeksu::StronaIndeksu(const WygladStron& wyglad, const Katalog& galeria, int iloscKolumn, AlbumWStronach album)
    : wyglad_(wyglad),
      galeria_(galeria),
      iloscKolumn_(iloscKolumn),
      album_(std::move(album))
{
}

void StronaIndeksu::ZapiszNaglowekIndeksu(const QDate& data)
{
    komorekWWierszu_ = 0;
    albumow_ = 0;
    plik_.reset();
    plik_.emplace(galeria_, NazwaIndeksu());
    plik_->Dopisz(BajtyStrony(wyglad_.rodzaj == RodzajStron::DlaTelefonow ? LinieNaglowkaIndeksuResponsywnego(wyglad_, iloscKolumn_, data, album_)
                                           : LinieNaglowkaIndeksu(wyglad_, iloscKolumn_, data, album_)));
    plik_->Umiesc();
}

void StronaIndeksu::DodajAlbum(const KomorkaAlbumu& album, bool dalej)
{
    ++albumow_;
    plik_->Dopisz(BajtyStrony(wyglad_.rodzaj == RodzajStron::DlaTelefonow ? QStringList{LiniaKomorkiAlbumuResponsywnej(wyglad_, album)}
                                           : LinieKomorkiAlbumu(wyglad_, album, dalej, iloscKolumn_, komorekWWierszu_)));
}

void StronaIndeksu::DodajMiniature(int n, const QString& nazwa, int m, const QString& opis, const Wymiary& wymiary)
{
    plik_->Dopisz(BajtyStrony(wyglad_.rodzaj == RodzajStron::DlaTelefonow
                                  ? QStringList{LiniaMiniaturyResponsywnej(wyglad_, {n, nazwa, opis, wymiary})}
                                  : LinieMiniatury(wyglad_, n, nazwa, m, iloscKolumn_, komorekWWierszu_)));
}

void StronaIndeksu::ZakonczIndeks(int m)
{
    plik_->Dopisz(BajtyStrony(wyglad_.rodzaj == RodzajStron::DlaTelefonow ? LinieZakonczeniaIndeksuResponsywnego()
                                           : LinieZakonczeniaIndeksu(wyglad_, albumow_ + m, iloscKolumn_)));
    plik_.reset();
}

} // namespace kadrel
