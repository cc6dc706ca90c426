// SPDX-License-Identifier: MIT
#include "core/platforma/tekst.h"

namespace kadrel {

namespace {
// Stateless text helpers for trimming, splitting paths and lines, wording numbers and shortening
// values for messages. The test below takes UTF-16 units up to 32 as white, so a no-break space
// (160) stays; Przytnij rests on it, and LiczbaLubDomyslna trims through Przytnij before parsing.
bool JestBialy(QChar znak) { return znak.unicode() <= 32; }
}

QString Przytnij(const QString& tekst)
{
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && JestBialy(tekst[poczatek]))
        ++poczatek;
    while (koniec > poczatek && JestBialy(tekst[koniec - 1]))
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

QString NazwaZeSciezki(const QString& sciezka)
{
    // With no "/" lastIndexOf gives -1, so the start is 0 and the whole text comes back.
    return sciezka.mid(sciezka.lastIndexOf(u'/') + 1);
}

QString KatalogZeSciezki(const QString& sciezka)
{
    return sciezka.left(sciezka.lastIndexOf(u'/') + 1);
}

QString ZUkosnikiem(const QString& katalog)
{
    // Adding "/" to an empty path would turn it into the root folder.
    if (katalog.isEmpty() || katalog.endsWith(u'/'))
        return katalog;
    return katalog + u'/';
}

QStringList PodzielNaLinie(const QString& tekst)
{
    QStringList linie;
    qsizetype poczatek = 0;
    const qsizetype dlugosc = tekst.size();
    for (qsizetype i = 0; i < dlugosc; ++i) {
        const QChar znak = tekst[i];
        if (znak != u'\r' && znak != u'\n')
            continue;
        linie.append(tekst.mid(poczatek, i - poczatek));
        // CR LF is one end: without this skip "a\r\nb" would give an empty line between a and b.
        if (znak == u'\r' && i + 1 < dlugosc && tekst[i + 1] == u'\n')
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < dlugosc)
        linie.append(tekst.mid(poczatek));
    return linie;
}

QString LiczbaBajtow(qint64 liczba)
{
    return LiczbaSlownie(liczba, QStringLiteral("bajt"), QStringLiteral("bajty"), QStringLiteral("bajtów"));
}

QString LiczbaSlownie(qint64 liczba, const QString& jeden, const QString& kilka, const QString& wiele)
{
    const qint64 jednosci = liczba % 10;
    const qint64 dziesiatki = liczba % 100;
    // 22 ends in 2 and lies outside 12 to 14, so it takes kilka; 112 leaves 12 as its last two
    // digits, so it takes wiele.
    const QString& forma = liczba == 1                                                              ? jeden
                           : jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14) ? kilka
                                                                                                    : wiele;
    return QString::number(liczba) + u' ' + forma;
}

int LiczbaLubDomyslna(const QString& tekst, int domyslna)
{
    bool ok = false;
    const int wartosc = Przytnij(tekst).toInt(&ok, 10);
    return ok ? wartosc : domyslna;
}

QString WartoscDoKomunikatu(const QString& wartosc)
{
    constexpr qsizetype kNajwiecej = 200;
    if (wartosc.size() <= kNajwiecej)
        return wartosc;
    // When unit 200 is the first half of a surrogate pair, the cut moves back to 199 so the pair
    // is not split.
    const qsizetype ciecie = wartosc[kNajwiecej - 1].isHighSurrogate() ? kNajwiecej - 1 : kNajwiecej;
    return wartosc.left(ciecie) + u'…';
}

} // namespace kadrel
