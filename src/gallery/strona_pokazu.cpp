/*
 * Builds the slideshow page of one photo, which moves on to the next photo's page by itself after
 * a set number of seconds. StronaPokazu passes the data through DopasujDaneStrony, lets
 * LinieStronyPokazu compose the HTML lines and pairs their bytes with the target path. It leaves
 * the writing to its caller, so pages can be prepared ahead on other threads; ZapiszStronePokazu
 * is the variant that writes the page at once.
 */
#include "gallery/strona_pokazu.h"

#include "gallery/wspolne.h"
#include "platform/pliki.h"
#include "platform/tekst.h"

QStringList LinieStronyPokazu(const UstawieniaGalerii& u, const DaneStrony& d, int czasPrzejscia, const QDate& data)
{
    const QString czcionka = Przytnij(u.Czcionka);
    const QString podtytul = Przytnij(u.PodtytulGalerii);
    // The show runs in a circle: photo 1 of 3 leads to ani2.htm and photo 3 back to ani1.htm. A
    // gallery of one photo reloads its own page.
    const QString kolejna = QStringLiteral("ani") + QString::number(d.N < d.M ? d.N + 1 : 1) + QStringLiteral(".htm");
    // For photo 2 of 3 and 5 seconds the attribute reads "5; URL=ani3.htm".
    const QString odswiezanie = Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="refresh" CONTENT=")")
                                + QString::number(czasPrzejscia) + QStringLiteral("; URL=") + kolejna
                                + QStringLiteral(R"(">)");

    QStringList linie = LinieGlowyStrony(u, d.tytul, data, odswiezanie);
    // The table is 10 wider than the image box, so a box width of 640 gives 650.
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Pokaz -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(SzerokoscWymiaru(u.WielkoscObrazu) + 10) + QStringLiteral(R"("><TR><TD>)")
          << Wciecie(6) + QStringLiteral(R"(<P ALIGN="left"><FONT FACE=")") + czcionka + QStringLiteral(R"(" SIZE=")")
                 + Przytnij(u.RozmiarNapisow) + QStringLiteral(R"(">)")
          << Wciecie(6) + QStringLiteral(R"(<A HREF="index.html" CLASS="odnosnik">)") + Przytnij(u.TekstGalerii)
                 + QStringLiteral("</A>&nbsp;&nbsp;")
          << Wciecie(6) + QStringLiteral(R"(<A HREF=")") + d.stronaPowiazana + QStringLiteral(R"(" CLASS="odnosnik">)")
                 + Przytnij(u.TekstPrzegladania) + QStringLiteral("</A>")
          << Wciecie(6) + QStringLiteral("</FONT></P>")
          << QString()
          << Wciecie(6) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(6) + QStringLiteral("<BR>")
          << Wciecie(6) + QStringLiteral(R"(<P ALIGN="center">)") + CzcionkaNaglowka(u, Przytnij(u.RozmiarCzcionki))
                 + QStringLiteral("<B>") + d.naglowek + QStringLiteral("</B></FONT>");
    // The title's paragraph is still open here, and both branches must close it: the first at
    // once, the second after the subtitle.
    if (podtytul.isEmpty())
        linie << Wciecie(6) + QStringLiteral("</P>");
    else
        linie << Wciecie(23) + QStringLiteral("<BR>") + CzcionkaNaglowka(u, RozmiarPodtytulu(u)) + podtytul
                     + QStringLiteral("</FONT></P>");
    linie << QString();
    // Photo 3 of 12 is shown as "3 z 12", the same N and M that choose the next page.
    if (u.PokazNumerZdjecia)
        linie << QString()
              << Wciecie(6) + QStringLiteral("<!-- Podaj numer aktualnego zdjęcia -->")
              << Wciecie(6) + QStringLiteral(R"(<BR><P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE=")")
                     + czcionka + QStringLiteral(R"(" COLOR = ")") + KolorHtml(u.KolorNumeracji)
                     + QStringLiteral(R"(" SIZE=")") + Przytnij(u.RozmiarNumeracji) + QStringLiteral(R"(">)")
                     + QString::number(d.N) + QStringLiteral(" z ") + QString::number(d.M)
                     + QStringLiteral("</FONT></P>");
    // The image's name is used twice and encoded differently: as an address in SRC and as
    // attribute text in ALT.
    linie << QString()
          << Wciecie(6) + QStringLiteral("<!-- Wyświetl zdjęcie -->")
          << Wciecie(6) + QStringLiteral(R"(<P ALIGN="center"><IMG SRC=")") + AdresPliku(d.obraz) + QStringLiteral(R"(" ALT=")")
                 + TekstAtrybutu(d.obraz) + QStringLiteral(R"("></P>)");
    // A photo without a description adds no line, even when descriptions are switched on.
    if (u.PokazOpisZdjecia && !d.opis.isEmpty())
        linie << LiniaOpisu(u, d.opis);
    linie << Wciecie(4) + QStringLiteral("</TD></TR></TABLE>")
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

std::optional<GotowaStrona> StronaPokazu(const UstawieniaGalerii& u, const DaneStrony& dane, int czasPrzejscia, const QDate& data)
{
    // From here on the adjusted data counts, its path included. Without it there is no page, and
    // callers must expect an empty result.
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
