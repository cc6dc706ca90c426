// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/czesci.h"

#include "core/galeria/nowoczesne/adresy.h"

#include <algorithm>

namespace kadrel::nowoczesne {

namespace {

// Builds the HTML pieces that the pages are put together from: the head, responsive images, the
// path of albums, controls and icons. Nothing here keeps state; each function returns a string for
// its caller to join. Titles, names and alt texts pass through Tekst and paths through Adres, but
// dodatki, atrybuty, rozmiary and twarz go in as they are, so callers must hand over finished
// markup. Image sets are expected in ascending size, because the last file is taken as the
// largest.
QString Ikona(const char* rysunek, const QString& klasa = {})
{
    return QStringLiteral(R"(<svg)") + (klasa.isEmpty() ? QString() : QStringLiteral(R"( class=")") + klasa + u'"')
           + QStringLiteral(R"( viewBox="0 0 24 24" width="20" height="20" aria-hidden="true" focusable="false"><path d=")")
           + QString::fromLatin1(rysunek) + QStringLiteral(R"("/></svg>)");
}

} // namespace

const Plik& PlikZastepczy(const ZestawObrazow& zestaw)
{
    // The set must not be empty. The first file is the fallback when all are larger than 1280, and
    // the loop keeps the last one that fits: of 640, 1024 and 1600 pixels wide, lying flat, it
    // picks 1024. The longer side counts, so an upright 960 × 1440 does not fit.
    const Plik* wybrany = &zestaw.first();
    for (const Plik& plik : zestaw)
        if (std::max(plik.wymiary.szerokosc, plik.wymiary.wysokosc) <= 1280)
            wybrany = &plik;
    return *wybrany;
}

QString Glowa(const Wyglad& wyglad, RodzajStrony rodzaj, const QString& tytul, const QString& dodatki)
{
    // The additions come after the style sheet, so a rule in them wins over one of the same
    // specificity in the sheet.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<meta name=\"color-scheme\" content=\"light dark\">\n"
                          "<meta name=\"generator\" content=\"Kadrel\">\n<title>")
           + Tekst(tytul) + QStringLiteral("</title>\n<style>\n") + Styl(wyglad, rodzaj) + QStringLiteral("</style>\n")
           + dodatki + QStringLiteral("</head>\n");
}

QString Obraz(const ZestawObrazow& zestaw, const QString& alt, const QString& rozmiary, const QString& atrybuty)
{
    if (zestaw.isEmpty())
        return {};
    const Wymiary& najwiekszy = zestaw.last().wymiary;
    return QStringLiteral(R"(<img src=")") + Adres(PlikZastepczy(zestaw).adres) + QStringLiteral(R"(" srcset=")")
           + ZbiorSzerokosci(zestaw) + QStringLiteral(R"(" sizes=")") + rozmiary + QStringLiteral(R"(" width=")")
           + QString::number(najwiekszy.szerokosc) + QStringLiteral(R"(" height=")")
           + QString::number(najwiekszy.wysokosc) + QStringLiteral(R"(" alt=")") + Tekst(alt) + u'"' + atrybuty + u'>';
}

QString Ksztalt(const ZestawObrazow& zestaw)
{
    // An empty set gets the shape 4:3, and the height counts as at least 1 so that the division
    // cannot be by zero.
    const Wymiary w = zestaw.isEmpty() ? Wymiary{4, 3} : zestaw.last().wymiary;
    return QStringLiteral("--a:") + Liczba(static_cast<double>(w.szerokosc) / std::max(1, w.wysokosc))
           + QStringLiteral(";--w:") + QString::number(w.szerokosc) + QStringLiteral("px");
}

QString NawigacjaSciezki(const Sciezka& sciezka)
{
    if (sciezka.isEmpty())
        return {};
    QString nav = QStringLiteral(R"(<nav class="sciezka" aria-label="Albumy"><ol>)");
    for (const Odnosnik& o : sciezka)
        nav += QStringLiteral(R"(<li><a href=")") + Adres(o.adres) + QStringLiteral(R"(">)") + Tekst(o.tekst)
               + QStringLiteral("</a></li>");
    return nav + QStringLiteral("</ol></nav>\n");
}

QString Przycisk(const QString& adres, const QString& id, const QString& nazwa, const QString& twarz)
{
    // Without an address the sign keeps its place in the bar but is no link and carries no ID. The
    // scripts look links up by ID, so the key or swipe for it then leads nowhere.
    if (adres.isEmpty())
        return QStringLiteral(R"(<span class="brak" aria-hidden="true">)") + twarz + QStringLiteral("</span>");
    return QStringLiteral(R"(<a id=")") + id + QStringLiteral(R"(" href=")") + Adres(adres)
           + QStringLiteral(R"(" aria-label=")") + Tekst(nazwa) + QStringLiteral(R"(" title=")") + Tekst(nazwa)
           + QStringLiteral(R"(">)") + twarz + QStringLiteral("</a>");
}

QString IkonaPokazu()
{
    return Ikona("M8 5.5v13a1 1 0 0 0 1.5.86l10.2-6.5a1 1 0 0 0 0-1.72L9.5 4.64A1 1 0 0 0 8 5.5z", QStringLiteral("wznow"));
}

QString IkonaWstrzymania()
{
    return Ikona("M7 5h3.5v14H7zM13.5 5H17v14h-3.5z", QStringLiteral("wstrzymaj"));
}

QString IkonaSiatki()
{
    return Ikona("M4 4h7v7H4zM13 4h7v7h-7zM4 13h7v7H4zM13 13h7v7h-7z");
}

QString IkonaZamkniecia()
{
    return Ikona("M6.4 5L5 6.4 10.6 12 5 17.6 6.4 19 12 13.4 17.6 19 19 17.6 13.4 12 19 6.4 17.6 5 12 10.6z");
}

QString Liczba(double wartosc)
{
    // QString::number writes a point whatever the locale, as CSS needs. The zeros go first and
    // then a bare point: 1.5 runs from "1.5000" to "1.5", and 10 from "10.0000" through "10." to
    // "10", the point keeping the zero of the 10 from being cut.
    QString tekst = QString::number(wartosc, 'f', 4);
    while (tekst.endsWith(u'0'))
        tekst.chop(1);
    if (tekst.endsWith(u'.'))
        tekst.chop(1);
    return tekst;
}

} // namespace kadrel::nowoczesne
