/*
 * Builds the HTML page of one gallery photo and writes it to disk. The data first go through
 * DopasujDaneStrony; only when that yields a value are the lines assembled, encoded by BajtyStrony
 * and paired with the path from the matched data. Assembly starts from LinieGlowyStrony, which
 * leaves BODY open, and closes BODY and HTML at the end. Writing is a thin step over
 * StronaZdjecia, so the finished bytes can also be had without creating a file.
 */
#include "gallery/strona_zdjecia.h"

#include "gallery/wspolne.h"
#include "platform/pliki.h"
#include "platform/tekst.h"

namespace {

QString StronaNumer(int n)
{
    return QStringLiteral("zdj") + QString::number(n) + QStringLiteral(".htm");
}

QString Odnosnik(const QString& cel, const QString& znak)
{
    return Wciecie(11) + QStringLiteral(R"(<A HREF=")") + cel + QStringLiteral(R"(" CLASS="odnosnik">)") + znak
           + QStringLiteral("</A>&nbsp;&nbsp;");
}

} // namespace

// The image name appears twice under different encodings: as a URL in SRC through AdresPliku,
// where "a#1.jpg" becomes "a%231.jpg", and as text in ALT, where only the characters special to
// HTML change.
QStringList LinieStronyZdjecia(const UstawieniaGalerii& u, const DaneStrony& d, const QDate& data)
{
    const QString czcionka = Przytnij(u.Czcionka);
    const QString podtytul = Przytnij(u.PodtytulGalerii);
    // Navigation stops at both ends instead of wrapping: with M = 5, page 1 links back to zdj1.htm
    // and page 5 links forward to zdj5.htm. The row of links therefore has the same five entries
    // at the ends as in the middle.
    const QString poprzednia = StronaNumer(d.N > 1 ? d.N - 1 : d.N);
    const QString nastepna = StronaNumer(d.N < d.M ? d.N + 1 : d.M);

    QStringList linie = LinieGlowyStrony(u, d.tytul, data);
    linie << QString()
          << Wciecie(2) + QStringLiteral("<!-- Galeria -->")
          << Wciecie(2) + QStringLiteral("<CENTER>")
          << QString()
          << Wciecie(4) + QStringLiteral("<!-- Nazwa -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << Wciecie(4) + QStringLiteral(R"(<DIV ALIGN="center">)") + CzcionkaNaglowka(u, Przytnij(u.RozmiarCzcionki))
                 + QStringLiteral("<B>") + d.naglowek + QStringLiteral("</B></FONT>");
    // The DIV opened with the heading must be closed in both branches: on a line of its own
    // without a subtitle, or after the subtitle's FONT.
    if (podtytul.isEmpty())
        linie << Wciecie(4) + QStringLiteral("</DIV>");
    else
        linie << Wciecie(23) + QStringLiteral("<BR>") + CzcionkaNaglowka(u, RozmiarPodtytulu(u)) + podtytul
                     + QStringLiteral("</FONT></DIV>");
    // The table takes its width from the part of WielkoscObrazu before the "x", so "800x600" gives
    // 800.
    linie << QString()
          << Wciecie(4) + QStringLiteral("<!-- Sterowanie -->")
          << Wciecie(4) + QStringLiteral("<BR><BR>")
          << Wciecie(4) + QStringLiteral(R"(<TABLE BORDER="0" WIDTH=")")
                 + QString::number(SzerokoscWymiaru(u.WielkoscObrazu)) + QStringLiteral(R"(">)")
          << Wciecie(6) + QStringLiteral("<TR>")
          << Wciecie(8) + QStringLiteral(R"(<TD COLSPAN="2"><P ALIGN="right"><FONT SIZE=")") + Przytnij(u.RozmiarNapisow)
                 + QStringLiteral(R"(" FACE=")") + czcionka + QStringLiteral(R"("><A HREF=")") + d.stronaPowiazana
                 + QStringLiteral(R"(" CLASS="odnosnik">)") + Przytnij(u.TekstPokazu)
                 + QStringLiteral("</A></FONT></P></TD>")
          << Wciecie(6) + QStringLiteral("</TR>")
          << Wciecie(6) + QStringLiteral("<TR>")
          << Wciecie(8) + QStringLiteral(R"(<TD WIDTH="30%">)");
    // The 30% cell is opened before this condition and closed after it, so switching the number
    // off leaves an empty cell and the links keep their place.
    if (u.PokazNumerZdjecia)
        linie << Wciecie(10) + QStringLiteral(R"(<P ALIGN="left" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE=")")
                     + czcionka + QStringLiteral(R"(" COLOR = ")") + KolorHtml(u.KolorNumeracji)
                     + QStringLiteral(R"(" SIZE=")") + Przytnij(u.RozmiarNumeracji) + QStringLiteral(R"(">)")
                     + QString::number(d.N) + QStringLiteral(" z ") + QString::number(d.M)
                     + QStringLiteral("</FONT></P>");
    linie << Wciecie(8) + QStringLiteral("</TD>")
          << Wciecie(8) + QStringLiteral(R"(<TD WIDTH="70%" ALIGN="right"><B><FONT FACE=")") + czcionka
                 + QStringLiteral(R"(" SIZE=")") + Przytnij(u.RozmiarPrzyciskow) + QStringLiteral(R"(">)")
          << Odnosnik(StronaNumer(1), QStringLiteral("«"))
          << Odnosnik(poprzednia, QStringLiteral("‹"))
          << Odnosnik(QStringLiteral("index.html"), QStringLiteral("^"))
          << Odnosnik(nastepna, QStringLiteral("›"))
          << Odnosnik(StronaNumer(d.M), QStringLiteral("»"))
          << Wciecie(8) + QStringLiteral("</FONT></B></TD>")
          << Wciecie(6) + QStringLiteral("</TR>")
          << Wciecie(4) + QStringLiteral("</TABLE>")
          << QString()
          << QString()
          << Wciecie(4) + QStringLiteral("<!-- Wyświetl zdjęcie -->")
          << Wciecie(4) + QStringLiteral(R"(<P ALIGN="center"><IMG SRC=")") + AdresPliku(d.obraz) + QStringLiteral(R"(" ALT=")")
                 + TekstAtrybutu(d.obraz) + QStringLiteral(R"("></P>)");
    // An empty description adds no line even when descriptions are switched on.
    if (u.PokazOpisZdjecia && !d.opis.isEmpty())
        linie << LiniaOpisu(u, d.opis);
    linie << QString()
          << Wciecie(2) + QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return linie;
}

std::optional<GotowaStrona> StronaZdjecia(const UstawieniaGalerii& u, const DaneStrony& dane, const QDate& data)
{
    const auto dopasowane = DopasujDaneStrony(dane);
    if (!dopasowane)
        return std::nullopt;
    // Path and lines both come from the matched copy, not from the argument, because
    // LinieStronyZdjecia requires data that passed the matching.
    return GotowaStrona{dopasowane->sciezka, BajtyStrony(LinieStronyZdjecia(u, *dopasowane, data))};
}

void ZapiszStroneZdjecia(const UstawieniaGalerii& u, const DaneStrony& dane, const QDate& data)
{
    // Data that fail the matching are skipped without an error, while a failed write throws Blad
    // from ZapiszNowyPlik.
    if (const auto strona = StronaZdjecia(u, dane, data))
        ZapiszNowyPlik(strona->sciezka, strona->bajty);
}
