// SPDX-License-Identifier: MIT
#include "core/galeria/bloki_responsywne.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/galeria/wartosci_ustawien.h"
#include "core/platforma/tekst.h"

namespace {

// A candidate of SRCSET ends at the first blank, so a name's blanks and commas are percent-encoded
// there as well.
QString AdresKandydata(const QString& nazwa)
{
    QString adres = AdresPliku(nazwa);
    adres.replace(u' ', QStringLiteral("%20"));
    adres.replace(u',', QStringLiteral("%2C"));
    return adres;
}

QString ZbiorGestosci(const QString& obraz, const QString& obraz2x)
{
    return AdresKandydata(obraz) + QStringLiteral(" 1x, ") + AdresKandydata(obraz2x) + QStringLiteral(" 2x");
}

} // namespace

QStringList LinieGlowyResponsywnej(const UstawieniaGalerii& u, const QString& tytul, const QDate& data,
                                   const QStringList& naglowkiHttp, const QStringList& zasoby,
                                   const QStringList& reguly)
{
    QStringList linie{QStringLiteral("<!DOCTYPE html>"), QStringLiteral(R"(<HTML LANG="pl">)")};
    linie << LinieMetryczki(data) << QStringLiteral("<HEAD>") << LinieMetaJezyka()
          << Wciecie(2) + QStringLiteral(R"(<META NAME="viewport" CONTENT="width=device-width, initial-scale=1">)")
          << naglowkiHttp << Wciecie(2) + QStringLiteral("<TITLE>") + tytul + QStringLiteral("</TITLE>") << zasoby
          << Wciecie(2) + QStringLiteral(R"(<STYLE TYPE="text/css">)") << Wciecie(2) + QStringLiteral("<!--");
    const QStringList wspolne{
        QStringLiteral("body { overflow-wrap: anywhere; }"),
        QStringLiteral("img { max-width: 100%; height: auto; }"),
        QStringLiteral(".przycisk { display: inline-flex; align-items: center; justify-content: center; "
                       "min-width: 44px; min-height: 44px; }"),
        QStringLiteral(".niewidoczne { position: absolute; width: 1px; height: 1px; overflow: hidden; "
                       "clip: rect(0 0 0 0); white-space: nowrap; }"),
    };
    for (const QString& regula : RegulyOdnosnikow(u) + wspolne + reguly)
        linie << Wciecie(4) + regula;
    linie << Wciecie(2) + QStringLiteral("//-->") << Wciecie(2) + QStringLiteral("</STYLE>") << QStringLiteral("</HEAD>")
          << LiniaBody(u);
    return linie;
}

QString ObrazDwuGestosci(const QString& obraz, const QString& obraz2x, const Wymiary& wymiary, const QString& alt,
                         const QString& dodatki)
{
    return QStringLiteral(R"(<IMG SRC=")") + AdresPliku(obraz) + QStringLiteral(R"(" SRCSET=")")
           + ZbiorGestosci(obraz, obraz2x) + QStringLiteral(R"(" WIDTH=")") + QString::number(wymiary.szerokosc)
           + QStringLiteral(R"(" HEIGHT=")") + QString::number(wymiary.wysokosc) + QStringLiteral(R"(" ALT=")") + alt
           + u'"' + dodatki + u'>';
}

QStringList LinieObrazuResponsywnego(const UstawieniaGalerii& u, const QString& opis, const ObrazStronyResponsywnej& o,
                                     int wciecie)
{
    // As high as the screen at most: the width that gives that height, in units of its height.
    const QString wysokosc = o.wymiary.wysokosc > 0
                                 ? QStringLiteral(R"x( STYLE="max-width: min(100%, %1svh)")x")
                                       .arg(100.0 * o.wymiary.szerokosc / o.wymiary.wysokosc, 0, 'f', 2)
                                 : QString();
    QStringList linie{Wciecie(wciecie) + QStringLiteral("<!-- Wyświetl zdjęcie -->"),
                      Wciecie(wciecie) + QStringLiteral(R"(<P ALIGN="center">)")
                          + ObrazDwuGestosci(NazwaObrazu(o.zdjecie), NazwaObrazuDwukrotnego(o.zdjecie), o.wymiary,
                                             TekstAlternatywny(u, opis, o.zdjecie), wysokosc)
                          + QStringLiteral("</P>")};
    if (u.PokazOpisZdjecia && !opis.isEmpty())
        linie << LiniaOpisu(u, opis);
    return linie;
}

QString LiniaObrazuZawczasu(const QString& zdjecie)
{
    const QString obraz = NazwaObrazu(zdjecie);
    return Wciecie(2) + QStringLiteral(R"(<LINK REL="preload" AS="image" HREF=")") + AdresPliku(obraz)
           + QStringLiteral(R"(" IMAGESRCSET=")") + ZbiorGestosci(obraz, NazwaObrazuDwukrotnego(zdjecie))
           + QStringLiteral(R"(" FETCHPRIORITY="low">)");
}

QString TekstAlternatywny(const UstawieniaGalerii& u, const QString& opis, const QString& zdjecie)
{
    const QString przyciety = Przytnij(opis);
    return u.PokazOpisZdjecia && !przyciety.isEmpty() ? AtrybutZTresci(przyciety) : TekstAtrybutu(zdjecie);
}

QString PrzyciskNawigacji(const QString& cel, const QString& znak, const QString& id, const QString& nazwa)
{
    return QStringLiteral(R"(<A HREF=")") + cel + QStringLiteral(R"(" CLASS="odnosnik przycisk" ID=")") + id
           + QStringLiteral(R"(" ARIA-LABEL=")") + nazwa + QStringLiteral(R"(" TITLE=")") + nazwa
           + QStringLiteral(R"(">)") + znak + QStringLiteral("</A>");
}

QString LiniaNumeruResponsywna(const UstawieniaGalerii& u, int n, int m, const QString& poczatek)
{
    return poczatek + QStringLiteral(R"( STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE=")") + Przytnij(u.Czcionka)
           + QStringLiteral(R"(" COLOR = ")") + KolorHtml(u.KolorNumeracji) + QStringLiteral(R"(" SIZE=")")
           + Przytnij(u.RozmiarNumeracji) + QStringLiteral(R"("><SPAN CLASS="niewidoczne">Zdjęcie </SPAN>)")
           + QString::number(n) + QStringLiteral(" z ") + QString::number(m) + QStringLiteral("</FONT></P>");
}

QStringList LinieSkryptuKlawiszy(int wciecie)
{
    const QStringList skrypt{
        QStringLiteral("<SCRIPT>"),
        QStringLiteral("(function () {"),
        QStringLiteral(R"(  var klawisze = { ArrowLeft: "poprzednie", ArrowRight: "nastepne", Home: "pierwsze", )"
                       R"(End: "ostatnie", Escape: "galeria" };)"),
        QStringLiteral("  function idz(id) {"),
        QStringLiteral("    var a = document.getElementById(id);"),
        QStringLiteral("    if (a && a.href != location.href) location.href = a.href;"),
        QStringLiteral("  }"),
        QStringLiteral(R"(  document.addEventListener("keydown", function (e) {)"),
        QStringLiteral("    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !klawisze[e.key]) return;"),
        QStringLiteral("    e.preventDefault();"),
        QStringLiteral("    idz(klawisze[e.key]);"),
        QStringLiteral("  });"),
        QStringLiteral("  var x = null, y = null;"),
        QStringLiteral(R"(  document.addEventListener("touchstart", function (e) {)"),
        QStringLiteral("    x = e.touches.length == 1 ? e.touches[0].clientX : null;"),
        QStringLiteral("    y = x === null ? null : e.touches[0].clientY;"),
        QStringLiteral("  }, { passive: true });"),
        QStringLiteral(R"(  document.addEventListener("touchend", function (e) {)"),
        QStringLiteral("    if (x === null) return;"),
        QStringLiteral("    var dx = e.changedTouches[0].clientX - x, dy = e.changedTouches[0].clientY - y;"),
        QStringLiteral("    x = null;"),
        QStringLiteral(R"(    if (Math.abs(dx) > 50 && Math.abs(dx) > 2 * Math.abs(dy)) idz(dx < 0 ? "nastepne" : "poprzednie");)"),
        QStringLiteral("  });"),
        QStringLiteral("})();"),
        QStringLiteral("</SCRIPT>"),
    };
    QStringList linie;
    for (const QString& linia : skrypt)
        linie << Wciecie(wciecie) + linia;
    return linie;
}
