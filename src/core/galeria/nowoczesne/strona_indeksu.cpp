// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/adresy.h"
#include "core/galeria/nowoczesne/czesci.h"
#include "core/galeria/nowoczesne/strony.h"

namespace kadrel::nowoczesne {

namespace {

// The cells a first screen shows load at once; the rest as the visitor scrolls towards them.
constexpr int kKomorekOdRazu = 8;

// The shape of album covers, and the one assumed for a photo that has no thumbnails.
constexpr Wymiary kKsztaltOkladki{4, 3};

QString Ladowanie(int numer)
{
    // Cells 0 to 7 load at once and lazy loading starts with cell 8. The text begins with a blank
    // because Obraz puts it straight after the closing quote of alt.
    return numer < kKomorekOdRazu ? QStringLiteral(R"( decoding="async")")
                                  : QStringLiteral(R"( loading="lazy" decoding="async")");
}

QString KomorkaHtml(const KomorkaAlbumu& album, int numer)
{
    // The empty span holds the cover's place, its shape coming from the style sheet. The cover's
    // alt is empty because the album's name stands in the same link, and a screen reader would
    // otherwise say it twice.
    const QString okladka = album.okladka.isEmpty()
                                ? QStringLiteral(R"(<span class="bez-okladki"></span>)")
                                : Obraz(album.okladka, QString(), RozmiaryMiniatury(kKsztaltOkladki), Ladowanie(numer));
    // The ratio written here must agree with kKsztaltOkladki, from which the sizes of the cover
    // are worked out.
    return QStringLiteral(R"(<li class="album" style="--a:)") + Liczba(4.0 / 3.0) + QStringLiteral(R"("><a href=")")
           + Adres(album.indeks) + QStringLiteral(R"(">)") + okladka
           + QStringLiteral(R"(<span class="podpis"><span class="nazwa">)") + Tekst(album.nazwa)
           + QStringLiteral(R"(</span><span class="liczba">)") + Tekst(album.liczbaZdjec)
           + QStringLiteral("</span></span></a></li>\n");
}

QString KomorkaHtml(const KomorkaZdjecia& zdjecie, int numer)
{
    // The largest thumbnail gives the shape for sizes. The fallback is the same 4:3 that Ksztalt
    // uses for an empty set, so the cell's style and its sizes agree.
    const Wymiary ksztalt = zdjecie.miniatury.isEmpty() ? kKsztaltOkladki : zdjecie.miniatury.last().wymiary;
    const QString znak = zdjecie.dlugoscFilmu.isEmpty()
                             ? QString()
                             : QStringLiteral(R"(<span class="znak-filmu">▶ )") + Tekst(zdjecie.dlugoscFilmu)
                                   + QStringLiteral("</span>");
    return QStringLiteral(R"(<li style=")") + Ksztalt(zdjecie.miniatury) + QStringLiteral(R"("><a href=")")
           + Adres(zdjecie.strona) + QStringLiteral(R"(">)")
           + Obraz(zdjecie.miniatury, zdjecie.alt, RozmiaryMiniatury(ksztalt), Ladowanie(numer)) + znak
           + QStringLiteral("</a></li>\n");
}

// The mark over a video's thumbnail: a play sign and its length in its lower left corner.
const char* const kStylZnakuFilmu = "<style>\n.znak-filmu{position:absolute;left:6px;bottom:6px;padding:1px 7px;"
                                    "border-radius:4px;background:rgba(8,8,10,.72);color:#fff;font-size:.8rem;"
                                    "font-weight:600;line-height:1.5;pointer-events:none}\n</style>\n";

QString Naglowek(const DaneIndeksu& d)
{
    QString html = QStringLiteral("<header class=\"glowa\">\n") + NawigacjaSciezki(d.sciezka)
                   + QStringLiteral("<div><h1>") + Tekst(d.naglowek) + QStringLiteral("</h1>");
    if (!d.podtytul.isEmpty())
        html += QStringLiteral(R"(<p class="podtytul">)") + Tekst(d.podtytul) + QStringLiteral("</p>");
    html += QStringLiteral("</div>\n");
    // An album without a slideshow address gets no start link at all, rather than a dead one.
    if (!d.pokaz.isEmpty())
        html += QStringLiteral(R"(<a class="uruchom" href=")") + Adres(d.pokaz) + QStringLiteral(R"(">)") + IkonaPokazu()
                + QStringLiteral("<span>") + Tekst(d.tekstPokazu) + QStringLiteral("</span></a>\n");
    return html + QStringLiteral("</header>\n");
}

} // namespace

QString PoczatekIndeksu(const Wyglad& wyglad, const DaneIndeksu& d)
{
    // The video mark's style goes into the head, which is written before any cell, so d.filmy must
    // already be known when a run starts the page.
    return Glowa(wyglad, RodzajStrony::Indeks, d.tytul, d.filmy ? QString::fromUtf8(kStylZnakuFilmu) : QString())
           + QStringLiteral("<body class=\"indeks\">\n") + Naglowek(d)
           + QStringLiteral("<main>\n<ul class=\"siatka\">\n");
}

QString HtmlKomorki(const Komorka& komorka, int numer)
{
    // The overload of KomorkaHtml is picked by the type the variant holds. A further type in
    // Komorka would not compile until it had an overload of its own.
    return std::visit([numer](const auto& k) { return KomorkaHtml(k, numer); }, komorka);
}

QString KoniecIndeksu()
{
    // Closes, innermost first, the list, main, body and html that PoczatekIndeksu leaves open; the
    // two must change together.
    return QStringLiteral("</ul>\n</main>\n</body>\n</html>\n");
}

QString StronaIndeksu(const Wyglad& wyglad, const DaneIndeksu& d)
{
    QString html = PoczatekIndeksu(wyglad, d);
    // Albums and photos share one count in the order of d.komorki, so with 3 albums in front only
    // the first 5 photos load at once.
    int numer = 0;
    for (const Komorka& komorka : d.komorki)
        html += HtmlKomorki(komorka, numer++);
    return html + KoniecIndeksu();
}

} // namespace kadrel::nowoczesne
