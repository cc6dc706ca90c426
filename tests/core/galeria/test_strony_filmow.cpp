// SPDX-License-Identifier: MIT
#include "core/filmy/dlugosc_filmu.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/nowoczesne/strony.h"
#include "core/galeria/nowoczesne/styl.h"
#include "core/galeria/strona_indeksu.h"
#include "core/galeria/strona_indeksu_responsywna.h"
#include "core/galeria/strona_pokazu.h"
#include "core/galeria/strona_pokazu_responsywna.h"
#include "core/galeria/strona_zdjecia.h"
#include "core/galeria/strona_zdjecia_responsywna.h"
#include "wyglad_testowy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kadrel {

namespace {

// Checks how a video appears in a gallery: its length as text, its file names, and its photo page,
// slideshow and index cell, in the classic, phone and modern layouts. The classic and phone tests
// build data with DaneFilmu, often strip the video with BezFilmu, and let Zmiana show which lines
// differ between the two pages. The modern pages come as one string, so their tests look for
// fragments and compare positions. Throughout, the still stands for the video wherever an image is
// needed, and file names are derived from the still's name.
const QDate kDzien(2009, 12, 11);

// The page of the video "spacer.mov", second of three, its still 520 × 292.
DaneStrony DaneFilmu(const QString& opis = {}, const QString& nazwa = QStringLiteral("spacer.mov"))
{
    // Each name comes from the one before: "spacer.mov" gives the still "spacer.mov.jpg", this
    // gives the page's image "duzy_spacer.mov.jpg" and, below, the video file
    // "film_spacer.mov.mp4".
    const QString zdjecie = NazwaZdjeciaWGalerii(nazwa);
    DaneStrony dane = DaneGalerii(QStringLiteral("/g/zdj2.htm"), QStringLiteral("ani2.htm"), NazwaObrazu(zdjecie), 2, 3,
                                  opis, {.zdjecie = zdjecie, .wymiary = {520, 292}, .nastepne = QStringLiteral("c.jpg")});
    // The length of 83.4 s is a fraction on purpose: the pages have to show it rounded, as 1:23.
    dane.film = FilmStrony{.plik = NazwaFilmuWGalerii(zdjecie), .wymiary = {520, 292}, .dlugosc = 83.4};
    return dane;
}

// Takes the data by value, so the caller's video page stays as it was and the two pages differ in
// nothing but the video.
DaneStrony BezFilmu(DaneStrony dane)
{
    dane.film.reset();
    return dane;
}

// What stands in b where a has other lines, after the lines both begin and end with: [first, last) of a
// replaced by what b holds there.
struct Roznica {
    QStringList z;
    QStringList na;
};
// Counts the equal lines from the front, then from the back, and returns what is left between
// them. With a = [x, y] and b = [x, q, y] one line matches at each end, so z is empty and na is
// [q]. Two separate changes come back as one stretch, with the equal lines between them included.
Roznica Zmiana(const QStringList& a, const QStringList& b)
{
    qsizetype poczatek = 0;
    while (poczatek < a.size() && poczatek < b.size() && a[poczatek] == b[poczatek])
        ++poczatek;
    qsizetype koniec = 0;
    // The lines already matched from the front are not counted again. For a = [x, x] and b = [x]
    // the front takes one line, so the back may take none from b; otherwise b's remaining length
    // would be 1 - 1 - 1 = -1.
    while (koniec < a.size() - poczatek && koniec < b.size() - poczatek && a[a.size() - 1 - koniec] == b[b.size() - 1 - koniec])
        ++koniec;
    return {a.mid(poczatek, a.size() - poczatek - koniec), b.mid(poczatek, b.size() - poczatek - koniec)};
}

UstawieniaGalerii ZOpisami()
{
    // Descriptions are off by default, so a test that expects one in the page has to start from
    // these settings.
    UstawieniaGalerii u;
    u.PokazOpisZdjecia = true;
    return u;
}

} // namespace

TEST(DlugoscFilmu, JakPokazujaOdtwarzacze)
{
    // Seconds are rounded before they are split, so 59.6 becomes 60 and reads 1:00, not 0:60, and
    // 3599.5 becomes 3600 and gains an hour. Minutes are padded to two digits only behind an hour:
    // 3723 = 3600 + 2 * 60 + 3 gives 1:02:03. A negative length, NaN and infinity read 0:00.
    const struct {
        double sekundy;
        const char* tekst;
    } przypadki[] = {
        {0, "0:00"},        {0.49, "0:00"},     {0.5, "0:01"},      {7, "0:07"},
        {59.6, "1:00"},     {83.4, "1:23"},     {600, "10:00"},     {3599.4, "59:59"},
        {3599.5, "1:00:00"}, {3723, "1:02:03"}, {-3, "0:00"},       {std::numeric_limits<double>::quiet_NaN(), "0:00"},
        {std::numeric_limits<double>::infinity(), "0:00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sekundy);
        EXPECT_EQ(DlugoscFilmuTekstem(p.sekundy).toStdString(), p.tekst);
    }
}

TEST(NazwyFilmow, ObrazyIFilmObokZdjeciaOTejSamejNazwie)
{
    // A video keeps its extension in front of ".jpg" while a photo's is replaced. This keeps
    // img_1.mov and img_1.heic in one album apart, as img_1.mov.jpg and img_1.jpg. The extension
    // is recognised in capitals too, and its case is kept.
    EXPECT_EQ(NazwaZdjeciaWGalerii(QStringLiteral("img_1.mov")), QStringLiteral("img_1.mov.jpg"));
    EXPECT_EQ(NazwaZdjeciaWGalerii(QStringLiteral("img_1.heic")), QStringLiteral("img_1.jpg"));
    EXPECT_EQ(NazwaZdjeciaWGalerii(QStringLiteral("a.M4V")), QStringLiteral("a.M4V.jpg"));
    // Both names start from the still's name: the video file swaps ".jpg" for ".mp4" behind the
    // prefix "film_", while the name for display just drops ".jpg" and so is the user's own again.
    EXPECT_EQ(NazwaFilmuWGalerii(QStringLiteral("img_1.mov.jpg")), QStringLiteral("film_img_1.mov.mp4"));
    EXPECT_EQ(NazwaFilmuNaLiscie(QStringLiteral("img_1.mov.jpg")), QStringLiteral("img_1.mov"));
    for (const char* nazwa : {"film_img_1.mov.mp4", "film_a.mp4.mp4", "maly_a.mov.jpg", "duzy2x_a.mp4.jpg"})
        EXPECT_TRUE(NazwaWzoruGalerii(QString::fromUtf8(nazwa))) << nazwa;
    // Each name misses the pattern in one way: nothing between prefix and extension, another
    // extension, no prefix, a prefix that only begins alike, and something after ".mp4".
    for (const char* nazwa : {"film_.mp4", "film_a.mov", "a.mp4", "filmy_a.mp4", "film_a.mp4.tmp"})
        EXPECT_FALSE(NazwaWzoruGalerii(QString::fromUtf8(nazwa))) << nazwa;
}

// A video's photo page is its photo's page with the player, its length and the description where
// the image stood.
TEST(StronaFilmu, KlasycznaOdtwarzaFilmWMiejscuObrazu)
{
    const DaneStrony film = DaneFilmu(QStringLiteral("Nad morzem"));
    // The description is on in both pages and so belongs to the equal lines at the end. It would
    // show up in the difference if the video's length were written after it instead of before.
    const Roznica zmiana = Zmiana(LinieStronyZdjecia(Wyglad(ZOpisami()), BezFilmu(film), kDzien),
                                  LinieStronyZdjecia(Wyglad(ZOpisami()), film, kDzien));
    EXPECT_EQ(zmiana.z, (QStringList{QStringLiteral("    <!-- Wyświetl zdjęcie -->"),
                                    QStringLiteral(R"(    <P ALIGN="center"><IMG SRC="duzy_spacer.mov.jpg" ALT="duzy_spacer.mov.jpg"></P>)")}));
    // Exact lists on both sides also prove that nothing else changes, neither in the head nor in
    // the table above the player.
    EXPECT_EQ(zmiana.na,
              (QStringList{QStringLiteral("    <!-- Wyświetl film -->"),
                           QStringLiteral(R"(    <P ALIGN="center"><VIDEO CONTROLS PRELOAD="none" POSTER="duzy_spacer.mov.jpg" WIDTH="520" HEIGHT="292">)"
                                          R"(<SOURCE SRC="film_spacer.mov.mp4" TYPE="video/mp4"></VIDEO></P>)"),
                           QStringLiteral(R"(    <P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#800000" SIZE="3">Długość filmu: 1:23</FONT></P>)")}));
}

TEST(StronaFilmu, DlaTelefonowOdtwarzaczNieWyzszyOdEkranu)
{
    const DaneStrony film = DaneFilmu();
    // Here the change starts in the style sheet and ends at the script near the page's end, so
    // everything between counts as changed. The test therefore compares only the sizes of the two
    // stretches and looks up the single lines in the page.
    const Roznica zmiana = Zmiana(LinieStronyZdjeciaResponsywnej(Wyglad(), BezFilmu(film), kDzien),
                                  LinieStronyZdjeciaResponsywnej(Wyglad(), film, kDzien));
    // The rule of the player closes the style sheet; the image's lines give way to the player's.
    const QStringList dlaTelefonow = LinieStronyZdjeciaResponsywnej(Wyglad(), film, kDzien);
    EXPECT_EQ(dlaTelefonow.count(QStringLiteral("    video { max-width: 100%; height: auto; }")), 1);
    EXPECT_EQ(dlaTelefonow[dlaTelefonow.indexOf(QStringLiteral("    video { max-width: 100%; height: auto; }")) + 1],
              QStringLiteral("  //-->"));
    EXPECT_EQ(dlaTelefonow.count(QStringLiteral("    <!-- Wyświetl film -->")), 1);
    // The limit on the width comes from the still's shape: 520 / 292 = 1.7808, so a width of
    // 178.08svh gives a height of 100svh, the height of the small viewport. On a viewport 600 px
    // high the player is at most about 1068 px wide and 600 px high. The second literal needs its
    // own delimiter because the text holds )" itself.
    EXPECT_TRUE(dlaTelefonow.contains(
        QStringLiteral(R"(    <P ALIGN="center"><VIDEO CONTROLS PRELOAD="none" POSTER="duzy_spacer.mov.jpg" WIDTH="520" HEIGHT="292")"
                       R"x( STYLE="max-width: min(100%, 178.08svh)"><SOURCE SRC="film_spacer.mov.mp4" TYPE="video/mp4"></VIDEO></P>)x")));
    EXPECT_TRUE(dlaTelefonow.contains(QStringLiteral(
        R"(    <P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#800000" SIZE="3">Długość filmu: 1:23</FONT></P>)")));
    EXPECT_FALSE(dlaTelefonow.join(u'\n').contains(QStringLiteral("<IMG")));
    EXPECT_EQ(zmiana.na.size(), zmiana.z.size() + 5); // the rule, the length's line and the player's script
    // The keys the player takes for itself lead nowhere else.
    EXPECT_EQ(dlaTelefonow.mid(dlaTelefonow.size() - 5, 3),
              (QStringList{QStringLiteral("  <SCRIPT>"),
                           QStringLiteral(R"(  document.querySelector("video").addEventListener("keydown", function (e) { e.stopPropagation(); });)"),
                           QStringLiteral("  </SCRIPT>")}));
}

// The slideshow shows the still as it shows a photo, and goes on.
TEST(StronaFilmu, PokazPokazujeKlatke)
{
    DaneStrony pokaz = DaneFilmu();
    // A slideshow page is the same data with the two paths swapped: ani2.htm is now the page and
    // zdj2.htm the one it belongs to. Both are filled in, which DopasujDaneStrony needs to give a
    // result that can be dereferenced.
    pokaz.sciezka = QStringLiteral("/g/ani2.htm");
    pokaz.stronaPowiazana = QStringLiteral("zdj2.htm");
    pokaz = *DopasujDaneStrony(pokaz);
    const QStringList klasyczny = LinieStronyPokazu(Wyglad(), pokaz, kDzien);
    EXPECT_TRUE(klasyczny.contains(QStringLiteral(R"(      <P ALIGN="center"><IMG SRC="duzy_spacer.mov.jpg" ALT="duzy_spacer.mov.jpg"></P>)")));
    // Page 2 of 3 moves on to ani3.htm after 3 seconds, the time of the default settings; the 83.4
    // seconds of the video do not count.
    EXPECT_TRUE(klasyczny.contains(QStringLiteral(R"(  <META HTTP-EQUIV="refresh" CONTENT="3; URL=ani3.htm">)")));
    EXPECT_FALSE(klasyczny.join(u'\n').contains(QStringLiteral("VIDEO")));
}

TEST(IndeksFilmow, KlasycznaKomorkaZeZnakiemIDlugoscia)
{
    const WygladStron w = Wyglad();
    ModelIndeksu model = Indeks(w, 4);
    const QStringList bezFilmow = LinieNaglowkaIndeksu(w, model, kDzien);
    // The head and the cells are made by separate calls, so the model has to tell the head that
    // videos are to come.
    model.filmy = true;
    const Roznica glowa = Zmiana(bezFilmow, LinieNaglowkaIndeksu(w, model, kDzien));
    // Nothing removed means the rules are purely added, and an index without videos keeps its old
    // head line for line.
    EXPECT_TRUE(glowa.z.isEmpty());
    EXPECT_EQ(glowa.na, (QStringList{QStringLiteral("    .film { position: relative; display: inline-block; }"),
                                     QStringLiteral("    .film img { display: block; }"),
                                     QStringLiteral("    .znak-filmu { position: absolute; left: 4px; bottom: 4px; padding: 1px 4px; "
                                                    "border-radius: 3px; background: rgba(0, 0, 0, 0.6); color: #FFFFFF; "
                                                    "font: bold 11px sans-serif; }")}));
    // The link is the positioned box for the sign, which the rules above place 4px from its left
    // and bottom edges. The text after "film:" is the user's file name, without the ".jpg" of the
    // still, and 7.2 seconds round to 0:07.
    EXPECT_EQ(LinieMiniatury(w, model,
                             {.n = 2, .nazwa = QStringLiteral("spacer.mov.jpg"), .wymiary = {100, 56}, .dlugoscFilmu = 7.2},
                             KomorkaZdjecia(2, 3)),
              QStringList{QStringLiteral(R"(          <TD ALIGN="center" WIDTH="115"><A HREF="zdj2.htm" CLASS="film">)"
                                         R"(<IMG SRC="maly_spacer.mov.jpg" ALT="film: spacer.mov" BORDER="0">)"
                                         R"(<SPAN CLASS="znak-filmu">▶ 0:07</SPAN></A></TD>)")});
}

TEST(IndeksFilmow, DlaTelefonowKomorkaZeZnakiemIOpisem)
{
    const WygladStron w = Wyglad(ZOpisami());
    ModelIndeksu model = Indeks(w, 4);
    model.filmy = true;
    const QStringList glowa = LinieNaglowkaIndeksuResponsywnego(w, model, kDzien);
    EXPECT_TRUE(glowa.contains(QStringLiteral("    .film { position: relative; }")));
    // The description replaces the file name in ALT and its quotes become entities, or the first
    // one would end the attribute. The length 125 = 2 * 60 + 5 reads 2:05, with the seconds
    // padded.
    EXPECT_EQ(LiniaMiniaturyResponsywnej(w, {.n = 2,
                                             .nazwa = QStringLiteral("spacer.mov.jpg"),
                                             .opis = QStringLiteral("Nad \"morzem\""),
                                             .wymiary = {100, 56},
                                             .dlugoscFilmu = 125}),
              QStringLiteral(R"(      <A HREF="zdj2.htm" CLASS="komorka film"><IMG SRC="maly_spacer.mov.jpg" )"
                             R"(SRCSET="maly_spacer.mov.jpg 1x, maly2x_spacer.mov.jpg 2x" WIDTH="100" HEIGHT="56" )"
                             R"(ALT="film: Nad &quot;morzem&quot;"><SPAN CLASS="znak-filmu">▶ 2:05</SPAN></A>)"));
    // Without a description the file name serves, again without ".jpg". The closing bracket in the
    // pattern makes sure that nothing follows it in the tag.
    EXPECT_TRUE(LiniaMiniaturyResponsywnej(Wyglad(), {.n = 2, .nazwa = QStringLiteral("spacer.mov.jpg"), .dlugoscFilmu = 1})
                    .contains(QStringLiteral(R"(ALT="film: spacer.mov">)")));
}

// A name is the user's: in the player's sources it stays one name, as an image's does.
TEST(StronaFilmu, NazwaZeZnakamiWAdresach)
{
    // The name has what would break an address: a quote would end the attribute and "#" would
    // start a fragment. The quotes are expected as &quot; and "#" as %23, while the blanks stay as
    // they are on the classic page.
    const DaneStrony film = DaneFilmu({}, QStringLiteral("a \"b\" #1.mov"));
    const QString strona = LinieStronyZdjecia(Wyglad(), film, kDzien).join(u'\n');
    EXPECT_TRUE(strona.contains(QStringLiteral(R"(POSTER="duzy_a &quot;b&quot; %231.mov.jpg")"))) << strona.toStdString();
    EXPECT_TRUE(strona.contains(QStringLiteral(R"(<SOURCE SRC="film_a &quot;b&quot; %231.mov.mp4" TYPE="video/mp4">)")));
}

} // namespace kadrel

namespace kadrel::nowoczesne {

namespace {

// All three sizes are 16:9 and run from small to large. The test of the player relies on this, as
// it expects the middle one as poster and the last one's 1920 × 1080 as width and height.
ZestawObrazow ZestawKlatki()
{
    return {{.adres = QStringLiteral("duzy640_spacer.mov.jpg"), .wymiary = {640, 360}},
            {.adres = QStringLiteral("duzy1280_spacer.mov.jpg"), .wymiary = {1280, 720}},
            {.adres = QStringLiteral("duzy1920_spacer.mov.jpg"), .wymiary = {1920, 1080}}};
}

// Unlike the classic data, the length comes as finished text, and the video's address is given
// unencoded, with a blank and "#", so that the page has to encode it.
DaneZdjecia DaneFilmuNowoczesne()
{
    return {.tytul = QStringLiteral("Lato – 2 z 3"), .n = 2, .m = 3,
            .sasiedzi = {.pierwsza = QStringLiteral("zdj1.htm"), .poprzednia = QStringLiteral("zdj1.htm"),
                         .indeks = QStringLiteral("index.html"), .nastepna = QStringLiteral("zdj3.htm"),
                         .ostatnia = QStringLiteral("zdj3.htm")},
            .pokaz = QStringLiteral("ani2.htm"), .tekstPokazu = QStringLiteral("Uruchom pokaz"), .obraz = ZestawKlatki(),
            .alt = QStringLiteral("film: spacer.mov"), .opis = QStringLiteral("Nad morzem"),
            .film = {.adres = QStringLiteral("film_spacer #1.mov.mp4"), .dlugosc = QStringLiteral("1:23")}};
}

} // namespace

// The modern photo page of a video: in the figure the player, its poster the still's file a screen
// of today takes, its size the still's largest; the length first in the caption; the player's
// style and the keys it keeps only on such a page.
TEST(NowoczesnaStronaFilmu, OdtwarzaczWRycinie)
{
    const DaneZdjecia film = DaneFilmuNowoczesne();
    DaneZdjecia zdjecie = film;
    // An empty film is what makes this a photo's page; everything else is shared with the video's
    // page.
    zdjecie.film = {};
    const QString zFilmem = StronaZdjecia({}, film);
    const QString bezFilmu = StronaZdjecia({}, zdjecie);
    // The photo links to its largest file. Around the player there is no such link, since a click
    // belongs to the player's controls.
    EXPECT_TRUE(bezFilmu.contains(QStringLiteral(R"(<a href="duzy1920_spacer.mov.jpg")")));
    EXPECT_FALSE(bezFilmu.contains(QStringLiteral("video")));
    EXPECT_FALSE(zFilmem.contains(QStringLiteral("<img")));
    EXPECT_FALSE(zFilmem.contains(QStringLiteral(R"(<a href="duzy)")));
    // In the address the blank becomes %20 and "#" becomes %23. The text in aria-label is the one
    // that an image would have in alt.
    EXPECT_TRUE(zFilmem.contains(
        QStringLiteral(R"(<video id="obraz" controls preload="none" poster="duzy1280_spacer.mov.jpg" width="1920" )"
                       R"(height="1080" aria-label="film: spacer.mov"><source src="film_spacer%20%231.mov.mp4" )"
                       R"(type="video/mp4"></video>)")))
        << zFilmem.toStdString();
    EXPECT_TRUE(zFilmem.contains(QStringLiteral(
        R"(<figcaption><p class="dane">Długość filmu: 1:23</p><p class="opis">Nad morzem</p></figcaption></figure>)")));
    const qsizetype styl = zFilmem.indexOf(QStringLiteral("figure video{display:block;"));
    // indexOf gives -1 for text not found, which would pass as "before the head's end" below, so
    // the rule's presence is asserted first.
    ASSERT_GE(styl, 0);
    EXPECT_LT(styl, zFilmem.indexOf(QStringLiteral("</head>")));
    const QString klawisze = QStringLiteral(
        R"(document.getElementById("obraz").addEventListener("keydown",function(e){e.stopPropagation()});)");
    // The script has to follow the player inside main, as getElementById finds only elements
    // already parsed.
    EXPECT_GT(zFilmem.indexOf(klawisze), zFilmem.indexOf(QStringLiteral("</main>")));
    EXPECT_FALSE(bezFilmu.contains(klawisze));
    // The caption's three lines are kept under the player as under a photo.
    EXPECT_TRUE(zFilmem.contains(QStringLiteral(";--podpis:%1px").arg(WysokoscPodpisu(2))));
    // The number follows the caption's paragraphs: the video has its length and the description,
    // 2, and the photo only the description, 1.
    EXPECT_TRUE(bezFilmu.contains(QStringLiteral(";--podpis:%1px").arg(WysokoscPodpisu(1))));
}

TEST(NowoczesnaStronaFilmu, ZnakNaMiniaturzeIJegoStyl)
{
    const KomorkaZdjecia komorka{.strona = QStringLiteral("zdj2.htm"),
                                 .miniatury = {{.adres = QStringLiteral("maly400_spacer.mov.jpg"), .wymiary = {400, 225}}},
                                 .alt = QStringLiteral("film: spacer.mov"),
                                 .dlugoscFilmu = QStringLiteral("0:07")};
    // The sign is inside the link, after the image, so a click on it opens the page as well.
    const QString html = HtmlKomorki(komorka, 0);
    EXPECT_TRUE(html.endsWith(QStringLiteral(R"(alt="film: spacer.mov" decoding="async"><span class="znak-filmu">▶ 0:07</span></a></li>)"
                                             "\n")))
        << html.toStdString();
    KomorkaZdjecia zdjecie = komorka;
    // An empty length is what tells a photo's cell from a video's.
    zdjecie.dlugoscFilmu.clear();
    EXPECT_FALSE(HtmlKomorki(zdjecie, 0).contains(QStringLiteral("znak-filmu")));
    DaneIndeksu indeks{.tytul = QStringLiteral("Lato"), .naglowek = QStringLiteral("Lato")};
    EXPECT_FALSE(PoczatekIndeksu({}, indeks).contains(QStringLiteral(".znak-filmu")));
    // The style depends on this flag and not on the cells: the index here has none, yet its head
    // gets the rule once the flag is set.
    indeks.filmy = true;
    const QString glowa = PoczatekIndeksu({}, indeks);
    EXPECT_LT(glowa.indexOf(QStringLiteral(".znak-filmu{position:absolute;")), glowa.indexOf(QStringLiteral("</head>")));
}

} // namespace kadrel::nowoczesne
