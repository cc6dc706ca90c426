// SPDX-License-Identifier: MIT
#include "core/galeria/linie_albumow.h"

#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

namespace kadrel {

// Builds what an index shows for a sub-album: a cover image, a link with the album's name and a
// photo count in words. Paths are composed relative to the folder of the album above, then encoded
// as addresses.
QString LiczbaZdjecSlownie(int liczba)
{
    return LiczbaSlownie(liczba, QStringLiteral("zdjęcie"), QStringLiteral("zdjęcia"), QStringLiteral("zdjęć"));
}

QString MiniaturaOkladki(const KomorkaAlbumu& album, bool dwukrotna)
{
    const QString zdjecie = NazwaZeSciezki(album.okladka);
    // Only the last part of the cover's path takes the thumbnail prefix; the album folders before
    // it stay as they are.
    return album.folder + u'/' + KatalogZeSciezki(album.okladka)
           + (dwukrotna ? NazwaMiniaturyDwukrotnej(zdjecie) : NazwaMiniatury(zdjecie));
}

QString TrescKomorkiAlbumu(const WygladStron& w, const KomorkaAlbumu& album)
{
    const QString indeks = AdresPliku(album.folder + u'/' + NazwaIndeksu());
    const QString nazwa = TekstAtrybutu(album.nazwa);
    QString tresc;
    // An album without a cover still gets its name link and count, only without the image.
    if (!album.okladka.isEmpty())
        tresc = QStringLiteral(R"(<A HREF=")") + indeks + QStringLiteral(R"("><IMG SRC=")")
                + AdresPliku(MiniaturaOkladki(album)) + QStringLiteral(R"(" ALT=")") + nazwa
                + QStringLiteral(R"(" BORDER="0"></A><BR>)");
    return tresc + CzcionkaNapisow(w, w.rozmiarNumeracji) + Odnosnik(indeks, nazwa) + QStringLiteral("<BR>")
           + LiczbaZdjecSlownie(album.liczbaZdjec) + QStringLiteral("</FONT>");
}

} // namespace kadrel
