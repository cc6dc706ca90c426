// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/adresy.h"
#include "core/galeria/nowoczesne/czesci.h"
#include "core/galeria/nowoczesne/skrypty.h"
#include "core/galeria/nowoczesne/strony.h"

namespace kadrel::nowoczesne {

namespace {

// Without a script the browser moves on by itself.
QString Odswiezanie(const DanePokazu& d)
{
    // The number is filled in before the address is joined on, so the percent signs of an encoded
    // address are not read as place markers.
    return QStringLiteral(R"(<noscript><meta http-equiv="refresh" content="%1; url=)").arg(d.czasPrzejscia)
           + Adres(d.nastepna) + QStringLiteral("\"></noscript>\n");
}

QString Sterowanie(const DanePokazu& d)
{
    // The IDs here are the ones SkryptPokazu looks up, and a renamed one would silently lose its
    // key. The button holds both icons; the style sheet shows one of them according to
    // aria-pressed, so the script has only that attribute to change.
    QString html = QStringLiteral(R"(<nav class="sterowanie" aria-label="Pokaz">)")
                   + Przycisk(d.poprzednia, QStringLiteral("poprzedni"), QStringLiteral("Poprzednie zdjęcie"),
                              QStringLiteral("‹"))
                   + QStringLiteral(R"(<button type="button" id="wstrzymaj" aria-pressed="false" )"
                                    R"x(aria-label="Wstrzymaj pokaz" title="Wstrzymaj pokaz (spacja)" hidden>)x")
                   + IkonaWstrzymania() + IkonaPokazu() + QStringLiteral("</button>")
                   + Przycisk(d.nastepna, QStringLiteral("nastepny"), QStringLiteral("Następne zdjęcie"),
                              QStringLiteral("›"));
    if (d.pokazNumer)
        html += QStringLiteral(R"(<p class="licznik"><span class="ukryte">Zdjęcie </span>)") + QString::number(d.n)
                + QStringLiteral(" z ") + QString::number(d.m) + QStringLiteral("</p>");
    // Esc follows zakoncz, which leads to d.strona, while galeria goes to the index by click only.
    html += Przycisk(d.indeks, QStringLiteral("galeria"), d.tekstGalerii, IkonaSiatki())
            + Przycisk(d.strona, QStringLiteral("zakoncz"), d.tekstPrzegladania, IkonaZamkniecia());
    return html + QStringLiteral("</nav>\n");
}

QString Rycina(const DanePokazu& d)
{
    if (d.obraz.isEmpty())
        return {};
    QString atrybuty = QStringLiteral(R"( id="obraz" style=")") + Ksztalt(d.obraz) + QStringLiteral(R"(" fetchpriority="high")");
    // The sizes are worked out as the next slide's page will do it for its own photo, so the
    // browser chooses the same file and can then take it from its cache.
    if (!d.nastepny.isEmpty())
        atrybuty += QStringLiteral(R"( data-nastepny=")") + ZbiorSzerokosci(d.nastepny)
                    + QStringLiteral(R"(" data-nastepny-sizes=")") + RozmiaryPokazu(d.nastepny.last().wymiary) + u'"';
    QString html = QStringLiteral("<figure>") + Obraz(d.obraz, d.alt, RozmiaryPokazu(d.obraz.last().wymiary), atrybuty);
    if (!d.opis.isEmpty())
        html += QStringLiteral("<figcaption>") + Tekst(d.opis) + QStringLiteral("</figcaption>");
    return html + QStringLiteral("</figure>\n");
}

} // namespace

QString StronaPokazu(const Wyglad& wyglad, const DanePokazu& d)
{
    // data-czas is in seconds, as in the refresh above, and the script multiplies it by 1000: 5
    // becomes 5000 ms. The script stands at the end of the body because it looks up the button and
    // the photo as soon as it runs.
    return Glowa(wyglad, RodzajStrony::Pokaz, d.tytul, Odswiezanie(d))
           + QStringLiteral("<body class=\"pokaz\" data-czas=\"%1\">\n").arg(d.czasPrzejscia)
           + QStringLiteral("<main>\n") + Rycina(d) + QStringLiteral("</main>\n") + Sterowanie(d)
           + QStringLiteral("<script>\n") + SkryptPokazu() + QStringLiteral("</script>\n</body>\n</html>\n");
}

} // namespace kadrel::nowoczesne
