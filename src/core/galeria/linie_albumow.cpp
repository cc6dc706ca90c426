// SPDX-License-Identifier: MIT
#include "core/galeria/linie_albumow.h"

#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

namespace kadrel {

QString LiczbaZdjecSlownie(int liczba)
{
    return LiczbaSlownie(liczba, QStringLiteral("zdjęcie"), QStringLiteral("zdjęcia"), QStringLiteral("zdjęć"));
}

QString MiniaturaOkladki(const KomorkaAlbumu& album, bool dwukrotna)
{
    const QString zdjecie = NazwaZeSciezki(album.okladka);
    return album.folder + u'/' + KatalogZeSciezki(album.okladka)
           + (dwukrotna ? NazwaMiniaturyDwukrotnej(zdjecie) : NazwaMiniatury(zdjecie));
}

QString TrescKomorkiAlbumu(const WygladStron& w, const KomorkaAlbumu& album)
{
    const QString indeks = AdresPliku(album.folder + u'/' + NazwaIndeksu());
    const QString nazwa = TekstAtrybutu(album.nazwa);
    QString tresc;
    if (!album.okladka.isEmpty())
        tresc = QStringLiteral(R"(<A HREF=")") + indeks + QStringLiteral(R"("><IMG SRC=")")
                + AdresPliku(MiniaturaOkladki(album)) + QStringLiteral(R"(" ALT=")") + nazwa
                + QStringLiteral(R"(" BORDER="0"></A><BR>)");
    return tresc + CzcionkaNapisow(w, w.rozmiarNumeracji) + Odnosnik(indeks, nazwa) + QStringLiteral("<BR>")
           + LiczbaZdjecSlownie(album.liczbaZdjec) + QStringLiteral("</FONT>");
}

QString LiniaSciezkiAlbumu(const WygladStron& w, const QStringList& albumy)
{
    if (albumy.isEmpty())
        return {};
    const qsizetype glebokosc = albumy.size();
    QStringList ogniwa{Odnosnik(QStringLiteral("../").repeated(glebokosc) + NazwaIndeksu(), w.nazwaGalerii)};
    for (qsizetype i = 1; i < glebokosc; ++i)
        ogniwa.append(Odnosnik(QStringLiteral("../").repeated(glebokosc - i) + NazwaIndeksu(), TekstAtrybutu(albumy[i - 1])));
    ogniwa.append(TekstAtrybutu(albumy.back()));
    return QStringLiteral(R"(<P ALIGN="center">)") + CzcionkaNapisow(w, w.rozmiarNapisow)
           + ogniwa.join(QStringLiteral(" › ")) + QStringLiteral("</FONT></P>");
}

QStringList BlokSciezkiAlbumu(const WygladStron& w, const QStringList& albumy, int wciecie)
{
    if (albumy.isEmpty())
        return {};
    return {Wciecie(wciecie) + QStringLiteral("<!-- Album -->"), Wciecie(wciecie) + LiniaSciezkiAlbumu(w, albumy), QString()};
}

} // namespace kadrel
