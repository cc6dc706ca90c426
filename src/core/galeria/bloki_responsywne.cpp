// SPDX-License-Identifier: MIT
#include "core/galeria/bloki_responsywne.h"

#include "core/galeria/bloki_stron.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/adresy_w_stronach.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/tekst.h"

namespace kadrel {

namespace {

// A candidate of SRCSET ends at the first blank, so a name's blanks and commas are percent-encoded
// there as well.
QString AdresKandydata(const QString& nazwa)
{
    // AdresPliku has to run first: it encodes the name's own % signs, and would turn the "%20"
    // added here into "%2520". So "a, b.jpg" becomes "a%2C%20b.jpg".
    QString adres = AdresPliku(nazwa);
    adres.replace(u' ', QStringLiteral("%20"));
    adres.replace(u',', QStringLiteral("%2C"));
    return adres;
}

// The ", " written here is the separator between candidates, which is why neither name may bring a
// raw comma or blank of its own.
QString ZbiorGestosci(const QString& obraz, const QString& obraz2x)
{
    return AdresKandydata(obraz) + QStringLiteral(" 1x, ") + AdresKandydata(obraz2x) + QStringLiteral(" 2x");
}

// A photo's large image loaded ahead at the density the screen takes, for the page that comes next.
QString LiniaObrazuZawczasu(const QString& zdjecie)
{
    // The two names are derived the same way as in LinieObrazuResponsywnego. If they differed from
    // the next page's SRCSET, the browser would fetch one image ahead and then load another. HREF
    // serves browsers that do not know IMAGESRCSET.
    const QString obraz = NazwaObrazu(zdjecie);
    return Wciecie(2) + QStringLiteral(R"(<LINK REL="preload" AS="image" HREF=")") + AdresPliku(obraz)
           + QStringLiteral(R"(" IMAGESRCSET=")") + ZbiorGestosci(obraz, NazwaObrazuDwukrotnego(zdjecie))
           + QStringLiteral(R"(" FETCHPRIORITY="low">)");
}

QStringList Glowa(const WygladStron& w, const QString& tytul, const QDate& data, const QStringList& naglowkiHttp,
                  const QStringList& zasoby, const QStringList& reguly)
{
    // PrzyciskNawigacji relies on .przycisk and LiniaNumeruResponsywna on .niewidoczne. The page's
    // own rules are appended after these, so at equal specificity a page can override them.
    const QStringList wspolne{
        QStringLiteral("body { overflow-wrap: anywhere; }"),
        QStringLiteral("img { max-width: 100%; height: auto; }"),
        QStringLiteral(".przycisk { display: inline-flex; align-items: center; justify-content: center; "
                       "min-width: 44px; min-height: 44px; }"),
        QStringLiteral(".niewidoczne { position: absolute; width: 1px; height: 1px; overflow: hidden; "
                       "clip: rect(0 0 0 0); white-space: nowrap; }"),
    };
    const QString widok = Wciecie(2) + QStringLiteral(R"(<META NAME="viewport" CONTENT="width=device-width, initial-scale=1">)");
    // Setting poczatek replaces the default "<HTML>" line of CzesciGlowy, so the doctype and the
    // language stand at the very top.
    return LinieGlowyStrony(w, tytul, data,
                            {.poczatek = {QStringLiteral("<!DOCTYPE html>"), QStringLiteral(R"(<HTML LANG="pl">)")},
                             .poMeta = QStringList{widok} + naglowkiHttp,
                             .poTytule = zasoby,
                             .reguly = wspolne + reguly});
}

} // namespace

QStringList LinieGlowyResponsywnej(const WygladStron& w, const DaneStrony& d, const QDate& data,
                                   const QStringList& naglowkiHttp, const QStringList& reguly)
{
    // An empty nastepne means there is no photo to load ahead, and the head then gets no preload
    // line at all.
    const QString& nastepne = d.zestaw.nastepne;
    return Glowa(w, d.tytul, data, naglowkiHttp,
                 nastepne.isEmpty() ? QStringList() : QStringList{LiniaObrazuZawczasu(nastepne)}, reguly);
}

QStringList LinieGlowyIndeksuResponsywnego(const WygladStron& w, const QString& tytul, const QDate& data,
                                           const QStringList& reguly)
{
    return Glowa(w, tytul, data, {}, {}, reguly);
}

QString ObrazDwuGestosci(const QString& obraz, const QString& obraz2x, const Wymiary& wymiary, const QString& alt,
                         const QString& dodatki)
{
    // Both file names are encoded here, but alt and dodatki go in as they stand, so the caller
    // must have escaped them. WIDTH and HEIGHT describe the box for either density and let the
    // browser reserve the space before the image arrives.
    return QStringLiteral(R"(<IMG SRC=")") + AdresPliku(obraz) + QStringLiteral(R"(" SRCSET=")")
           + ZbiorGestosci(obraz, obraz2x) + QStringLiteral(R"(" WIDTH=")") + QString::number(wymiary.szerokosc)
           + QStringLiteral(R"(" HEIGHT=")") + QString::number(wymiary.wysokosc) + QStringLiteral(R"(" ALT=")") + alt
           + u'"' + dodatki + u'>';
}

// The width that gives the screen's height, in units of that height.
QString StylWysokosciEkranu(const Wymiary& wymiary)
{
    // A 1500 by 1000 picture gives 150.00svh: on a screen 800 high its width stops at 1200 and so
    // its height at 800. Starting from 100.0 keeps the division in floating point, and the height
    // check keeps it from dividing by zero. The raw string needs its x delimiter because the text
    // itself contains a parenthesis followed by a quote.
    return wymiary.wysokosc > 0 ? QStringLiteral(R"x( STYLE="max-width: min(100%, %1svh)")x")
                                      .arg(100.0 * wymiary.szerokosc / wymiary.wysokosc, 0, 'f', 2)
                                : QString();
}

QStringList LinieObrazuResponsywnego(const WygladStron& w, const DaneStrony& d, int wciecie)
{
    const ZestawObrazow& o = d.zestaw;
    const QString wysokosc = StylWysokosciEkranu(o.wymiary);
    // The style goes in through dodatki, so when StylWysokosciEkranu returns nothing the image is
    // limited only by the head's max-width rule.
    QStringList linie{Wciecie(wciecie) + QStringLiteral("<!-- Wyświetl zdjęcie -->"),
                      Wciecie(wciecie) + QStringLiteral(R"(<P ALIGN="center">)")
                          + ObrazDwuGestosci(NazwaObrazu(o.zdjecie), NazwaObrazuDwukrotnego(o.zdjecie), o.wymiary,
                                             TekstAlternatywny(w, d.opis, o.zdjecie), wysokosc)
                          + QStringLiteral("</P>")};
    if (w.pokazOpis && !d.opis.isEmpty())
        linie << LiniaOpisu(w, d.opis);
    return linie;
}

QString TekstAlternatywny(const WygladStron& w, const QString& opis, const QString& zdjecie)
{
    // The description is markup, so its references are kept: "A &amp; B" stays as it is. The
    // photo's name is plain text, so each & in it is escaped: "A&B" becomes "A&amp;B". A
    // description that is empty after Przytnij falls back to the name.
    const QString przyciety = Przytnij(opis);
    return w.pokazOpis && !przyciety.isEmpty() ? AtrybutZTresci(przyciety) : TekstAtrybutu(zdjecie);
}

// All four texts are inserted unchanged, so cel and nazwa must already be fit for an attribute.
// For the keys and swipes to find the link, id has to be one of those listed in
// LinieSkryptuKlawiszy, such as "nastepne".
QString PrzyciskNawigacji(const QString& cel, const QString& znak, const QString& id, const QString& nazwa)
{
    return QStringLiteral(R"(<A HREF=")") + cel + QStringLiteral(R"(" CLASS="odnosnik przycisk" ID=")") + id
           + QStringLiteral(R"(" ARIA-LABEL=")") + nazwa + QStringLiteral(R"(" TITLE=")") + nazwa
           + QStringLiteral(R"(">)") + znak + QStringLiteral("</A>");
}

QString LiniaNumeruResponsywna(const WygladStron& w, int n, int m, const QString& poczatek)
{
    // The hidden word is moved out of sight by .niewidoczne rather than removed with display:
    // none, which would silence it for screen readers too. With n 3 and m 12 the eye sees "3 z
    // 12".
    return AkapitBezMarginesow(w, poczatek, w.kolorNumeracji, w.rozmiarNumeracji,
                               QStringLiteral(R"(<SPAN CLASS="niewidoczne">Zdjęcie </SPAN>)") + QString::number(n)
                                   + QStringLiteral(" z ") + QString::number(m));
}

QStringList LinieSkryptuKlawiszy(int wciecie)
{
    // Keys pressed with a modifier are left to the browser, so Alt with an arrow still goes
    // through its history. A link to the current address is not followed, which avoids a pointless
    // reload. A swipe counts only with one finger, over 50 pixels and more than twice as wide as
    // high: dx -120 with dy 30 leads to "nastepne", while dx -120 with dy 70 fails as 120 is not
    // above 140. x is cleared after each touch so that a lifted finger is not measured twice.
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

QStringList LinieSkryptuOdtwarzacza(int wciecie)
{
    // The script runs as soon as it is read, so it must stand after the VIDEO element, or
    // querySelector finds nothing. Stopping the event at the player keeps it from bubbling up to
    // the document, where LinieSkryptuKlawiszy listens. Only the first video of the page is
    // covered.
    return {Wciecie(wciecie) + QStringLiteral("<SCRIPT>"),
            Wciecie(wciecie) + QStringLiteral(R"(document.querySelector("video").addEventListener("keydown", function (e) { e.stopPropagation(); });)"),
            Wciecie(wciecie) + QStringLiteral("</SCRIPT>")};
}

} // namespace kadrel
