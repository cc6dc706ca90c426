// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/adresy.h"
#include "core/galeria/nowoczesne/czesci.h"
#include "core/galeria/nowoczesne/skrypty.h"
#include "core/galeria/nowoczesne/strony.h"

namespace kadrel::nowoczesne {

namespace {

int LiniePodpisu(const DaneZdjecia& d)
{
    return (d.opis.isEmpty() ? 0 : 1) + (d.daneZdjecia.isEmpty() ? 0 : 1);
}

QString Licznik(int n, int m)
{
    return QStringLiteral(R"(<p class="licznik"><span class="ukryte">Zdjęcie </span>)") + QString::number(n)
           + QStringLiteral(" z ") + QString::number(m) + QStringLiteral("</p>");
}

QString Sterowanie(const DaneZdjecia& d)
{
    const Sasiedzi& s = d.sasiedzi;
    QString html = QStringLiteral(R"(<nav class="sterowanie" aria-label="Zdjęcia">)");
    if (d.pokazNumer)
        html += Licznik(d.n, d.m);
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
    return QStringLiteral(R"( data-nastepny=")") + ZbiorSzerokosci(d.nastepny)
           + QStringLiteral(R"(" data-nastepny-sizes=")") + RozmiaryZdjecia(d.nastepny.last().wymiary, LiniePodpisu(d))
           + u'"';
}

QString Rycina(const DaneZdjecia& d)
{
    if (d.obraz.isEmpty())
        return {};
    const Plik& najwiekszy = d.obraz.last();
    const int linie = LiniePodpisu(d);
    QString html = QStringLiteral(R"(<figure style=")") + Ksztalt(d.obraz) + QStringLiteral(";--podpis:")
                   + QString::number(WysokoscPodpisu(linie)) + QStringLiteral(R"(px"><a href=")") + Adres(najwiekszy.adres)
                   + QStringLiteral(R"(" title="Pełny rozmiar: %1 × %2 px">)")
                         .arg(najwiekszy.wymiary.szerokosc)
                         .arg(najwiekszy.wymiary.wysokosc)
                   + Obraz(d.obraz, d.alt, RozmiaryZdjecia(najwiekszy.wymiary, linie),
                           QStringLiteral(R"( id="obraz" fetchpriority="high")") + Nastepny(d))
                   + QStringLiteral("</a>");
    if (linie > 0) {
        html += QStringLiteral("\n<figcaption>");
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
    return Glowa(wyglad, RodzajStrony::Zdjecie, d.tytul) + QStringLiteral("<body class=\"zdjecie\">\n")
           + NawigacjaSciezki(d.sciezka) + Sterowanie(d) + QStringLiteral("<main>\n") + Rycina(d)
           + QStringLiteral("</main>\n<script>\n") + SkryptZdjecia() + QStringLiteral("</script>\n</body>\n</html>\n");
}

} // namespace kadrel::nowoczesne
