// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/adresy.h"
#include "core/galeria/nowoczesne/czesci.h"
#include "core/galeria/nowoczesne/skrypty.h"
#include "core/galeria/nowoczesne/strony.h"

namespace kadrel::nowoczesne {

namespace {

// Puts together the page of one photo or video: the path of albums, a bar of controls, the figure
// with its caption, and the scripts. A film address is what makes it a video page; it swaps the
// linked photo for a player and adds a style and a script for it. The number of caption paragraphs
// found here sets both the height the style sheet keeps free and the sizes attribute, so it must
// match what the caption really holds. Each paragraph counts as one line, even if it wraps.
int LiniePodpisu(const DaneZdjecia& d)
{
    return (d.opis.isEmpty() ? 0 : 1) + (d.daneZdjecia.isEmpty() ? 0 : 1) + (d.film.adres.isEmpty() ? 0 : 1);
}

// The player of a video's page, laid out as the photo would be, nothing of it loaded before the
// visitor starts it; the still frame meanwhile, the file a screen of today shows of it.
QString StylOdtwarzacza()
{
    return QStringLiteral("<style>\nfigure video{display:block;width:min(100%,var(--w),(100svh - var(--pasek) - "
                          "var(--podpis)) * var(--a));height:auto;background:#000}\n@media (max-height:%1px){figure "
                          "video{width:min(100%,var(--w),(100svh - var(--pasek)) * var(--a))}}\n</style>\n")
        .arg(kNiskiEkran);
}

QString Licznik(int n, int m)
{
    // The hidden word is for screen readers, which hear "Zdjęcie 3 z 12" where the eye sees "3 z
    // 12".
    return QStringLiteral(R"(<p class="licznik"><span class="ukryte">Zdjęcie </span>)") + QString::number(n)
           + QStringLiteral(" z ") + QString::number(m) + QStringLiteral("</p>");
}

QString Sterowanie(const DaneZdjecia& d)
{
    const Sasiedzi& s = d.sasiedzi;
    QString html = QStringLiteral(R"(<nav class="sterowanie" aria-label="Zdjęcia">)");
    if (d.pokazNumer)
        html += Licznik(d.n, d.m);
    // The first five IDs are those SkryptZdjecia ties to Home, the arrows, Esc and End, and swipes
    // use two of them. A neighbour with an empty address becomes a dimmed sign of the same size,
    // so the bar does not shift from photo to photo.
    html += Przycisk(s.pierwsza, QStringLiteral("pierwsze"), QStringLiteral("Pierwsze zdjęcie"), QStringLiteral("«"))
            + Przycisk(s.poprzednia, QStringLiteral("poprzednie"), QStringLiteral("Poprzednie zdjęcie"),
                       QStringLiteral("‹"))
            + Przycisk(s.indeks, QStringLiteral("galeria"), QStringLiteral("Miniatury albumu"), QStringLiteral("^"))
            + Przycisk(s.nastepna, QStringLiteral("nastepne"), QStringLiteral("Następne zdjęcie"), QStringLiteral("›"))
            + Przycisk(s.ostatnia, QStringLiteral("ostatnie"), QStringLiteral("Ostatnie zdjęcie"), QStringLiteral("»"))
            + Przycisk(d.pokaz, QStringLiteral("pokaz"), d.tekstPokazu, IkonaPokazu());
    return html + QStringLiteral("</nav>\n");
}

// The next photo's images for the script to fetch once this one has loaded, with the sizes its
// own page gives them.
QString Nastepny(const DaneZdjecia& d)
{
    if (d.nastepny.isEmpty())
        return {};
    // Begins with a blank, since both callers append it directly after an attribute.
    return QStringLiteral(R"( data-nastepny=")") + ZbiorSzerokosci(d.nastepny)
           + QStringLiteral(R"(" data-nastepny-sizes=")") + RozmiaryZdjecia(d.nastepny.last().wymiary, LiniePodpisu(d))
           + u'"';
}

// The keys the player takes for itself (arrows seek, space pauses) do not lead to other photos.
const char* const kSkryptOdtwarzacza =
    "<script>\ndocument.getElementById(\"obraz\").addEventListener(\"keydown\",function(e){e.stopPropagation()});\n</script>\n";

QString Odtwarzacz(const DaneZdjecia& d)
{
    // Needs at least one still frame; Rycina returns before calling this when the set is empty.
    const Wymiary& najwiekszy = d.obraz.last().wymiary;
    // The player takes the ID obraz in the photo's place, so the shared script finds data-nastepny
    // on it just as on an image.
    return QStringLiteral(R"(<video id="obraz" controls preload="none" poster=")") + Adres(PlikZastepczy(d.obraz).adres)
           + QStringLiteral(R"(" width=")") + QString::number(najwiekszy.szerokosc) + QStringLiteral(R"(" height=")")
           + QString::number(najwiekszy.wysokosc) + QStringLiteral(R"(" aria-label=")") + Tekst(d.alt) + u'"'
           + Nastepny(d) + QStringLiteral(R"(><source src=")") + Adres(d.film.adres)
           + QStringLiteral(R"(" type="video/mp4"></video>)");
}

QString Rycina(const DaneZdjecia& d)
{
    if (d.obraz.isEmpty())
        return {};
    const Plik& najwiekszy = d.obraz.last();
    const int linie = LiniePodpisu(d);
    // The style sheet takes --podpis off the window's height, so photo and caption fit the window
    // together. Without a caption it is 0px and the photo gets that room.
    QString html = QStringLiteral(R"(<figure style=")") + Ksztalt(d.obraz) + QStringLiteral(";--podpis:")
                   + QString::number(WysokoscPodpisu(linie)) + QStringLiteral(R"(px">)");
    // A photo is wrapped in a link to its largest file. A player is not, because a click on it has
    // to reach its own controls.
    if (!d.film.adres.isEmpty())
        html += Odtwarzacz(d);
    else
        html += QStringLiteral(R"(<a href=")") + Adres(najwiekszy.adres)
                + QStringLiteral(R"(" title="Pełny rozmiar: %1 × %2 px">)")
                      .arg(najwiekszy.wymiary.szerokosc)
                      .arg(najwiekszy.wymiary.wysokosc)
                + Obraz(d.obraz, d.alt, RozmiaryZdjecia(najwiekszy.wymiary, linie),
                        QStringLiteral(R"( id="obraz" fetchpriority="high")") + Nastepny(d))
                + QStringLiteral("</a>");
    // The three tests below must be the same as in LiniePodpisu: a video with a description and no
    // photo data counts 1 + 0 + 1 = 2 and writes two paragraphs. A test changed in one place only
    // would keep the wrong height free.
    if (linie > 0) {
        html += QStringLiteral("\n<figcaption>");
        if (!d.film.adres.isEmpty())
            html += QStringLiteral(R"(<p class="dane">Długość filmu: )") + Tekst(d.film.dlugosc) + QStringLiteral("</p>");
        if (!d.opis.isEmpty())
            html += QStringLiteral(R"(<p class="opis">)") + Tekst(d.opis) + QStringLiteral("</p>");
        if (!d.daneZdjecia.isEmpty())
            html += QStringLiteral(R"(<p class="dane">)") + Tekst(d.daneZdjecia) + QStringLiteral("</p>");
        html += QStringLiteral("</figcaption>");
    }
    return html + QStringLiteral("</figure>\n");
}

} // namespace

QString StronaZdjecia(const Wyglad& wyglad, const DaneZdjecia& d)
{
    // The path and the bar must stay direct children of body, as the style sheet places them by
    // grid area and not by their order here. The player's script comes after the player, which it
    // looks up at once. It stops key presses at the player, before they rise to the document,
    // where SkryptZdjecia listens.
    return Glowa(wyglad, RodzajStrony::Zdjecie, d.tytul, d.film.adres.isEmpty() ? QString() : StylOdtwarzacza())
           + QStringLiteral("<body class=\"zdjecie\">\n")
           + NawigacjaSciezki(d.sciezka) + Sterowanie(d) + QStringLiteral("<main>\n") + Rycina(d)
           + QStringLiteral("</main>\n<script>\n") + SkryptZdjecia() + QStringLiteral("</script>\n")
           + (d.film.adres.isEmpty() ? QString() : QString::fromUtf8(kSkryptOdtwarzacza)) + QStringLiteral("</body>\n</html>\n");
}

} // namespace kadrel::nowoczesne
