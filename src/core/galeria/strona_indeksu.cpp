// SPDX-License-Identifier: MIT
#include "core/galeria/strona_indeksu.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/strona_indeksu_responsywna.h"
#include "core/galeria/wartosci_ustawien.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

#include <algorithm>

namespace kadrel {

namespace {

QString WierszTabeli(const UstawieniaGalerii& u)
{
    return Wciecie(8) + QStringLiteral(R"(<TR HEIGHT=")") + QString::number(RozmiarKomorki(u)) + QStringLiteral(R"(">)");
}

QString OtwarcieKomorki(const UstawieniaGalerii& u)
{
    return Wciecie(10) + QStringLiteral(R"(<TD ALIGN="center" WIDTH=")") + QString::number(RozmiarKomorki(u))
           + QStringLiteral(R"(">)");
}

} // namespace

QStringList LinieNaglowkaIndeksu(const UstawieniaGalerii& u, int iloscKolumn, const QDate& data,
                                 const AlbumWStronach& album)
{
    const QString nazwa = Przytnij(u.NazwaGalerii);
    QStringList linie = LinieGlowyStrony(u, nazwa, data);
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Kadrel -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << QString()
          << Wciecie(4) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << LinieNazwy(u, nazwa, 4, QStringLiteral("DIV"), 20)
          << QString()
          << BlokSciezkiAlbumu(album.sciezka, 4)
          << Wciecie(4) + QStringLiteral("<!-- Galeria -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(iloscKolumn * RozmiarKomorki(u)) + QStringLiteral(R"(">)")
          << Wciecie(4) + QStringLiteral("<TR><TD>")
          << Wciecie(8) + QStringLiteral(R"(<P ALIGN="right">)") + CzcionkaNapisow(u, Przytnij(u.RozmiarNapisow));
    if (!album.bezZdjec)
        linie << Wciecie(10) + Odnosnik(NazwaStronyPokazu(1), Przytnij(u.TekstPokazu));
    linie << Wciecie(6) + QStringLiteral("</FONT></TD></TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << QString()
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="1" STYLE="border-collapse: collapse" BORDERCOLOR=")")
                 + KolorHtml(u.KolorTabelki) + QStringLiteral(R"(">)")
          << WierszTabeli(u);
    return linie;
}

QStringList LinieMiniatury(const UstawieniaGalerii& u, int n, const QString& nazwa, int m, int iloscKolumn,
                           int& komorekWWierszu)
{
    const QString miniatura = NazwaMiniatury(nazwa);
    QStringList linie{OtwarcieKomorki(u) + QStringLiteral(R"(<A HREF=")") + NazwaStronyZdjecia(n)
                      + QStringLiteral(R"("><IMG SRC=")") + AdresPliku(miniatura) + QStringLiteral(R"(" ALT=")")
                      + TekstAtrybutu(miniatura) + QStringLiteral(R"(" BORDER="0"></A></TD>)")};
    ++komorekWWierszu;
    if (komorekWWierszu == iloscKolumn && n < m) {
        linie << Wciecie(8) + QStringLiteral("</TR>") << WierszTabeli(u);
        komorekWWierszu = 0;
    }
    return linie;
}

QStringList LinieKomorkiAlbumu(const UstawieniaGalerii& u, const KomorkaAlbumu& album, bool dalej, int iloscKolumn,
                               int& komorekWWierszu)
{
    QStringList linie{OtwarcieKomorki(u) + TrescKomorkiAlbumu(u, album) + QStringLiteral("</TD>")};
    ++komorekWWierszu;
    if (komorekWWierszu == iloscKolumn && dalej) {
        linie << Wciecie(8) + QStringLiteral("</TR>") << WierszTabeli(u);
        komorekWWierszu = 0;
    }
    return linie;
}

QStringList LinieZakonczeniaIndeksu(const UstawieniaGalerii& u, int komorek, int iloscKolumn)
{
    QStringList linie;
    const int reszta = iloscKolumn > 0 ? komorek % iloscKolumn : 0;
    if (reszta != 0) {
        for (int i = 0; i < iloscKolumn - reszta; ++i)
            linie << OtwarcieKomorki(u) + QStringLiteral("</TD>");
    }
    linie << Wciecie(8) + QStringLiteral("</TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

StronaIndeksu::StronaIndeksu(const UstawieniaGalerii& ustawienia, const Katalog& galeria, int iloscKolumn,
                             bool responsywna, AlbumWStronach album)
    : ustawienia_(ustawienia),
      galeria_(galeria),
      iloscKolumn_(iloscKolumn),
      responsywna_(responsywna),
      album_(std::move(album))
{
}

void StronaIndeksu::ZapiszNaglowekIndeksu(const QDate& data)
{
    komorekWWierszu_ = 0;
    albumow_ = 0;
    plik_.reset();
    plik_.emplace(galeria_, NazwaIndeksu());
    plik_->Dopisz(BajtyStrony(responsywna_ ? LinieNaglowkaIndeksuResponsywnego(ustawienia_, iloscKolumn_, data, album_)
                                           : LinieNaglowkaIndeksu(ustawienia_, iloscKolumn_, data, album_)));
    plik_->Umiesc();
}

void StronaIndeksu::DodajAlbum(const KomorkaAlbumu& album, bool dalej)
{
    ++albumow_;
    plik_->Dopisz(BajtyStrony(responsywna_ ? QStringList{LiniaKomorkiAlbumuResponsywnej(ustawienia_, album)}
                                           : LinieKomorkiAlbumu(ustawienia_, album, dalej, iloscKolumn_, komorekWWierszu_)));
}

void StronaIndeksu::DodajMiniature(int n, const QString& nazwa, int m, const QString& opis, const Wymiary& wymiary)
{
    plik_->Dopisz(BajtyStrony(responsywna_
                                  ? QStringList{LiniaMiniaturyResponsywnej(ustawienia_, {n, nazwa, opis, wymiary})}
                                  : LinieMiniatury(ustawienia_, n, nazwa, m, iloscKolumn_, komorekWWierszu_)));
}

void StronaIndeksu::ZakonczIndeks(int m)
{
    plik_->Dopisz(BajtyStrony(responsywna_ ? LinieZakonczeniaIndeksuResponsywnego()
                                           : LinieZakonczeniaIndeksu(ustawienia_, albumow_ + m, iloscKolumn_)));
    plik_.reset();
}

} // namespace kadrel
