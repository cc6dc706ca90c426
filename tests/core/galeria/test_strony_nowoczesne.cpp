// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/adresy.h"
#include "core/galeria/nowoczesne/barwy.h"
#include "core/galeria/nowoczesne/strony.h"
#include "core/galeria/nowoczesne/styl.h"
#include "core/galeria/nowoczesne/szczeble.h"
#include "core/galeria/tekst_z_html.h"

#include <QMap>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace kadrel;
using namespace kadrel::nowoczesne;

namespace {

// Names that mean something in HTML, in a URL, in srcset (blank, comma) or outside ASCII.
const QStringList kNazwyTrudne{
    QStringLiteral(R"(x" onerror="alert(1).jpg)"), QStringLiteral("a#b.jpg"), QStringLiteral("pytanie?.jpg"),
    QStringLiteral("100%.jpg"), QStringLiteral("%41.jpg"), QStringLiteral("e&f.jpg"), QStringLiteral("<b>.jpg"),
    QStringLiteral("dwa, trzy 1x.jpg"), QStringLiteral("łódź nocą.jpg"), QStringLiteral("a:b.jpg"),
    QStringLiteral("dzień 1/świt.jpg"), QStringLiteral("ok.jpg")};

// The ampersand comes last so that each entity is decoded once. "&amp;lt;" has to give "&lt;";
// with the ampersand first it would go on to become "<".
QString BezEncji(QString tekst)
{
    tekst.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    tekst.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    tekst.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    tekst.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return tekst;
}

// The tags of one name in a page, each as its attributes with their values as a browser reads them.
QList<QMap<QString, QString>> Znaczniki(const QString& strona, const QString& nazwa)
{
    QList<QMap<QString, QString>> wynik;
    // After the name only white space or the closing bracket may follow, so a search for "b" finds
    // neither <body> nor <button>. The tag ends at the first ">", so the pages must write that
    // character as &gt; inside attribute values.
    const QRegularExpression znacznik(u'<' + nazwa + QStringLiteral(R"((\s[^>]*)?>)"));
    // Reads lower-case names and values in double quotes. An attribute without a value, such as
    // hidden, gets an empty one, so its presence is tested with contains and not by its value.
    const QRegularExpression atrybut(QStringLiteral(R"re(([a-z-]+)(?:="([^"]*)")?)re"));
    for (auto z = znacznik.globalMatch(strona); z.hasNext();) {
        QMap<QString, QString> atrybuty;
        for (auto a = atrybut.globalMatch(z.next().captured(1)); a.hasNext();) {
            const auto m = a.next();
            atrybuty.insert(m.captured(1), BezEncji(m.captured(2)));
        }
        wynik << atrybuty;
    }
    return wynik;
}

// Decodes exactly once, which exposes a percent sign left unencoded: "%41.jpg" written as it
// stands would come back as "A.jpg".
QString Sciezka(const QString& adres) // as a server or the file system is asked for it
{
    return QUrl::fromPercentEncoding(adres.toUtf8());
}

// The prefix goes in front of the whole name, even when that holds a folder: "dzień 1/a.jpg" gives
// "duzy640_dzień 1/a.jpg". The sizes run from small to large.
ZestawObrazow Zestaw(const QString& nazwa)
{
    return {{.adres = QStringLiteral("duzy640_") + nazwa, .wymiary = {640, 427}},
            {.adres = QStringLiteral("duzy1280_") + nazwa, .wymiary = {1280, 853}},
            {.adres = QStringLiteral("duzy2000_") + nazwa, .wymiary = {2000, 1333}}};
}

// Title and breadcrumb carry "&", "<" and ">", so that text taken over without escaping would show
// up as stray tags. The second of five pages has the first one as its previous page too, hence two
// equal links.
DaneZdjecia Zdjecie(const QString& nazwa, const QString& opis)
{
    return {.tytul = QStringLiteral("Album & <przyjaciele>"), .sciezka = {{.adres = QStringLiteral("../index.html"), .tekst = QStringLiteral("Lato <2024>")}},
            .n = 2, .m = 5,
            .sasiedzi = {.pierwsza = QStringLiteral("zdj1.htm"), .poprzednia = QStringLiteral("zdj1.htm"),
                         .indeks = QStringLiteral("index.html"), .nastepna = QStringLiteral("zdj3.htm"),
                         .ostatnia = QStringLiteral("zdj5.htm")},
            .pokaz = QStringLiteral("ani2.htm"), .tekstPokazu = QStringLiteral("Uruchom pokaz"), .obraz = Zestaw(nazwa),
            .alt = opis.isEmpty() ? nazwa : opis, .opis = opis, .daneZdjecia = QStringLiteral("f/8 · 1/250 s"),
            .nastepny = Zestaw(QStringLiteral("dalej ") + nazwa)};
}

// Every candidate of a srcset as [path, width]; a candidate ends at its first blank.
QList<std::pair<QString, QString>> Kandydaci(const QString& srcset)
{
    QList<std::pair<QString, QString>> wynik;
    // Splitting works only if no address holds a comma followed by a blank. "dwa, trzy 1x.jpg"
    // would fall apart here if its blanks were not encoded as %20.
    for (const QString& kandydat : srcset.split(QStringLiteral(", "))) {
        const QStringList czesci = kandydat.split(u' ');
        EXPECT_EQ(czesci.size(), 2) << kandydat.toStdString();
        // value() returns an empty string where a part is missing, so a malformed candidate is
        // reported by the check above and does not read past the list.
        wynik.append({Sciezka(czesci.value(0)), czesci.value(1)});
    }
    return wynik;
}

TEST(StronyNowoczesne, EveryNameIsOneEncodedPathInSrcSrcsetAndHrefAndItsAltStaysText)
{
    for (const QString& nazwa : kNazwyTrudne) {
        SCOPED_TRACE(nazwa.toStdString());
        const QString opis = QStringLiteral(R"(Molo "w" Sopocie & <b>plaża</b>)");
        const QString strona = StronaZdjecia(Wyglad{}, Zdjecie(nazwa, opis));
        const auto obrazy = Znaczniki(strona, QStringLiteral("img"));
        ASSERT_EQ(obrazy.size(), 1);
        const auto& o = obrazy.first();
        // The middle size is the fallback for browsers that don't read srcset.
        EXPECT_EQ(Sciezka(o[QStringLiteral("src")]), QStringLiteral("duzy1280_") + nazwa);
        const auto kandydaci = Kandydaci(o[QStringLiteral("srcset")]);
        ASSERT_EQ(kandydaci.size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            EXPECT_EQ(kandydaci[i].first, Zestaw(nazwa)[i].adres);
            EXPECT_EQ(kandydaci[i].second, QString::number(Zestaw(nazwa)[i].wymiary.szerokosc) + u'w');
        }
        // If a blank in the next photo's name were left bare, the pieces would not have two parts
        // each, and a piece cut off after a comma would not begin with "duzy".
        for (const auto& [adres, _] : Kandydaci(o[QStringLiteral("data-nastepny")]))
            EXPECT_TRUE(adres.startsWith(QStringLiteral("duzy"))) << adres.toStdString();
        EXPECT_EQ(o[QStringLiteral("alt")], opis);
        // Width and height are those of the largest file, whichever candidate the browser loads.
        EXPECT_EQ(o[QStringLiteral("width")], QStringLiteral("2000"));
        EXPECT_EQ(o[QStringLiteral("height")], QStringLiteral("1333"));
        EXPECT_TRUE(Znaczniki(strona, QStringLiteral("b")).isEmpty()) << "the description made a tag";
        QStringList cele;
        for (const auto& a : Znaczniki(strona, QStringLiteral("a")))
            cele << Sciezka(a[QStringLiteral("href")]);
        // The links in page order: breadcrumb, first, previous, index, next, last, slideshow, and
        // the photo itself, which opens the largest file.
        EXPECT_EQ(cele, QStringList({QStringLiteral("../index.html"), QStringLiteral("zdj1.htm"), QStringLiteral("zdj1.htm"),
                                     QStringLiteral("index.html"), QStringLiteral("zdj3.htm"), QStringLiteral("zdj5.htm"),
                                     QStringLiteral("ani2.htm"), QStringLiteral("duzy2000_") + nazwa}));
        // Looks at the attributes before percent-decoding. Comma and blank are allowed only
        // because srcset separates its candidates with them.
        for (const QString& adres : QStringList{o[QStringLiteral("src")], o[QStringLiteral("srcset")]})
            EXPECT_FALSE(adres.contains(QRegularExpression(QStringLiteral(R"([^A-Za-z0-9%._~/, -])"))))
                << adres.toStdString();
    }
}

TEST(StronyNowoczesne, AddressesDecodeToTheirPathsAndKeepOnlyUnreservedCharacters)
{
    // The added name has a no-break space, a control character and a Chinese character, which take
    // two, one and three bytes in UTF-8.
    for (const QString& nazwa : kNazwyTrudne + QStringList{QStringLiteral("\u00a0\u0001\u4e2d.jpg")}) {
        SCOPED_TRACE(nazwa.toStdString());
        const QString adres = Adres(nazwa);
        EXPECT_EQ(Sciezka(adres), nazwa);
        // The slash stays bare, so a name with a folder remains a path of two segments; anything
        // else outside the unreserved set must be a percent sign with two capital hex digits.
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^([A-Za-z0-9._~/-]|%[0-9A-F]{2})*$)")).match(adres).hasMatch())
            << adres.toStdString();
        // Resolves the address as a browser does. A bare colon in "a:b.jpg" would make "a" the
        // scheme, and a bare "?" would cut off the rest as a query; in both cases the path would
        // no longer be the name.
        EXPECT_EQ(QUrl(QStringLiteral("http://x/g/")).resolved(QUrl(adres, QUrl::StrictMode)).path(),
                  QStringLiteral("/g/") + nazwa);
    }
}

TEST(StronyNowoczesne, TheIndexHeadsWithTheAlbumsNameAndGivesCoversNamesCountsAndLazyThumbnails)
{
    DaneIndeksu d{.tytul = QStringLiteral("Tatry"), .naglowek = QStringLiteral("Tatry & okolice"),
                  .sciezka = {{.adres = QStringLiteral("../index.html"), .tekst = QStringLiteral("Lato 2024")}},
                  .pokaz = QStringLiteral("ani1.htm"), .tekstPokazu = QStringLiteral("Uruchom pokaz")};
    d.komorki << KomorkaAlbumu{.indeks = QStringLiteral("dzień 1/index.html"), .nazwa = QStringLiteral("Dzień <1>"),
                               .liczbaZdjec = QStringLiteral("5 zdjęć"), .okladka = Zestaw(QStringLiteral("dzień 1/a.jpg"))};
    // An album without a cover: its cell is there with name and count, but it adds no image.
    d.komorki << KomorkaAlbumu{.indeks = QStringLiteral("pusty/index.html"), .nazwa = QStringLiteral("Pusty"),
                               .liczbaZdjec = QStringLiteral("0 zdjęć")};
    for (int i = 0; i < 12; ++i)
        d.komorki << KomorkaZdjecia{.strona = QStringLiteral("zdj%1.htm").arg(i + 1), .miniatury = Zestaw(QStringLiteral("%1.jpg").arg(i)),
                                    .alt = QStringLiteral("zdjęcie %1").arg(i)};
    const QString strona = StronaIndeksu(Wyglad{}, d);
    EXPECT_TRUE(strona.contains(QStringLiteral("<h1>Tatry &amp; okolice</h1>")));
    EXPECT_TRUE(strona.contains(QStringLiteral(R"(<span class="nazwa">Dzień &lt;1&gt;</span><span class="liczba">5 zdjęć</span>)")));
    const auto obrazy = Znaczniki(strona, QStringLiteral("img"));
    // There are 2 + 12 = 14 cells, and the empty album has no image, which leaves 13.
    ASSERT_EQ(obrazy.size(), 13);
    EXPECT_EQ(Sciezka(obrazy[0][QStringLiteral("src")]), QStringLiteral("duzy1280_dzień 1/a.jpg"));
    EXPECT_EQ(obrazy[0][QStringLiteral("alt")], QString()) << "the cover's link is named by its text";
    for (qsizetype i = 0; i < obrazy.size(); ++i) {
        SCOPED_TRACE(i);
        // Past the first image the index lags the cell's by one, because the empty album has none:
        // image 7 is in cell 8, counted from zero, the ninth. Image 0 is in cell 0, but it is
        // below the limit either way.
        EXPECT_EQ(obrazy[i].contains(QStringLiteral("loading")), i + 1 >= 8) << "cells from the ninth on load lazily";
        EXPECT_FALSE(obrazy[i][QStringLiteral("sizes")].isEmpty());
    }
    const auto sciezka = Znaczniki(strona, QStringLiteral("nav"));
    ASSERT_EQ(sciezka.size(), 1);
    EXPECT_EQ(sciezka[0][QStringLiteral("class")], QStringLiteral("sciezka"));
    // The link depends on the address of the slideshow alone; the cells are still in the data
    // here.
    d.pokaz.clear();
    EXPECT_FALSE(StronaIndeksu(Wyglad{}, d).contains(QStringLiteral("ani1.htm"))) << "no slideshow of no photo";
}

TEST(StronyNowoczesne, TheSlideshowRefreshesWithoutScriptAndItsPauseButtonShowsOnlyWithIt)
{
    // The last of five, whose next page is the first: the wrap-around is in the data, and the page
    // just uses the address it gets.
    const DanePokazu d{.tytul = QStringLiteral("Lato"), .n = 5, .m = 5, .poprzednia = QStringLiteral("ani4.htm"),
                       .nastepna = QStringLiteral("ani1.htm"), .strona = QStringLiteral("zdj5.htm"),
                       .indeks = QStringLiteral("index.html"), .tekstGalerii = QStringLiteral("Galeria"),
                       .tekstPrzegladania = QStringLiteral("[] Stop"), .czasPrzejscia = 7,
                       .obraz = Zestaw(QStringLiteral("a b.jpg")), .alt = QStringLiteral("a b.jpg")};
    const QString strona = StronaPokazu(Wyglad{}, d);
    // Inside noscript the refresh works only where scripts are off. Otherwise it would go on
    // running and turn the page even while the slideshow is paused.
    EXPECT_TRUE(strona.contains(QStringLiteral(R"(<noscript><meta http-equiv="refresh" content="7; url=ani1.htm"></noscript>)")));
    EXPECT_LT(strona.indexOf(QStringLiteral("<noscript>")), strona.indexOf(QStringLiteral("</head>")));
    const auto przyciski = Znaczniki(strona, QStringLiteral("button"));
    ASSERT_EQ(przyciski.size(), 1);
    // The button is hidden in the markup itself, so without a script, where it could do nothing,
    // it never appears.
    EXPECT_TRUE(przyciski[0].contains(QStringLiteral("hidden")));
    EXPECT_TRUE(strona.contains(QStringLiteral(R"(data-czas="7")")));
}

TEST(StronyNowoczesne, StepsKeepTheShapeNeverUpscaleAndEndAtThePhotosOwnSize)
{
    // The steps measure the longer side, so 1700 × 2000 reaches 2000. A photo larger than the last
    // step ends at 2400 and adds no step of its own: 2500 × 1000 stops there. A smaller one ends
    // at its own size, as 800 does after 640, and 300 × 500, below the first step, gets just that
    // one.
    const struct {
        Wymiary zrodlo;
        QList<int> boki;
    } przypadki[] = {
        {{6000, 4000}, {640, 1024, 1280, 1600, 2000, 2400}},
        {{2500, 1000}, {640, 1024, 1280, 1600, 2000, 2400}},
        {{2400, 1600}, {640, 1024, 1280, 1600, 2000, 2400}},
        {{1700, 2000}, {640, 1024, 1280, 1600, 2000}},
        {{1300, 900}, {640, 1024, 1300}}, // 1280 gives way to the photo's own 1300
        {{800, 600}, {640, 800}},
        {{300, 500}, {500}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.zrodlo.szerokosc << "x" << p.zrodlo.wysokosc);
        const QList<Wymiary> szczeble = Szczeble(p.zrodlo, DlugosciObrazow());
        QList<int> boki;
        for (const Wymiary& w : szczeble) {
            boki << std::max(w.szerokosc, w.wysokosc);
            EXPECT_LE(w.szerokosc, p.zrodlo.szerokosc);
            EXPECT_LE(w.wysokosc, p.zrodlo.wysokosc);
            EXPECT_EQ(w.szerokosc >= w.wysokosc, p.zrodlo.szerokosc >= p.zrodlo.wysokosc);
            const double proporcja = static_cast<double>(p.zrodlo.szerokosc) / p.zrodlo.wysokosc;
            // Whole pixels can't keep the ratio exactly, so about one pixel of the shorter side is
            // allowed. For 1300 × 900 the step 640 × 443 has the ratio 1.4447 against 1.4444, and
            // the tolerance is 1.4444 / 443 = 0.0033.
            EXPECT_NEAR(static_cast<double>(w.szerokosc) / w.wysokosc, proporcja, proporcja / std::min(w.szerokosc, w.wysokosc));
        }
        EXPECT_EQ(boki, p.boki);
    }
    // A size of zero, as of an image that could not be measured, gives no steps at all.
    EXPECT_TRUE(Szczeble({0, 0}, DlugosciObrazow()).isEmpty());
}

TEST(StronyNowoczesne, ColoursAreMendedToTheContrastOfEachSchemeAndKeptWhenTheyHaveIt)
{
    // White has the luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the
    // greatest there is.
    EXPECT_NEAR(Kontrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast(0x777777, 0xFFFFFF), 4.48, 0.01);
    EXPECT_NEAR(Kontrast(0xFF0000, 0xC0C0C0), 2.19, 0.01) << "the classic defaults, red on grey";
    for (const Barwa kolor : {Barwa{0xFF0000}, Barwa{0xFFFF00}, Barwa{0x008000}, Barwa{0x800000}, Barwa{0x000000},
                              Barwa{0xFFFFFF}, Barwa{0x3366FF}}) {
        // Each colour is tried on both grounds because a change that helps on one hurts on the
        // other: yellow has to get darker on the light ground and can stay on the dark one.
        for (const Barwa tlo : {kTloJasne, kTloCiemne}) {
            SCOPED_TRACE(testing::Message() << std::hex << kolor << " on " << tlo);
            const Barwa mend = BarwaOKontrascie(kolor, tlo);
            EXPECT_GE(Kontrast(mend, tlo), kProgKontrastu);
            // The condition uses the same threshold as the check above, so a colour that already
            // meets it must come back bit for bit.
            if (Kontrast(kolor, tlo) >= kProgKontrastu) {
                EXPECT_EQ(mend, kolor);
            }
        }
    }
    const auto pary = ParyBarw(Wyglad{});
    ASSERT_EQ(pary.size(), 8);
    // Four colours on two grounds make the eight pairs. The contrast in a pair is that of the
    // colour as the user set it, before mending; after mending none would be below the threshold.
    EXPECT_EQ(std::count_if(pary.begin(), pary.end(), [](const ParaBarw& p) { return p.kontrast < kProgKontrastu; }), 4)
        << "red and yellow on the light ground, green and maroon on the dark one";
}

TEST(StronyNowoczesne, TheUsersFontComesFirstAndCannotEndItsStringOrTheStyleSheet)
{
    EXPECT_TRUE(ListaCzcionek(QStringLiteral("Verdana")).startsWith(QStringLiteral(R"("Verdana",system-ui,)")));
    EXPECT_TRUE(ListaCzcionek(QString()).endsWith(QStringLiteral("sans-serif")));
    // The quote tries to end the CSS string, the brace the rule and "</style>" the element. The
    // backslash at the end would escape the string's own closing quote.
    const QString zla = QStringLiteral("A\"}</style><script>alert(1)</script>\\");
    for (const RodzajStrony rodzaj : {RodzajStrony::Indeks, RodzajStrony::Zdjecie, RodzajStrony::Pokaz}) {
        const QString styl = Styl(Wyglad{.czcionka = zla}, rodzaj);
        // A browser looks for the end of a style element without regard to CSS strings, so quoting
        // the name is not enough: "</" must not appear anywhere in the sheet.
        EXPECT_FALSE(styl.contains(QStringLiteral("</"))) << "nothing closes the style element";
        EXPECT_FALSE(styl.contains(QStringLiteral("A\"}"))) << "the name stays inside its string";
    }
}

// What the classic pages write as HTML reads in the modern ones as the text a browser shows of it.
TEST(TekstZHtml, JakPrzegladarkaPokazujeTekst)
{
    // Tags such as <b> vanish without a trace, while <br> and <p> leave a blank, so words on two
    // lines don't run together. A "<" followed by a blank is no tag. Entities are decoded after
    // tags are removed, and once, so an escaped script ends up as visible text. Unknown names, an
    // entity without its semicolon and numbers that are no characters stay as written: zero, the
    // surrogate D800, and 1114112, one past the last code point 0x10FFFF.
    const struct {
        const char* html;
        const char* tekst;
    } przypadki[] = {
        {"Molo w Sopocie", "Molo w Sopocie"},
        {"<b>Molo</b> w <i>Sopocie</i>", "Molo w Sopocie"},
        {"pierwsza<br>druga<BR/>trzecia", "pierwsza druga trzecia"},
        {"<p>akapit</p><p>drugi</p>", "akapit drugi"},
        {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;", "a & b <c> \"d\" 'e'"},
        {"&#322;&#xF3;d&#X17A;", "łódź"},
        {"5 < 6 > 4", "5 < 6 > 4"},
        {"a&nbsp;b", "a\u00a0b"},
        {"&nieznane; &#0; &#xD800; &#1114112; &amp", "&nieznane; &#0; &#xD800; &#1114112; &amp"},
        {"  wiele \t\r\n  odstępów  ", "wiele odstępów"},
        {"<!-- uwaga -->tekst", "tekst"},
        {"niedomknięty <b", "niedomknięty"},
        {"&lt;script&gt;alert(1)&lt;/script&gt;", "<script>alert(1)</script>"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.html);
        EXPECT_EQ(TekstZHtml(QString::fromUtf8(p.html)), QString::fromUtf8(p.tekst));
    }
}

} // namespace
