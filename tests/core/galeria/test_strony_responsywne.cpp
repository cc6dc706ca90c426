// SPDX-License-Identifier: MIT
#include "core/galeria/strona_indeksu_responsywna.h"
#include "core/galeria/strona_pokazu_responsywna.h"
#include "core/galeria/strona_zdjecia_responsywna.h"
#include "wyglad_testowy.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Glowa spells this day out in Polish in its third line, so changing the constant means changing
// that text too.
const QDate kDzien(2009, 12, 11);

// The head every page for today's screens shares, with the default colours, dated 11 December 2009.
QStringList Glowa(const QStringList& poWidoku, const QStringList& poTytule, const QStringList& reguly)
{
    QStringList linie{
        R"(<!DOCTYPE html>)",
        R"(<HTML LANG="pl">)",
        R"(<!-- Data wykonania strony: 11 grudnia 2009r. -->)",
        R"(<!-- Generator Kadrel 4.2 -->)",
        R"(<HEAD>)",
        R"(  <META HTTP-EQUIV="Content-Language" CONTENT="pl">)",
        R"(  <META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1250">)",
        R"(  <META NAME="viewport" CONTENT="width=device-width, initial-scale=1">)",
    };
    // The order matters because the tests compare whole lists. The rules before the loop are
    // common to the three page kinds, and a page's own rules come last, where they would win over
    // an equally specific common rule.
    linie << poWidoku << QStringLiteral("  <TITLE>Galeria zdjęć</TITLE>") << poTytule
          << R"(  <STYLE TYPE="text/css">)"
          << R"(  <!--)"
          << R"(    .odnosnik { color: #FF0000; text-decoration: none; })"
          << R"(    .odnosnik:hover { color: #FFFF00; text-decoration: none; })"
          << R"(    body { overflow-wrap: anywhere; })"
          << R"(    img { max-width: 100%; height: auto; })"
          << R"(    .przycisk { display: inline-flex; align-items: center; justify-content: center; min-width: 44px; min-height: 44px; })"
          << R"(    .niewidoczne { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; })";
    // Rules get their four blanks of indent here, so callers pass them without any, whereas the
    // lines in the other two lists must bring their own.
    for (const QString& regula : reguly)
        linie << QStringLiteral("    ") + regula;
    linie << R"(  //-->)"
          << R"(  </STYLE>)"
          << R"(</HEAD>)"
          << R"(<BODY BGCOLOR="#C0C0C0">)";
    return linie;
}

// The script finds links by ID, so its names must match the ID attributes of the five arrows. Keys
// held with a modifier are left to the browser, and a link to the current page is not followed, so
// the ends do not reload. A swipe needs one finger, more than 50 pixels across and over twice the
// vertical movement: 80 left and 30 down goes to the next photo, 80 left and 45 down does nothing.
const QStringList kSkrypt{
    R"(  <SCRIPT>)",
    R"(  (function () {)",
    R"(    var klawisze = { ArrowLeft: "poprzednie", ArrowRight: "nastepne", Home: "pierwsze", End: "ostatnie", Escape: "galeria" };)",
    R"(    function idz(id) {)",
    R"(      var a = document.getElementById(id);)",
    R"(      if (a && a.href != location.href) location.href = a.href;)",
    R"(    })",
    R"(    document.addEventListener("keydown", function (e) {)",
    R"(      if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !klawisze[e.key]) return;)",
    R"(      e.preventDefault();)",
    R"(      idz(klawisze[e.key]);)",
    R"(    });)",
    R"(    var x = null, y = null;)",
    R"(    document.addEventListener("touchstart", function (e) {)",
    R"(      x = e.touches.length == 1 ? e.touches[0].clientX : null;)",
    R"(      y = x === null ? null : e.touches[0].clientY;)",
    R"(    }, { passive: true });)",
    R"(    document.addEventListener("touchend", function (e) {)",
    R"(      if (x === null) return;)",
    R"(      var dx = e.changedTouches[0].clientX - x, dy = e.changedTouches[0].clientY - y;)",
    R"(      x = null;)",
    R"(      if (Math.abs(dx) > 50 && Math.abs(dx) > 2 * Math.abs(dy)) idz(dx < 0 ? "nastepne" : "poprzednie");)",
    R"(    });)",
    R"(  })();)",
    R"(  </SCRIPT>)",
};

DaneStrony Dane(const QString& sciezka, const QString& powiazana, int n, int m, const QString& opis, ZestawObrazow zestaw)
{
    return DaneGalerii(sciezka, powiazana, QStringLiteral("duzy_b.jpg"), n, m, opis, std::move(zestaw));
}

// Descriptions are off by default, so the tests that expect one have to switch them on.
UstawieniaGalerii ZOpisami()
{
    UstawieniaGalerii u;
    u.PokazOpisZdjecia = true;
    return u;
}

} // namespace

TEST(StronaZdjeciaResponsywna, DrugaZTrzechZOpisemIObrazemNastepnej)
{
    const QStringList oczekiwane = Glowa({}, {R"(  <LINK REL="preload" AS="image" HREF="duzy_c.jpg" IMAGESRCSET="duzy_c.jpg 1x, duzy2x_c.jpg 2x" FETCHPRIORITY="low">)"},
                                         {R"(html { overscroll-behavior-x: none; })",
                                          R"(.sterowanie { display: flex; flex-wrap: wrap; align-items: center; justify-content: space-between; max-width: 520px; margin: 0 auto; })",
                                          R"(.uruchom { flex: 1 0 100%; text-align: right; })",
                                          R"(.licznik { flex: 0 0 auto; text-align: left; })",
                                          R"(.przyciski { flex: 1 1 auto; text-align: right; })"})
                                   + QStringList{
        R"()",
        R"(  <!-- Galeria -->)",
        R"(  <CENTER>)",
        R"()",
        R"(    <!-- Nazwa -->)",
        R"(    <BR><BR>)",
        QStringLiteral(R"(    <DIV ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        R"(    </DIV>)",
        R"()",
        R"(    <!-- Sterowanie -->)",
        R"(    <BR><BR>)",
        R"(    <DIV CLASS="sterowanie">)",
        R"(      <DIV CLASS="uruchom"><FONT SIZE="4" FACE="Verdana"><A HREF="ani2.htm" CLASS="odnosnik przycisk">Uruchom pokaz</A></FONT></DIV>)",
        R"(      <DIV CLASS="licznik">)",
        QStringLiteral(R"(        <P ALIGN="left" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#008000" SIZE="3"><SPAN CLASS="niewidoczne">Zdjęcie </SPAN>2 z 3</FONT></P>)"),
        R"(      </DIV>)",
        R"(      <DIV CLASS="przyciski"><B><FONT FACE="Verdana" SIZE="6">)",
        QStringLiteral(R"(        <A HREF="zdj1.htm" CLASS="odnosnik przycisk" ID="pierwsze" ARIA-LABEL="Pierwsze zdjęcie" TITLE="Pierwsze zdjęcie">«</A>)"),
        QStringLiteral(R"(        <A HREF="zdj1.htm" CLASS="odnosnik przycisk" ID="poprzednie" ARIA-LABEL="Poprzednie zdjęcie" TITLE="Poprzednie zdjęcie">‹</A>)"),
        R"(        <A HREF="index.html" CLASS="odnosnik przycisk" ID="galeria" ARIA-LABEL="Galeria" TITLE="Galeria">^</A>)",
        QStringLiteral(R"(        <A HREF="zdj3.htm" CLASS="odnosnik przycisk" ID="nastepne" ARIA-LABEL="Następne zdjęcie" TITLE="Następne zdjęcie">›</A>)"),
        QStringLiteral(R"(        <A HREF="zdj3.htm" CLASS="odnosnik przycisk" ID="ostatnie" ARIA-LABEL="Ostatnie zdjęcie" TITLE="Ostatnie zdjęcie">»</A>)"),
        R"(      </FONT></B></DIV>)",
        R"(    </DIV>)",
        R"()",
        QStringLiteral(R"(    <!-- Wyświetl zdjęcie -->)"),
        QStringLiteral(R"x(    <P ALIGN="center"><IMG SRC="duzy_b.jpg" SRCSET="duzy_b.jpg 1x, duzy2x_b.jpg 2x" WIDTH="390" HEIGHT="520" ALT="Molo &quot;w&quot; Sopocie &amp; &lt;b&gt;plaża&lt;/b&gt;" STYLE="max-width: min(100%, 75.00svh)"></P>)x"),
        QStringLiteral(R"(    <P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#800000" SIZE="3">Molo "w" Sopocie & <b>plaża</b></FONT></P>)"),
        R"()",
        R"(  </CENTER>)",
    } + kSkrypt + QStringList{R"(</BODY>)", R"(</HTML>)"};
    const QString opis = QStringLiteral(R"(Molo "w" Sopocie & <b>plaża</b>)");
    EXPECT_EQ(LinieStronyZdjeciaResponsywnej(Wyglad(ZOpisami()), Dane(QStringLiteral("/g/zdj2.htm"), QStringLiteral("ani2.htm"), 2, 3, opis,
                                                  {QStringLiteral("b.jpg"), {390, 520}, QStringLiteral("c.jpg")}),
                                             kDzien),
              oczekiwane);
}

// What varies with the photo and the settings: the image loaded ahead, the counter, the ALT text.
TEST(StronaZdjeciaResponsywna, WariantyObrazuLicznikaIOpisu)
{
    const struct {
        const char* nazwa;
        bool pokazOpis;
        bool pokazNumer;
        const char* opis;
        const char* nastepne;
        const char* alt;
    } przypadki[] = {
        {"the name when descriptions are not shown", false, true, "Opis", "c.jpg", "b.jpg"},
        {"the name when the description is blank", true, true, "   ", "c.jpg", "b.jpg"},
        {"the description, trimmed", true, false, "  Opis  ", "", "Opis"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        UstawieniaGalerii u;
        u.PokazOpisZdjecia = p.pokazOpis;
        u.PokazNumerZdjecia = p.pokazNumer;
        const QStringList strona = LinieStronyZdjeciaResponsywnej(
            Wyglad(u), Dane(QStringLiteral("/g/zdj3.htm"), QStringLiteral("ani3.htm"), 3, 3, QString::fromUtf8(p.opis),
                            {QStringLiteral("b.jpg"), {520, 390}, QString::fromUtf8(p.nastepne)}),
            kDzien);
        EXPECT_EQ(strona.filter(QStringLiteral(R"(<LINK REL="preload")")).size(), *p.nastepne ? 1 : 0);
        EXPECT_EQ(strona.filter(QStringLiteral(">3 z 3</FONT>")).size(), p.pokazNumer ? 1 : 0);
        EXPECT_EQ(strona.filter(QStringLiteral(R"(ALT=")") + QString::fromUtf8(p.alt) + u'"').size(), 1);
        EXPECT_EQ(strona.filter(QStringLiteral(R"(ID="nastepne")")).front().contains(QStringLiteral(R"(HREF="zdj3.htm")")),
                  true)
            << "the last page's next link leads to itself";
    }
}

TEST(StronaPokazuResponsywna, OstatniSlajdWczytujeZawczasuPierwszy)
{
    const QStringList oczekiwane = Glowa({R"(  <META HTTP-EQUIV="refresh" CONTENT="3; URL=ani1.htm">)"},
                                         {R"(  <LINK REL="preload" AS="image" HREF="duzy_a.jpg" IMAGESRCSET="duzy_a.jpg 1x, duzy2x_a.jpg 2x" FETCHPRIORITY="low">)"},
                                         {R"(.slajd { max-width: 530px; margin: 0 auto; })"})
                                   + QStringList{
        R"()",
        R"(  <!-- Pokaz -->)",
        R"(  <CENTER>)",
        R"(    <DIV CLASS="slajd">)",
        R"(      <P ALIGN="left"><FONT FACE="Verdana" SIZE="4">)",
        R"(      <A HREF="index.html" CLASS="odnosnik przycisk">Galeria</A>&nbsp;&nbsp;)",
        R"(      <A HREF="zdj3.htm" CLASS="odnosnik przycisk">[] Stop</A>)",
        R"(      </FONT></P>)",
        R"()",
        R"(      <!-- Nazwa -->)",
        R"(      <BR>)",
        QStringLiteral(R"(      <P ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        R"(      </P>)",
        R"()",
        R"()",
        QStringLiteral(R"(      <!-- Podaj numer aktualnego zdjęcia -->)"),
        QStringLiteral(R"(      <BR><P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#008000" SIZE="3"><SPAN CLASS="niewidoczne">Zdjęcie </SPAN>3 z 3</FONT></P>)"),
        R"()",
        QStringLiteral(R"(      <!-- Wyświetl zdjęcie -->)"),
        R"x(      <P ALIGN="center"><IMG SRC="duzy_b.jpg" SRCSET="duzy_b.jpg 1x, duzy2x_b.jpg 2x" WIDTH="520" HEIGHT="390" ALT="b.jpg" STYLE="max-width: min(100%, 133.33svh)"></P>)x",
        R"(    </DIV>)",
        R"(  </CENTER>)",
        R"(</BODY>)",
        R"(</HTML>)",
    };
    EXPECT_EQ(LinieStronyPokazuResponsywnej(Wyglad(), Dane(QStringLiteral("/g/ani3.htm"), QStringLiteral("zdj3.htm"), 3, 3, {},
                                                 {QStringLiteral("b.jpg"), {520, 390}, QStringLiteral("a.jpg")}),
                                            kDzien),
              oczekiwane);
}

TEST(StronaIndeksuResponsywna, NaglowekKomorkiIZakonczenie)
{
    const QStringList oczekiwane = Glowa({}, {},
                                         {R"(.uruchom { max-width: 460px; margin: 0 auto; text-align: right; })",
                                          R"(.miniatury { display: grid; grid-template-columns: repeat(auto-fill, minmax(0, 115px)); justify-content: center; max-width: 461px; margin: 0 auto; padding: 0 1px 1px 0; })",
                                          R"(.komorka { display: flex; align-items: center; justify-content: center; box-sizing: border-box; aspect-ratio: 1; margin: 0 -1px -1px 0; border: 1px solid #FFFFFF; })"})
                                   + QStringList{
        R"()",
        R"(  <!-- Kadrel -->)",
        R"(  <CENTER>)",
        R"()",
        R"(    <!-- Nazwa -->)",
        R"(    <BR><BR>)",
        QStringLiteral(R"(    <DIV ALIGN="center"><FONT FACE="Verdana" COLOR ="#000000" SIZE="5"><B>Galeria zdjęć</B></FONT>)"),
        R"(    </DIV>)",
        R"()",
        R"(    <!-- Galeria -->)",
        R"(    <BR><BR>)",
        R"(    <DIV CLASS="uruchom"><FONT FACE="Verdana" SIZE="4"><A HREF="ani1.htm" CLASS="odnosnik przycisk">Uruchom pokaz</A></FONT></DIV>)",
        R"()",
        R"(    <DIV CLASS="miniatury">)",
    };
    EXPECT_EQ(LinieNaglowkaIndeksuResponsywnego(Wyglad(), {.tytul = QStringLiteral("Galeria zdjęć"), .kolumny = 4}, kDzien), oczekiwane);
    EXPECT_EQ(LinieZakonczeniaIndeksuResponsywnego(),
              (QStringList{"    </DIV>", "  </CENTER>", "</BODY>", "</HTML>"}));
    EXPECT_EQ(LiniaMiniaturyResponsywnej(Wyglad(ZOpisami()), {7, QStringLiteral("g.jpg"), QStringLiteral("Łódź & okolice"), {75, 100}}),
              QStringLiteral(R"(      <A HREF="zdj7.htm" CLASS="komorka"><IMG SRC="maly_g.jpg" SRCSET="maly_g.jpg 1x, maly2x_g.jpg 2x" WIDTH="75" HEIGHT="100" ALT="Łódź &amp; okolice"></A>)"));
}

// A phone of 390 × 844 CSS pixels, less the page's margins of 8 on each side, shows whole cells
// across and as many rows as begin on its screen; only the thumbnails after those load lazily.
TEST(StronaIndeksuResponsywna, LeniwieTylkoMiniaturyPozaPierwszymEkranem)
{
    const struct {
        const char* wielkosc;
        int pierwszyEkran;
    } przypadki[] = {{"100x75", 3 * 8}, {"75x100", 3 * 8}, {"144x108", 2 * 6}, {"640x480", 1 * 2}, {"abc", 24 * 57}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wielkosc);
        UstawieniaGalerii u;
        u.WielkoscMiniatur = QString::fromLatin1(p.wielkosc);
        EXPECT_EQ(MiniaturyPierwszegoEkranu(Wyglad(u)), p.pierwszyEkran);
        for (const int n : {1, p.pierwszyEkran, p.pierwszyEkran + 1}) {
            const QString komorka = LiniaMiniaturyResponsywnej(Wyglad(u), {n, QStringLiteral("a.jpg"), {}, {100, 75}});
            EXPECT_EQ(komorka.contains(QStringLiteral(R"( LOADING="lazy")")), n > p.pierwszyEkran) << n;
        }
    }
}

// A candidate of SRCSET ends at a blank; the name's blanks, commas and the characters that
// change a URL are encoded so that the browser asks for the file itself.
TEST(StronaIndeksuResponsywna, NazwyZeZnakamiWSrcset)
{
    for (const QString& nazwa : {QStringLiteral("zachód słońca.jpg"), QStringLiteral("a, b.jpg"), QStringLiteral("100% #1?.jpg"),
                                QStringLiteral(R"(x" onerror="alert(1).jpg)")}) {
        SCOPED_TRACE(nazwa.toStdString());
        const QString komorka = LiniaMiniaturyResponsywnej(Wyglad(), {1, nazwa, {}, {100, 75}});
        const qsizetype od = komorka.indexOf(QStringLiteral(R"(SRCSET=")")) + 8;
        const QString zbior = komorka.mid(od, komorka.indexOf(u'"', od) - od).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        const QStringList kandydaci = zbior.split(QStringLiteral(", "));
        ASSERT_EQ(kandydaci.size(), 2) << zbior.toStdString();
        const QStringList jeden = kandydaci[0].split(u' ');
        const QStringList dwa = kandydaci[1].split(u' ');
        ASSERT_EQ(jeden.size(), 2);
        ASSERT_EQ(dwa.size(), 2);
        EXPECT_EQ(jeden[1], QStringLiteral("1x"));
        EXPECT_EQ(dwa[1], QStringLiteral("2x"));
        EXPECT_EQ(QUrl::fromPercentEncoding(jeden[0].toUtf8()), QStringLiteral("maly_") + nazwa);
        EXPECT_EQ(QUrl::fromPercentEncoding(dwa[0].toUtf8()), QStringLiteral("maly2x_") + nazwa);
    }
}

} // namespace kadrel
