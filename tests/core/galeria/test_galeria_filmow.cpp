// SPDX-License-Identifier: MIT
#include "core/filmy/film.h"
#include "core/galeria/generuj_galerie.h"
#include "core/platforma/blad.h"
#include "core/platforma/sciezki.h"
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/zdjecia/lista_plikow.h"
#include "wspolne/film_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QMap>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <tuple>

namespace kadrel {

namespace {

// A file as a re-run must leave it: the same inode, written at the same instant.
using StanWpisu = std::tuple<ino_t, qint64, qint64>;

// Records inode, modification time and change time of each regular file directly in the folder;
// subfolders and files on which stat fails are left out. The folder must end in a slash, because
// the names are appended to it.
QMap<QString, StanWpisu> Stany(const QString& katalog)
{
    QMap<QString, StanWpisu> stany;
    for (const QString& nazwa : NazwyWKatalogu(katalog)) {
        struct stat info {};
        // A file written anew and renamed into place gets another inode, one rewritten in place
        // gets a new mtime, and a change of its mode alone moves the ctime. The seconds are
        // widened before they are turned into nanoseconds, so the product stays 64-bit.
        if (::stat(BajtySciezki(katalog + nazwa).constData(), &info) == 0 && S_ISREG(info.st_mode))
            stany.insert(nazwa, {info.st_ino, qint64{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec,
                                 qint64{info.st_ctim.tv_sec} * 1'000'000'000 + info.st_ctim.tv_nsec});
    }
    return stany;
}

QStringList LiniePliku(const QString& sciezka)
{
    // decode() returns a proxy that converts only on demand, so the QString has to be asked for by
    // name before split can be called on it.
    QStringList linie = QStringDecoder("windows-1250").decode(CzytajBajty(sciezka)).operator QString().split(QStringLiteral("\r\n"));
    // A file ending in CR LF yields one empty piece after it, which is not a line: "A\r\nB\r\n"
    // becomes A, B.
    if (!linie.isEmpty() && linie.back().isEmpty())
        linie.removeLast();
    return linie;
}

// The lines with the first run of stare replaced by nowe; stare must be there.
QStringList Zamien(QStringList linie, const QStringList& stare, const QStringList& nowe)
{
    for (qsizetype i = 0; i + stare.size() <= linie.size(); ++i) {
        if (linie.mid(i, stare.size()) == stare) {
            linie.remove(i, stare.size());
            for (qsizetype k = 0; k < nowe.size(); ++k)
                linie.insert(i + k, nowe[k]);
            // Only the first run is replaced, so a marker passed in stare must be the right one at
            // its first occurrence.
            return linie;
        }
    }
    // The failure does not end the test: the unchanged lines go back, and the comparison that
    // follows shows the difference.
    ADD_FAILURE() << "lines not found: " << stare.join(u'\n').toStdString();
    return linie;
}

const QString kZnak = QStringLiteral(".znak-filmu { position: absolute; left: 4px; bottom: 4px; padding: 1px 4px; "
                                     "border-radius: 3px; background: rgba(0, 0, 0, 0.6); color: #FFFFFF; "
                                     "font: bold 11px sans-serif; }");

// A phone leaves a photo, an H.264 video with sound and a place in it (remuxed), and an HEVC video
// turned a quarter (transcoded), 64 × 48 as stored, two seconds each. The boxes are small, so the
// transcode of the classic pages (at most the large image's 40) is smaller than its source, and
// that of the pages for phones (80, the twice-the-box image) is not.
class GaleriaFilmow : public testing::Test {
protected:
    void SetUp() override
    {
        WyciszBibliotekiFilmow();
        zrodla_ = katalog_.path() + QStringLiteral("/zdjecia/");
        cel_ = katalog_.path() + QStringLiteral("/cel/");
        QDir().mkpath(zrodla_);
        // Sources of 64 × 48 have the same 4:3 shape as both boxes, so they come out at exactly 20
        // × 15 and 40 × 30, and turned ones at 15 × 20 and 30 × 40.
        ustawienia_.WielkoscMiniatur = QStringLiteral("20x15");
        ustawienia_.WielkoscObrazu = QStringLiteral("40x30");
    }

    // Not part of SetUp, because some tests bring other sources. The names sort as a, b, c, which
    // makes b.mp4 page 2 and c.mov page 3.
    void Filmy() const
    {
        ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), 64, 48);
        ZapiszFilm(zrodla_ + QStringLiteral("b.mp4"), {.dzwiek = true, .polozenie = true});
        ZapiszFilm(zrodla_ + QStringLiteral("c.mov"), {.kodek = QStringLiteral("hevc"), .kontener = QStringLiteral("mov"), .obrot = 90});
    }

    OpcjeGeneracji Opcje(RodzajStron rodzaj = RodzajStron::Klasyczne) const
    {
        OpcjeGeneracji opcje;
        opcje.przelaczniki.filmy = true;
        opcje.przelaczniki.rodzajStron = rodzaj;
        // One memory folder for the whole test, so a later run finds what an earlier one recorded,
        // even when it writes to another target.
        opcje.katalogPamieci = katalog_.path() + QStringLiteral("/pamiec/");
        return opcje;
    }

    // An empty zrodla or cel stands for the fixture's own folder. The list is read anew on each
    // call, so a source changed, added or removed between two runs is seen, and it is read with
    // the options that follow from the same switches.
    WynikGeneracji Generuj(const OpcjeGeneracji& opcje, PostepGeneracji& postep, const QString& zrodla = {},
                           const QString& cel = {}, const DrzewoKatalogow* drzewo = nullptr) const
    {
        const QString z = zrodla.isEmpty() ? zrodla_ : zrodla;
        return GenerujGalerieZWynikiem(ustawienia_, WczytajListe(z, QDate::currentDate(), OpcjeListyPrzelacznikow(opcje.przelaczniki)),
                                       z, cel.isEmpty() ? cel_ : cel, postep, opcje, drzewo);
    }

    // Chosen by calls such as Generuj(opcje, {}, cel): empty braces cannot bind to the other
    // overload's non-const PostepGeneracji&.
    WynikGeneracji Generuj(const OpcjeGeneracji& opcje, const QString& zrodla = {}, const QString& cel = {}) const
    {
        BezPostepu postep;
        return Generuj(opcje, postep, zrodla, cel);
    }

    QString Galeria(const QString& cel = {}) const { return (cel.isEmpty() ? cel_ : cel) + QStringLiteral("galeria zdjęć/"); }

    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    UstawieniaGalerii ustawienia_;
};

} // namespace

// The pages of a gallery with videos against those of the same gallery whose videos are photos
// of their stills' sizes and names: the same bytes but for the player where the image was, the
// marks in the index and their rules.
TEST_F(GaleriaFilmow, StronyJakZdjecZOdtwarzaczemWMiejscuObrazu)
{
    Filmy();
    const QString zdjecia = katalog_.path() + QStringLiteral("/jak_zdjecia/");
    QDir().mkpath(zdjecia);
    ZapiszTestowy(zdjecia + QStringLiteral("a.jpg"), 64, 48);
    // A video's still takes the video's whole name with .jpg added, and c.mov is shown turned,
    // hence 48 × 64 below for a video stored as 64 × 48.
    ZapiszTestowy(zdjecia + QStringLiteral("b.mp4.jpg"), 64, 48);
    ZapiszTestowy(zdjecia + QStringLiteral("c.mov.jpg"), 48, 64);
    const QString celZdjec = katalog_.path() + QStringLiteral("/cel_zdjec/");
    for (const bool telefony : {false, true}) {
        SCOPED_TRACE(telefony ? "pages for phones" : "classic pages");
        const RodzajStron rodzaj = telefony ? RodzajStron::DlaTelefonow : RodzajStron::Klasyczne;
        Generuj(Opcje(rodzaj));
        Generuj(Opcje(rodzaj), zdjecia, celZdjec);
        const QString g = Galeria();
        const QString z = Galeria(celZdjec);
        // None of these pages has a player, so they must match without any edit.
        for (const char* pokaz : {"ani1.htm", "ani2.htm", "ani3.htm", "zdj1.htm"})
            EXPECT_EQ(CzytajBajty(g + QString::fromLatin1(pokaz)), CzytajBajty(z + QString::fromLatin1(pokaz))) << pokaz;

        // The width is bound so that the height fits the screen: 100 × 40 / 30 gives 133.33, and
        // for the turned video 100 × 30 / 40 gives 75.00.
        const QString styl = telefony ? QStringLiteral(R"x( STYLE="max-width: min(100%, 133.33svh)")x")
                                      : QString();
        const QString stylObroconego = telefony ? QStringLiteral(R"x( STYLE="max-width: min(100%, 75.00svh)")x") : QString();
        const struct {
            const char* strona;
            QString obraz;
            QString odtwarzacz;
        } filmy[] = {
            {"zdj2.htm", QStringLiteral("duzy_b.mp4.jpg"),
             QStringLiteral(R"(    <P ALIGN="center"><VIDEO CONTROLS PRELOAD="none" POSTER="duzy_b.mp4.jpg" WIDTH="40" HEIGHT="30")") + styl
                 + QStringLiteral(R"(><SOURCE SRC="film_b.mp4.mp4" TYPE="video/mp4"></VIDEO></P>)")},
            {"zdj3.htm", QStringLiteral("duzy_c.mov.jpg"),
             QStringLiteral(R"(    <P ALIGN="center"><VIDEO CONTROLS PRELOAD="none" POSTER="duzy_c.mov.jpg" WIDTH="30" HEIGHT="40")")
                 + stylObroconego + QStringLiteral(R"(><SOURCE SRC="film_c.mov.mp4" TYPE="video/mp4"></VIDEO></P>)")},
        };
        for (const auto& f : filmy) {
            SCOPED_TRACE(f.strona);
            // The expected page starts as the photo gallery's page and is edited into the video's,
            // so only the intended differences are spelled out.
            QStringList oczekiwane = LiniePliku(z + QString::fromLatin1(f.strona));
            // The image's whole line is found by its beginning and file name, so its remaining
            // attributes need not be written out here.
            const QString linia = [&] {
                for (const QString& l : oczekiwane)
                    if (l.contains(QStringLiteral(R"(<P ALIGN="center"><IMG SRC=")") + f.obraz))
                        return l;
                return QString();
            }();
            ASSERT_FALSE(linia.isEmpty());
            if (telefony) {
                // The first such line closes the style sheet, so the rule goes in at its end.
                oczekiwane = Zamien(oczekiwane, {QStringLiteral("  //-->")},
                                    {QStringLiteral("    video { max-width: 100%; height: auto; }"), QStringLiteral("  //-->")});
                // The script stops a key pressed in the player from reaching handlers further up
                // the page.
                oczekiwane = Zamien(oczekiwane, {QStringLiteral("</BODY>")},
                                    {QStringLiteral("  <SCRIPT>"),
                                     QStringLiteral(R"(  document.querySelector("video").addEventListener("keydown", function (e) { e.stopPropagation(); });)"),
                                     QStringLiteral("  </SCRIPT>"), QStringLiteral("</BODY>")});
            }
            oczekiwane = Zamien(oczekiwane, {QStringLiteral("    <!-- Wyświetl zdjęcie -->"), linia},
                                {QStringLiteral("    <!-- Wyświetl film -->"), f.odtwarzacz,
                                 QStringLiteral(R"(    <P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE="Verdana" COLOR = "#800000" SIZE="3">Długość filmu: 0:02</FONT></P>)")});
            EXPECT_EQ(CzytajBajty(g + QString::fromLatin1(f.strona)).toStdString(), BajtyLinii(oczekiwane).toStdString());
        }

        QStringList indeks = LiniePliku(z + QStringLiteral("index.html"));
        // position: relative makes the link the frame from which the mark's left and bottom are
        // measured; on classic pages inline-block gives it the size of its image.
        indeks = Zamien(indeks, {QStringLiteral("  //-->")},
                        telefony ? QStringList{QStringLiteral("    .film { position: relative; }"), QStringLiteral("    ") + kZnak,
                                               QStringLiteral("  //-->")}
                                 : QStringList{QStringLiteral("    .film { position: relative; display: inline-block; }"),
                                               QStringLiteral("    .film img { display: block; }"), QStringLiteral("    ") + kZnak,
                                               QStringLiteral("  //-->")});
        // wymiary carries quotes in its middle: put into WIDTH="%3" it gives WIDTH="20"
        // HEIGHT="15". The classic cells do not use it.
        for (const auto& [n, nazwa, wymiary] : {std::tuple{2, "b.mp4", "20\" HEIGHT=\"15"}, std::tuple{3, "c.mov", "15\" HEIGHT=\"20"}}) {
            const QString film = QString::fromLatin1(nazwa);
            const QString komorka =
                telefony ? QStringLiteral(R"(      <A HREF="zdj%1.htm" CLASS="komorka"><IMG SRC="maly_%2.jpg" SRCSET="maly_%2.jpg 1x, maly2x_%2.jpg 2x" WIDTH="%3" ALT="%2.jpg"></A>)")
                               .arg(n).arg(film, QString::fromLatin1(wymiary))
                         : QStringLiteral(R"(          <TD ALIGN="center" WIDTH="35"><A HREF="zdj%1.htm"><IMG SRC="maly_%2.jpg" ALT="maly_%2.jpg" BORDER="0"></A></TD>)")
                               .arg(n).arg(film);
            const QString filmu =
                telefony ? QStringLiteral(R"(      <A HREF="zdj%1.htm" CLASS="komorka film"><IMG SRC="maly_%2.jpg" SRCSET="maly_%2.jpg 1x, maly2x_%2.jpg 2x" WIDTH="%3" ALT="film: %2"><SPAN CLASS="znak-filmu">&#9654; 0:02</SPAN></A>)")
                               .arg(n).arg(film, QString::fromLatin1(wymiary))
                         : QStringLiteral(R"(          <TD ALIGN="center" WIDTH="35"><A HREF="zdj%1.htm" CLASS="film"><IMG SRC="maly_%2.jpg" ALT="film: %2" BORDER="0"><SPAN CLASS="znak-filmu">&#9654; 0:02</SPAN></A></TD>)")
                               .arg(n).arg(film);
            indeks = Zamien(indeks, {komorka}, {filmu});
        }
        const QByteArray bajtyIndeksu = CzytajBajty(g + QStringLiteral("index.html"));
        // Latin-1 gives each byte one character, so the comparison stays exact byte for byte while
        // a failure prints readable UTF-8.
        EXPECT_EQ(QString::fromLatin1(bajtyIndeksu).toStdString(), QString::fromLatin1(BajtyLinii(indeks)).toStdString());
    }
}

// What the gallery publishes of each video: the H.264 one as it was, without its place, the
// HEVC one as H.264 within the largest image's side, both with the index in front, the turn kept;
// the still upright in its images.
TEST_F(GaleriaFilmow, OpublikowanePlikiIKlatka)
{
    Filmy();
    // The modern pages' images are the photos' own sizes, below their ladders' first steps, and
    // their videos' longest side 2400, above these sources'.
    const struct {
        RodzajStron rodzaj;
        QStringList obrazy;
        // Width and height as stored, before the turn is applied. A limit of 80 does not enlarge a
        // source of 64, so that one stays 64 × 48.
        std::pair<int, int> przekodowany;
        QString duzyObrocony;
    } rodzaje[] = {
        {RodzajStron::Klasyczne, {"duzy_", "maly_"}, {40, 30}, QStringLiteral("duzy_c.mov.jpg")},
        {RodzajStron::DlaTelefonow, {"duzy_", "maly_", "duzy2x_", "maly2x_"}, {64, 48}, QStringLiteral("duzy_c.mov.jpg")},
        {RodzajStron::Nowoczesne, {"duzy64_", "maly64_"}, {64, 48}, QStringLiteral("duzy64_c.mov.jpg")},
    };
    for (const auto& r : rodzaje) {
        SCOPED_TRACE(static_cast<int>(r.rodzaj));
        // A target for each kind, since the list of files is compared whole and names of another
        // kind would spoil it.
        const QString cel = katalog_.path() + QStringLiteral("/cel%1/").arg(static_cast<int>(r.rodzaj));
        Generuj(Opcje(r.rodzaj), {}, cel);
        const QString g = Galeria(cel);
        QStringList oczekiwane{"ani1.htm", "ani2.htm", "ani3.htm", "film_b.mp4.mp4", "film_c.mov.mp4", "index.html",
                               "zdj1.htm", "zdj2.htm", "zdj3.htm"};
        for (const QString& obraz : r.obrazy)
            oczekiwane << obraz + QStringLiteral("a.jpg") << obraz + QStringLiteral("b.mp4.jpg") << obraz + QStringLiteral("c.mov.jpg");
        oczekiwane.sort();
        EXPECT_EQ(NazwyWKatalogu(g), oczekiwane);

        const StrumienieFilmu b = CzytajStrumienie(g + QStringLiteral("film_b.mp4.mp4"));
        EXPECT_EQ(b.kodeki, (QStringList{"h264", "aac"}));
        // A remuxed video is not scaled, so it keeps 64 × 48 even where the large image is at most
        // 40.
        EXPECT_EQ(std::pair(b.szerokosc, b.wysokosc), std::pair(64, 48));
        EXPECT_NEAR(b.czasTrwania, 2.0, 0.1);
        const StrumienieFilmu c = CzytajStrumienie(g + QStringLiteral("film_c.mov.mp4"));
        EXPECT_EQ(c.kodeki, QStringList{"h264"});
        EXPECT_EQ(std::pair(c.szerokosc, c.wysokosc), r.przekodowany);
        // The frames stay lying on their side and the turn travels as data: -90 to the left is a
        // quarter turn clockwise.
        EXPECT_NEAR(c.obrotWLewo, -90, 0.01);
        EXPECT_EQ(c.klatek, 50);
        for (const char* nazwa : {"film_b.mp4.mp4", "film_c.mov.mp4"}) {
            SCOPED_TRACE(nazwa);
            const QByteArray bajty = CzytajBajty(g + QString::fromLatin1(nazwa));
            const QStringList pudelka = PudelkaMp4(bajty);
            // With moov, the index, before mdat, the media data, a browser can start playing
            // before the whole file has arrived.
            EXPECT_LT(pudelka.indexOf(QStringLiteral("moov")), pudelka.indexOf(QStringLiteral("mdat")));
            EXPECT_TRUE(pudelka.filter(QStringLiteral("udta")).isEmpty()) << pudelka.join(u' ').toStdString();
            for (const QByteArray& slad : {QByteArray("\xA9xyz"), QByteArray("ISO6709"), QByteArray("SN-4711")})
                EXPECT_EQ(bajty.indexOf(slad), -1) << slad.toStdString();
        }
        // The stored picture's bright top-left quarter, turned clockwise, at the top right.
        const ObrazRgb duzy = DekodujPlik(g + r.duzyObrocony);
        // Three to four, as in 30 × 40 or 48 × 64. The points sampled below make sense only in an
        // upright image, so the test stops otherwise.
        ASSERT_EQ(duzy.szerokosc * 4, duzy.wysokosc * 3) << "upright";
        // Takes the point as fractions of width and height, so one pair serves each image size. In
        // a 30 × 40 image (0.85, 0.1) is column 25 of row 4, pixel 145, byte 435. The weights add
        // up to 1000, so the result stays within 0 to 255.
        const auto jasnosc = [&duzy](double x, double y) {
            const std::uint8_t* p = &duzy.piksele[static_cast<std::size_t>(static_cast<int>(y * duzy.wysokosc) * duzy.szerokosc
                                                                             + static_cast<int>(x * duzy.szerokosc))
                                                  * 3];
            return (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
        };
        // Turned the other way, the bright quarter would lie at the bottom left and this check
        // would fail. The gap between 200 and 150 leaves room for JPEG loss.
        EXPECT_GT(jasnosc(0.85, 0.1), 200);
        EXPECT_LT(jasnosc(0.15, 0.1), 150);
    }
}

// A second run of unchanged sources makes nothing: no image, no video, no page is written again.
TEST_F(GaleriaFilmow, PonownyPrzebiegNicNieRobiOdNowa)
{
    Filmy();
    for (const RodzajStron rodzaj : {RodzajStron::Klasyczne, RodzajStron::DlaTelefonow, RodzajStron::Nowoczesne}) {
        SCOPED_TRACE(static_cast<int>(rodzaj));
        const QString cel = katalog_.path() + QStringLiteral("/cel%1/").arg(static_cast<int>(rodzaj));
        Generuj(Opcje(rodzaj), {}, cel);
        QMap<QString, StanWpisu> przed = Stany(Galeria(cel));
        Generuj(Opcje(rodzaj), {}, cel);
        QMap<QString, StanWpisu> po = Stany(Galeria(cel));
        // The index is left out of both maps, so this test does not say whether it is written
        // again.
        przed.remove(QStringLiteral("index.html"));
        po.remove(QStringLiteral("index.html"));
        EXPECT_EQ(po, przed);
        // The video changed: it, and nothing of the others, is made again.
        ZapiszFilm(zrodla_ + QStringLiteral("b.mp4"), {.klatek = 25});
        Generuj(Opcje(rodzaj), {}, cel);
        const QMap<QString, StanWpisu> zmienione = Stany(Galeria(cel));
        for (const QString& nazwa : przed.keys()) {
            // The page belongs here because it prints the video's length, which goes from 0:02 to
            // 0:01. The check works both ways: b's files must have changed and each other file
            // must not.
            const bool filmB = nazwa.contains(QStringLiteral("b.mp4")) || nazwa == QStringLiteral("zdj2.htm");
            EXPECT_EQ(zmienione.value(nazwa) != przed.value(nazwa), filmB) << nazwa.toStdString();
        }
        EXPECT_NEAR(CzytajStrumienie(Galeria(cel) + QStringLiteral("film_b.mp4.mp4")).czasTrwania, 1.0, 0.1);
        // Puts the long video back, otherwise the next kind would start from the short one and its
        // change to 25 frames would be no change.
        ZapiszFilm(zrodla_ + QStringLiteral("b.mp4"), {.dzwiek = true, .polozenie = true});
    }
}

// A file named as a video that is none, and a video cut short: each fails alone with its reason,
// or is left out when broken photos are passed over.
TEST_F(GaleriaFilmow, UszkodzonyFilmZawodziSamAlboJestPomijany)
{
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), 64, 48);
    ZapiszFilm(zrodla_ + QStringLiteral("c.mov"), {.kodek = QStringLiteral("hevc"), .kontener = QStringLiteral("mov")});
    ZapiszBajty(zrodla_ + QStringLiteral("b.mp4"), "to nie jest film");
    QTemporaryDir zrodlo;
    ZapiszFilm(zrodlo.filePath(QStringLiteral("d.mp4")), {.klatek = 100});
    const QByteArray caly = CzytajBajty(zrodlo.filePath(QStringLiteral("d.mp4")));
    ZapiszBajty(zrodla_ + QStringLiteral("d.mp4"), caly.left(caly.size() / 3));
    try {
        Generuj(Opcje());
        ADD_FAILURE() << "the run went on past the file that is no video";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(zrodla_ + QStringLiteral("b.mp4"))) << blad.Komunikat().toStdString();
        // The run stops at b.mp4 with a.jpg alone done, though c.mov behind it is intact.
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("jest cała, ale ma 1 z 4"))) << blad.Komunikat().toStdString();
    }
    OpcjeGeneracji pomijaj = Opcje();
    pomijaj.przelaczniki.pominUszkodzone = true;
    const WynikGeneracji wynik = Generuj(pomijaj);
    ASSERT_EQ(wynik.pominiete.size(), 2);
    EXPECT_EQ(wynik.pominiete[0].sciezka, zrodla_ + QStringLiteral("b.mp4"));
    EXPECT_EQ(wynik.pominiete[1].sciezka, zrodla_ + QStringLiteral("d.mp4"));
    for (const PominieteZdjecie& p : wynik.pominiete)
        EXPECT_FALSE(p.powod.isEmpty());
    const QStringList nazwy = NazwyWKatalogu(Galeria());
    EXPECT_TRUE(nazwy.contains(QStringLiteral("film_c.mov.mp4")));
    EXPECT_TRUE(nazwy.filter(QStringLiteral("b.mp4")).isEmpty() && nazwy.filter(QStringLiteral("d.mp4")).isEmpty())
        << nazwy.join(u' ').toStdString();
    // Two of four sources are left, a.jpg and c.mov, and they are numbered without a gap.
    EXPECT_TRUE(nazwy.contains(QStringLiteral("zdj2.htm")) && !nazwy.contains(QStringLiteral("zdj3.htm")));
}

// Tidying knows a video's files: a video gone from the folder leaves neither its images nor its
// published file; another's stay.
TEST_F(GaleriaFilmow, SprzatanieUsuwaPlikiZnikniegoFilmu)
{
    Filmy();
    OpcjeGeneracji opcje = Opcje();
    opcje.przelaczniki.sprzataj = true;
    Generuj(opcje);
    ASSERT_TRUE(QFile::remove(zrodla_ + QStringLiteral("c.mov")));
    const WynikGeneracji wynik = Generuj(opcje);
    // The pages of the third place go with the video; b.mp4 keeps the second, so its pages and
    // files stay.
    EXPECT_EQ(wynik.usuniete, (QStringList{"ani3.htm", "duzy_c.mov.jpg", "film_c.mov.mp4", "maly_c.mov.jpg", "zdj3.htm"}));
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("film_b.mp4.mp4")));
}

// A renamed folder of a tree: its video moves with its images into the new album, made neither
// again nor transcoded.
TEST_F(GaleriaFilmow, PrzemianowanyAlbumPrzenosiFilmy)
{
    ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), 64, 48);
    QDir().mkpath(zrodla_ + QStringLiteral("Lato"));
    ZapiszFilm(zrodla_ + QStringLiteral("Lato/v.mov"), {.kodek = QStringLiteral("hevc"), .kontener = QStringLiteral("mov")});
    OpcjeGeneracji opcje = Opcje();
    opcje.przelaczniki.podkatalogiJakoAlbumy = true;
    opcje.przelaczniki.sprzataj = true;
    // The tree is walked anew for each run, as the folder's name changes in between. drzewo is
    // passed by pointer and lives until Generuj returns.
    const auto generuj = [&] {
        BezPostepu postep;
        const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, RozszerzeniaZdjec(false, true), {Galeria()});
        return Generuj(opcje, postep, {}, {}, &drzewo);
    };
    generuj();
    const QMap<QString, StanWpisu> przed = Stany(Galeria() + QStringLiteral("lato/"));
    ASSERT_TRUE(przed.contains(QStringLiteral("film_v.mov.mp4")));
    ASSERT_TRUE(QDir().rename(zrodla_ + QStringLiteral("Lato"), zrodla_ + QStringLiteral("Wakacje")));
    generuj();
    EXPECT_FALSE(QDir(Galeria() + QStringLiteral("lato")).exists());
    const QMap<QString, StanWpisu> po = Stany(Galeria() + QStringLiteral("wakacje/"));
    for (const char* nazwa : {"film_v.mov.mp4", "maly_v.mov.jpg", "duzy_v.mov.jpg"}) {
        SCOPED_TRACE(nazwa);
        ASSERT_TRUE(po.contains(QString::fromLatin1(nazwa)));
        // Inode and modification time must be the same, which rules out a copy and a new
        // transcode. The change time is not compared, because a rename may alter it.
        EXPECT_EQ(std::get<0>(po.value(QString::fromLatin1(nazwa))), std::get<0>(przed.value(QString::fromLatin1(nazwa))));
        EXPECT_EQ(std::get<1>(po.value(QString::fromLatin1(nazwa))), std::get<1>(przed.value(QString::fromLatin1(nazwa))));
    }
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("wakacje/zdj1.htm")).contains("film_v.mov.mp4"));
}

namespace {

// Stops the run once the video at the commit point has come part of the way.
class PrzerwijWTrakcieFilmu : public BezPostepu {
public:
    void UstawCzescZdjecia(double czesc) override
    {
        // Once set it stays set. The ends 0 and 1 do not count, so the stop falls inside the work
        // on a video and not before or after it.
        przerwij = przerwij || (czesc > 0 && czesc < 1);
    }
    bool Przerwano() const override { return przerwij; }

    bool przerwij = false;
};

} // namespace

// The gauge moves within a transcode, and a stop ends it: nothing of the video is left, no
// temporary file either, and the next run makes it.
TEST_F(GaleriaFilmow, PrzerwanieWTrakciePrzekodowania)
{
    ZapiszFilm(zrodla_ + QStringLiteral("a.mov"),
               {.kodek = QStringLiteral("hevc"), .kontener = QStringLiteral("mov"), .szerokosc = 320, .wysokosc = 240, .klatek = 250});
    // The box is as large as the source, so the frames are encoded at full size, and 250 of them
    // leave time for the gauge to report a part.
    ustawienia_.WielkoscObrazu = QStringLiteral("320x240");
    PrzerwijWTrakcieFilmu postep;
    const WynikGeneracji wynik = Generuj(Opcje(), postep);
    EXPECT_TRUE(wynik.przerwany);
    // If the gauge never reported a part, no stop was asked for and the checks below would mean
    // nothing.
    ASSERT_TRUE(postep.przerwij) << "the gauge never stood within the video";
    const QStringList nazwy = NazwyWKatalogu(Galeria());
    EXPECT_TRUE(nazwy.filter(QStringLiteral("a.mov")).isEmpty()) << nazwy.join(u' ').toStdString();
    EXPECT_TRUE(nazwy.filter(QStringLiteral(".tmp")).isEmpty()) << nazwy.join(u' ').toStdString();
    Generuj(Opcje());
    // All 250 frames: the stopped run left nothing that the next one would take for a finished
    // video.
    EXPECT_EQ(CzytajStrumienie(Galeria() + QStringLiteral("film_a.mov.mp4")).klatek, 250);
}

// A budget smaller than one video's work: the video runs alone, the gallery is whole.
TEST_F(GaleriaFilmow, BudzetMniejszyNizFilm)
{
    Filmy();
    OpcjeGeneracji opcje = Opcje();
    // 1 MiB. Work that needs more than the whole budget must still be admitted, or the run would
    // never get to the end.
    opcje.budzetPamieci = std::int64_t{1} << 20;
    Generuj(opcje);
    EXPECT_EQ(CzytajStrumienie(Galeria() + QStringLiteral("film_c.mov.mp4")).kodeki, QStringList{"h264"});
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("zdj3.htm")));
}

} // namespace kadrel
