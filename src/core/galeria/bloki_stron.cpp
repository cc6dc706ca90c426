// SPDX-License-Identifier: MIT
#include "core/galeria/bloki_stron.h"

#include "core/galeria/wartosci_ustawien.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/daty.h"
#include "core/platforma/tekst.h"
#include "core/wersja.h"

namespace kadrel {

namespace {

QString AkapitBezMarginesow(const UstawieniaGalerii& u, const QString& poczatek, KolorRgb kolor,
                            const QString& rozmiar, const QString& tekst)
{
    return poczatek + QStringLiteral(R"( STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE=")") + Przytnij(u.Czcionka)
           + QStringLiteral(R"(" COLOR = ")") + KolorHtml(kolor) + QStringLiteral(R"(" SIZE=")") + rozmiar
           + QStringLiteral(R"(">)") + tekst + QStringLiteral("</FONT></P>");
}

} // namespace

QStringList LinieMetryczki(const QDate& data)
{
    return {QStringLiteral("<!-- Data wykonania strony: ") + DataStrony(data) + QStringLiteral("r. -->"),
            QStringLiteral("<!-- Generator ") + NazwaProgramu + QStringLiteral(" -->")};
}

QStringList LinieMetaJezyka()
{
    return {Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="Content-Language" CONTENT="pl">)"),
            Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1250">)")};
}

QStringList RegulyOdnosnikow(const UstawieniaGalerii& u)
{
    return {QStringLiteral(".odnosnik { color: ") + KolorHtml(u.KolorPrzyciskow) + QStringLiteral("; text-decoration: none; }"),
            QStringLiteral(".odnosnik:hover { color: ") + KolorHtml(u.KolorPrzyciskowAktywny)
                + QStringLiteral("; text-decoration: none; }")};
}

QString LiniaBody(const UstawieniaGalerii& u)
{
    const QString tlo = Przytnij(u.TloStrony).isEmpty()
                            ? QString()
                            : QStringLiteral(R"( BACKGROUND=")") + AdresPliku(NazwaTla(u)) + u'"';
    return QStringLiteral(R"(<BODY BGCOLOR=")") + KolorHtml(u.KolorTlaStrony) + u'"' + tlo + u'>';
}

QStringList LinieGlowyStrony(const UstawieniaGalerii& u, const QString& tytul, const QDate& data,
                             const QString& liniaOdswiezania)
{
    QStringList linie{QStringLiteral("<HTML>")};
    linie << LinieMetryczki(data) << QStringLiteral("<HEAD>") << LinieMetaJezyka();
    if (!liniaOdswiezania.isEmpty())
        linie.append(liniaOdswiezania);
    linie << Wciecie(2) + QStringLiteral("<TITLE>") + tytul + QStringLiteral("</TITLE>")
          << Wciecie(2) + QStringLiteral(R"(<STYLE TYPE="text/css">)")
          << Wciecie(2) + QStringLiteral("<!--");
    for (const QString& regula : RegulyOdnosnikow(u))
        linie << Wciecie(4) + regula;
    linie << Wciecie(2) + QStringLiteral("//-->")
          << Wciecie(2) + QStringLiteral("</STYLE>")
          << QStringLiteral("</HEAD>")
          << LiniaBody(u);
    return linie;
}

QString CzcionkaNaglowka(const UstawieniaGalerii& u, const QString& rozmiar)
{
    return QStringLiteral(R"(<FONT FACE=")") + Przytnij(u.Czcionka) + QStringLiteral(R"(" COLOR =")")
           + KolorHtml(u.KolorCzcionki) + QStringLiteral(R"(" SIZE=")") + rozmiar + QStringLiteral(R"(">)");
}

QString LiniaOpisu(const UstawieniaGalerii& u, const QString& opis)
{
    return Wciecie(4) + AkapitBezMarginesow(u, QStringLiteral(R"(<P ALIGN="center")"), u.KolorOpisu, Przytnij(u.RozmiarOpisu), opis);
}

QString CzcionkaNapisow(const UstawieniaGalerii& u, const QString& rozmiar)
{
    return QStringLiteral(R"(<FONT FACE=")") + Przytnij(u.Czcionka) + QStringLiteral(R"(" SIZE=")") + rozmiar
           + QStringLiteral(R"(">)");
}

QString Odnosnik(const QString& cel, const QString& tekst)
{
    return QStringLiteral(R"(<A HREF=")") + cel + QStringLiteral(R"(" CLASS="odnosnik">)") + tekst + QStringLiteral("</A>");
}

QStringList LinieNazwy(const UstawieniaGalerii& u, const QString& naglowek, int wciecie, const QString& znacznik,
                       int wcieciePodtytulu)
{
    const QString podtytul = Przytnij(u.PodtytulGalerii);
    const QString zamkniecie = QStringLiteral("</") + znacznik + u'>';
    QStringList linie{Wciecie(wciecie) + u'<' + znacznik + QStringLiteral(R"( ALIGN="center">)")
                      + CzcionkaNaglowka(u, Przytnij(u.RozmiarCzcionki)) + QStringLiteral("<B>") + naglowek
                      + QStringLiteral("</B></FONT>")};
    if (podtytul.isEmpty())
        linie << Wciecie(wciecie) + zamkniecie;
    else
        linie << Wciecie(wcieciePodtytulu) + QStringLiteral("<BR>") + CzcionkaNaglowka(u, RozmiarPodtytulu(u)) + podtytul
                     + QStringLiteral("</FONT>") + zamkniecie;
    return linie;
}

QString LiniaNumeru(const UstawieniaGalerii& u, const DaneStrony& d, const QString& poczatek)
{
    return AkapitBezMarginesow(u, poczatek, u.KolorNumeracji, Przytnij(u.RozmiarNumeracji),
                               QString::number(d.N) + QStringLiteral(" z ") + QString::number(d.M));
}

QStringList LinieZdjecia(const UstawieniaGalerii& u, const DaneStrony& d, int wciecie)
{
    QStringList linie{Wciecie(wciecie) + QStringLiteral("<!-- Wyświetl zdjęcie -->"),
                      Wciecie(wciecie) + QStringLiteral(R"(<P ALIGN="center"><IMG SRC=")") + AdresPliku(d.obraz)
                          + QStringLiteral(R"(" ALT=")") + TekstAtrybutu(d.obraz) + QStringLiteral(R"("></P>)")};
    if (u.PokazOpisZdjecia && !d.opis.isEmpty())
        linie << LiniaOpisu(u, d.opis);
    return linie;
}

} // namespace kadrel
