// SPDX-License-Identifier: MIT
#include "core/platforma/kodowanie.h"
#include "wspolne/film_testowy.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/metadane_testowe.h"
#include "wspolne/pliki_testowe.h"
#include "proces_cli.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libexif/exif-format.h>
#include <libexif/exif-tag.h>

namespace kadrel {

namespace {

// Runs the program over photos and videos built with chosen formats and metadata, then inspects
// the gallery it publishes. Each test writes its sources into zrodla_, calls Kadrel with the
// options in question, and reads file names, page bytes or decoded images back from galeria_. Many
// tests run once without an option and once with it, to show that the option makes the difference.
// Those runs share one target, so their order matters: a later one works on the gallery the
// earlier one left.
constexpr int kIfd0 = 0;
constexpr int kIfdExif = 1;
constexpr int kIfdGps = 2;

// What a phone or a camera writes of itself and of where it was.
QByteArray ExifAparatu()
{
    // The values are picked for the line they should give: 18/10 becomes "f/1,8", 1/250 becomes
    // "1/250 s". The serial number, maker note and position are there to be kept out of the
    // gallery. The maker note states its length of 16 because it holds zero bytes; without it the
    // array would end after "Canon".
    return BlokExifZWpisami({
        WpisTekstu(kIfd0, EXIF_TAG_MAKE, "Canon"),
        WpisTekstu(kIfd0, EXIF_TAG_MODEL, "Canon EOS R6"),
        WpisTekstu(kIfdExif, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:12:24 14:05:33"),
        WpisUlamka(kIfdExif, EXIF_TAG_FOCAL_LENGTH, 50, 1),
        WpisUlamka(kIfdExif, EXIF_TAG_FNUMBER, 18, 10),
        WpisUlamka(kIfdExif, EXIF_TAG_EXPOSURE_TIME, 1, 250),
        WpisKrotki(kIfdExif, EXIF_TAG_ISO_SPEED_RATINGS, 400),
        WpisTekstu(kIfdExif, 0xA431, "SN-0123456789"),
        {kIfdExif, EXIF_TAG_MAKER_NOTE, EXIF_FORMAT_UNDEFINED, QByteArray("Canon\0\0\0notatka", 16)},
        WpisTekstu(kIfdGps, EXIF_TAG_GPS_LATITUDE_REF, "N"),
        WpisUlamka(kIfdGps, EXIF_TAG_GPS_LATITUDE, 52, 1),
        WpisTekstu(kIfdGps, EXIF_TAG_GPS_LONGITUDE_REF, "E"),
        WpisUlamka(kIfdGps, EXIF_TAG_GPS_LONGITUDE, 21, 1),
    });
}

class ZdjeciaTelefonow : public testing::Test {
protected:
    void SetUp() override
    {
        // Only the source folder is made. cel_ and galeria_ are paths the program has to create,
        // so a file found there comes from a run.
        QDir(katalog_.path()).mkdir(QStringLiteral("zdjecia"));
        zrodla_ = katalog_.filePath(QStringLiteral("zdjecia")) + u'/';
        cel_ = katalog_.filePath(QStringLiteral("cel"));
        galeria_ = cel_ + QStringLiteral("/galeria zdjęć/");
    }

    Wynik Kadrel(const QStringList& opcje) const
    {
        // The options go between the target and the source folder, so an option that takes a value
        // needs that value as the next item of the list.
        return Uruchom(QStringList{"--cel", cel_} + opcje + QStringList{zrodla_}, katalog_.path());
    }

    void Jpeg(const QString& nazwa, const SegmentyTestowe& segmenty = {}, int szerokosc = 48, int wysokosc = 32) const
    {
        // The picture is encoded first and the metadata segments are put into the finished JPEG,
        // so the same size gives the same image whatever metadata goes with it.
        ZapiszBajty(zrodla_ + nazwa, ZSegmentami(KodujTestowy(WzorTestowy(szerokosc, wysokosc)), segmenty));
    }

    // Bytes rather than text, because the encodings differ: tests compare the classic pages with
    // Windows-1250 text and decode the modern ones as UTF-8.
    QByteArray Strona(const QString& nazwa) const { return CzytajBajty(galeria_ + nazwa); }

    QTemporaryDir katalog_;
    // Ends with a slash, so a file name can be appended directly.
    QString zrodla_;
    QString cel_;
    QString galeria_;
};

} // namespace

TEST_F(ZdjeciaTelefonow, HeicIJpegTylkoZOpcja)
{
    OpcjeHeic obrocony;
    // Orientation 6 asks for a quarter turn clockwise, so the stored 36 by 20 picture must be
    // shown as 20 by 36.
    obrocony.orientacja = 6;
    const QByteArray heic = KodujHeic(WzorTestowy(36, 20), obrocony);
    ZapiszBajty(zrodla_ + QStringLiteral("a.HEIC"), heic);
    Jpeg(QStringLiteral("b.JPEG"));
    Jpeg(QStringLiteral("c.jpe"));
    Jpeg(QStringLiteral("d.jpg"));

    // Without the option just d.jpg counts as a photo; the HEIC, ".JPEG" and ".jpe" files are
    // passed over without failing the run.
    const Wynik bez = Kadrel({});
    ASSERT_EQ(bez.kod, 0) << bez.bledy.toStdString();
    EXPECT_EQ(NazwyWKatalogu(galeria_), (QStringList{"ani1.htm", "duzy_d.jpg", "index.html", "maly_d.jpg", "zdj1.htm"}));

    // Published over the first gallery, where d.jpg was photo 1; now it is photo 4. Published
    // names are in lower case, and the HEIC's images end in ".jpg" while the other photos keep
    // their own endings.
    const Wynik z = Kadrel({"--heic", "--sprzataj"});
    ASSERT_EQ(z.kod, 0) << z.bledy.toStdString();
    EXPECT_EQ(NazwyWKatalogu(galeria_),
              (QStringList{"ani1.htm", "ani2.htm", "ani3.htm", "ani4.htm", "duzy_a.jpg", "duzy_b.jpeg", "duzy_c.jpe",
                           "duzy_d.jpg", "index.html", "maly_a.jpg", "maly_b.jpeg", "maly_c.jpe", "maly_d.jpg", "zdj1.htm",
                           "zdj2.htm", "zdj3.htm", "zdj4.htm"}));
    // Turned upright as the phone said: a portrait photo in the turned box, sampled from the
    // picture the phone took.
    const ObrazRgb zapisany = WzorTestowy(36, 20);
    const ObrazRgb maly = DekodujPlik(galeria_ + QStringLiteral("maly_a.jpg"));
    // The expected size starts from 20 by 36, the sides already swapped. A thumbnail left lying on
    // its side would have another shape and stop the test here.
    ASSERT_EQ((RozmiarTestowy{maly.szerokosc, maly.wysokosc}), RozmiarWPudelku(20, 36, 100, 75));
    // The image was re-encoded at quality 90, so it is told by which turning it is nearest to.
    const auto roznica = [&](int orientacja) {
        return SredniaRoznica(maly, DopasujNajblizszym(ObrocWedlugExif(zapisany, orientacja), 100, 75));
    };
    // Orientations 5, 7 and 8 swap the sides as 6 does, so the size check cannot tell them apart.
    // The right one must be less than half as far from the thumbnail as each of them.
    for (const int inna : {5, 7, 8})
        EXPECT_LT(roznica(6), roznica(inna) / 2) << inna;
    EXPECT_TRUE(Strona(QStringLiteral("zdj1.htm")).contains(R"(<IMG SRC="duzy_a.jpg")"));
    EXPECT_TRUE(Strona(QStringLiteral("index.html")).contains(R"(maly_a.jpg)"));
}

TEST_F(ZdjeciaTelefonow, HeicObokJpegOTejSamejNazwieOdrzucony)
{
    // Both photos would be published as duzy_a.jpg and maly_a.jpg, so one would overwrite the
    // other.
    ZapiszHeic(zrodla_ + QStringLiteral("a.heic"), WzorTestowy(20, 10));
    Jpeg(QStringLiteral("a.jpg"));
    const Wynik wynik = Kadrel({"--heic"});
    EXPECT_NE(wynik.kod, 0);
    // Both names are required, so the user can see which two files clash.
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("„a.heic”")) && wynik.bledy.contains(QStringLiteral("„a.jpg”")))
        << wynik.bledy.toStdString();
    // The clash stops the run before any index page is written.
    EXPECT_FALSE(QFile::exists(galeria_ + QStringLiteral("index.html")));
}

TEST_F(ZdjeciaTelefonow, UszkodzonyHeicPominiety)
{
    // 200 bytes are too few to give any picture, unlike the files cut to three quarters in the
    // next test, which still hold part of one.
    ZapiszBajty(zrodla_ + QStringLiteral("a.heic"), KodujHeic(WzorTestowy(20, 10)).left(200));
    Jpeg(QStringLiteral("b.jpg"));
    const Wynik wynik = Kadrel({"--heic", "--pomin-uszkodzone"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_TRUE(wynik.bledy.contains(zrodla_ + QStringLiteral("a.heic"))) << wynik.bledy.toStdString();
    EXPECT_TRUE(Strona(QStringLiteral("zdj1.htm")).contains("duzy_b.jpg"));
    // The broken photo takes no number: b.jpg, second by name, becomes photo 1 and there is no
    // photo 2.
    EXPECT_FALSE(QFile::exists(galeria_ + QStringLiteral("zdj2.htm")));
}

// A HEIC and a JPEG cut short are one case: published with what they hold and named, or left
// out with their reason when broken photos are passed over.
TEST_F(ZdjeciaTelefonow, UcietyHeicJakUcietyJpeg)
{
    const QByteArray heic = KodujHeic(WzorTestowy(64, 256));
    // Three quarters of each file are kept, enough for a partial picture in both formats.
    ZapiszBajty(zrodla_ + QStringLiteral("a.heic"), heic.left(heic.size() * 3 / 4));
    const QByteArray jpeg = KodujTestowy(WzorTestowy(64, 256));
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), jpeg.left(jpeg.size() * 3 / 4));
    const Wynik opublikowane = Kadrel({"--heic"});
    // A cut photo that is still published is a warning, so the exit code stays 0 and the message
    // goes to standard error.
    ASSERT_EQ(opublikowane.kod, 0) << opublikowane.bledy.toStdString();
    for (const char* zdjecie : {"a.heic", "b.jpg"}) {
        SCOPED_TRACE(zdjecie);
        EXPECT_TRUE(opublikowane.bledy.contains(QStringLiteral("kadrel-cli: Zdjęcie %1%2 jest uszkodzone (plik jest ucięty")
                                                     .arg(zrodla_, QString::fromLatin1(zdjecie))))
            << opublikowane.bledy.toStdString();
    }
    // A second photo page shows that both damaged photos were published.
    EXPECT_TRUE(QFile::exists(galeria_ + QStringLiteral("zdj2.htm")));

    // The same sources again, now with both left out. The run is still expected to end with 0
    // although no whole photo remains.
    const Wynik pominiete = Kadrel({"--heic", "--pomin-uszkodzone"});
    ASSERT_EQ(pominiete.kod, 0) << pominiete.bledy.toStdString();
    for (const char* zdjecie : {"a.heic", "b.jpg"})
        EXPECT_TRUE(pominiete.bledy.contains(QStringLiteral("kadrel-cli: Pominięto uszkodzone zdjęcie %1%2: plik jest ucięty")
                                                  .arg(zrodla_, QString::fromLatin1(zdjecie))))
            << pominiete.bledy.toStdString();
}

// A transparent HEIC stands on the pages' background colour, whatever colour that is now.
TEST_F(ZdjeciaTelefonow, PrzezroczystyHeicNaTleStron)
{
    OpcjeHeic opcje;
    // One alpha byte for each of the 40 by 30 pixels, all zero: the photo is wholly transparent,
    // so the published image should be nothing but background.
    opcje.alfa.assign(40 * 30, 0);
    ZapiszHeic(zrodla_ + QStringLiteral("a.heic"), WzorTestowy(40, 30), opcje);
    const struct {
        const char* tlo;
        std::uint8_t rgb[3];
    } tla[] = {{"#C0C0C0", {0xC0, 0xC0, 0xC0}}, {"#204080", {0x20, 0x40, 0x80}}};
    // Both colours go to the same target. The photo does not change between the runs, so the
    // second passes only if a new background colour causes the image to be made again.
    for (const auto& t : tla) {
        SCOPED_TRACE(t.tlo);
        const Wynik wynik = Kadrel({"--heic", "--ustaw", QStringLiteral("KolorTlaStrony=") + QString::fromLatin1(t.tlo)});
        ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
        const ObrazRgb duzy = DekodujPlik(galeria_ + QStringLiteral("duzy_a.jpg"));
        // A plain picture of the expected colour, built at the size of the published image so the
        // two can be compared pixel by pixel.
        ObrazRgb wzor{duzy.szerokosc, duzy.wysokosc, {}};
        for (int i = 0; i < duzy.szerokosc * duzy.wysokosc; ++i)
            wzor.piksele.insert(wzor.piksele.end(), std::begin(t.rgb), std::end(t.rgb));
        // JPEG is lossy, so a channel may be off by up to 3.
        EXPECT_LE(NajwiekszaRoznica(duzy, wzor), 3);
    }
}

// opisy.txt wins; a caption is text, whatever markup it holds; the file itself is left alone.
TEST_F(ZdjeciaTelefonow, OpisyZMetadanych)
{
    // The packet offers a default text and a Polish one; the page must show the Polish "Sopot" and
    // not "Sea".
    Jpeg(QStringLiteral("a.jpg"), {.xmp = PakietXmpZOpisem({{"x-default", "Sea"}, {"pl", "Sopot <b>&</b>"}})});
    // Both an EXIF description and an IPTC caption are present, and the IPTC one is expected on
    // the page. The escape sequence beside it is the IPTC mark for UTF-8 text, without which "Ł"
    // could be read in another encoding.
    Jpeg(QStringLiteral("b.jpg"), {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "z aparatu")}),
                                   .iptc = RekordIptcZPodpisem(QStringLiteral("Łeba").toUtf8(), "\x1B%G")});
    OpcjeHeic heic;
    // A language tag with a region, "pl-PL", and no default text beside it: the caption must still
    // be found.
    heic.xmp = PakietXmpZOpisem({{"pl-PL", "Hel"}});
    ZapiszHeic(zrodla_ + QStringLiteral("c.heic"), WzorTestowy(20, 10), heic);
    // This caption has to lose to the line for d.jpg in opisy.txt below.
    Jpeg(QStringLiteral("d.jpg"), {.iptc = RekordIptcZPodpisem("Mazury")});
    const QByteArray opisy = "d.jpg#Mój opis\r\n";
    ZapiszBajty(zrodla_ + QStringLiteral("opisy.txt"), DoCp1250(QString::fromUtf8(opisy), ZnakSpoza::Pytajnik));
    // Kept for the last check, which shows that taking captions from photos does not write them
    // into the user's file.
    const QByteArray opisyPrzed = CzytajBajty(zrodla_ + QStringLiteral("opisy.txt"));

    // Captions are switched on here, but without --opisy-z-metadanych those inside the photos stay
    // unused.
    const Wynik bez = Kadrel({"--heic", "--ustaw", "PokazOpisZdjecia=T"});
    ASSERT_EQ(bez.kod, 0) << bez.bledy.toStdString();
    EXPECT_FALSE(Strona(QStringLiteral("zdj1.htm")).contains("Sopot"));

    const Wynik z = Kadrel({"--heic", "--opisy-z-metadanych", "--ustaw", "PokazOpisZdjecia=T"});
    ASSERT_EQ(z.kod, 0) << z.bledy.toStdString();
    // Brings the expected text to the page's form: Windows-1250 bytes, with an HTML reference for
    // a character that encoding lacks.
    const auto linia = [](const char* tekst) { return DoCp1250(QString::fromUtf8(tekst), ZnakSpoza::OdwolanieHtml); };
    // The markup in the caption must appear as visible text, so its angle brackets and ampersand
    // are expected in escaped form.
    EXPECT_TRUE(Strona(QStringLiteral("zdj1.htm")).contains(linia(">Sopot &lt;b&gt;&amp;&lt;/b&gt;</FONT>")));
    EXPECT_TRUE(Strona(QStringLiteral("ani1.htm")).contains(linia(">Sopot &lt;b&gt;&amp;&lt;/b&gt;</FONT>")));
    EXPECT_TRUE(Strona(QStringLiteral("zdj2.htm")).contains(linia(">Łeba</FONT>")));
    EXPECT_TRUE(Strona(QStringLiteral("zdj3.htm")).contains(linia(">Hel</FONT>")));
    EXPECT_TRUE(Strona(QStringLiteral("zdj4.htm")).contains(linia(">Mój opis</FONT>")));
    EXPECT_FALSE(Strona(QStringLiteral("zdj4.htm")).contains("Mazury"));
    EXPECT_EQ(CzytajBajty(zrodla_ + QStringLiteral("opisy.txt")), opisyPrzed);
}

// A caption from the photo reads the same in the pages for phones' ALT as on the page: escaped once.
TEST_F(ZdjeciaTelefonow, OpisZMetadanychWAltStronTelefonow)
{
    Jpeg(QStringLiteral("a.jpg"), {.xmp = PakietXmpZOpisem({{"x-default", "Tom & Jerry <3"}})});
    const Wynik wynik = Kadrel({"--opisy-z-metadanych", "--strony-responsywne", "--ustaw", "PokazOpisZdjecia=T"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    // The index, the photo page and the slideshow page each carry the caption in an ALT, so each
    // could escape it wrongly on its own.
    for (const char* strona : {"index.html", "zdj1.htm", "ani1.htm"}) {
        SCOPED_TRACE(strona);
        const QByteArray bajty = Strona(QString::fromLatin1(strona));
        EXPECT_TRUE(bajty.contains(R"( ALT="Tom &amp; Jerry &lt;3")")) << bajty.constData();
        // An ampersand escaped twice would leave this sequence behind, and a reader would see the
        // escape code instead of the sign.
        EXPECT_FALSE(bajty.contains("&amp;amp;"));
    }
}

TEST_F(ZdjeciaTelefonow, DaneZdjeciaPodZdjeciem)
{
    Jpeg(QStringLiteral("a.jpg"), {.exif = ExifAparatu()});
    // What ExifAparatu should come out as: the date with a Polish month name and no seconds, then
    // the model, focal length, aperture with a decimal comma, exposure and sensitivity.
    const QByteArray dane =
        DoCp1250(QStringLiteral("24 grudnia 2026, 14:05 · Canon EOS R6 · 50 mm · f/1,8 · 1/250 s · ISO 400"), ZnakSpoza::OdwolanieHtml);
    ASSERT_EQ(Kadrel({}).kod, 0);
    // Without the option the line must be missing, which shows that the later matches come from
    // the option.
    EXPECT_FALSE(Strona(QStringLiteral("zdj1.htm")).contains(dane));
    const Wynik z = Kadrel({"--dane-zdjecia"});
    ASSERT_EQ(z.kod, 0) << z.bledy.toStdString();
    const QByteArray strona = Strona(QStringLiteral("zdj1.htm"));
    EXPECT_TRUE(strona.contains(dane)) << strona.constData();
    // The line belongs under the photo, so its first place in the page must come after the image
    // tag.
    EXPECT_LT(strona.indexOf("<IMG SRC="), strona.indexOf(dane));
    // The slideshow page goes without the line.
    EXPECT_FALSE(Strona(QStringLiteral("ani1.htm")).contains(dane));
    // A second run takes its images from the record and writes the line all the same.
    ASSERT_EQ(Kadrel({"--dane-zdjecia"}).kod, 0);
    EXPECT_TRUE(Strona(QStringLiteral("zdj1.htm")).contains(dane));
    // The pages for phones carry it under their image too.
    ASSERT_EQ(Kadrel({"--dane-zdjecia", "--strony-responsywne"}).kod, 0);
    const QByteArray responsywna = Strona(QStringLiteral("zdj1.htm"));
    EXPECT_TRUE(responsywna.contains(dane)) << responsywna.constData();
    EXPECT_LT(responsywna.indexOf("duzy_a.jpg"), responsywna.indexOf(dane));
}

// Every file of the gallery, as exiftool reads it: no position, serial number, maker note, XMP
// or IPTC, the background's included; the run says what it kept out of the background.
TEST_F(ZdjeciaTelefonow, NicPrywatnegoWGalerii)
{
    const QByteArray exif = ExifAparatu();
    Jpeg(QStringLiteral("a.jpg"), {.exif = exif, .xmp = PakietXmpZOpisem({{"x-default", "a"}}), .iptc = RekordIptcZPodpisem("a")});
    OpcjeHeic heic;
    // A JPEG segment puts six bytes, "Exif" and two zeros, before the EXIF data. They are cut off
    // here because the HEIC gets the data without that prefix.
    heic.exif = exif.mid(6);
    heic.xmp = PakietXmpZOpisem({{"x-default", "b"}});
    ZapiszHeic(zrodla_ + QStringLiteral("b.heic"), WzorTestowy(20, 10), heic);
    const QString tlo = katalog_.filePath(QStringLiteral("tlo.jpg"));
    // The background before any metadata is added, kept as the measure for the published file.
    const QByteArray czysteTlo = KodujTestowy(WzorTestowy(30, 30));
    ZapiszBajty(tlo, ZSegmentami(czysteTlo, {.exif = exif, .xmp = "<x exif:GPSLatitude=\"52,1N\"/>",
                                              .iptc = RekordIptcZPodpisem("t"), .komentarz = "komentarz"}));

    const Wynik wynik = Kadrel({"--heic", "--opisy-z-metadanych", "--dane-zdjecia", "--ustaw", "TloStrony=" + tlo});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    // The position and the serial number have to be named, so the user learns what the chosen
    // background carried.
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("nie opublikowano: położenie GPS, numer seryjny aparatu")))
        << wynik.bledy.toStdString();
    // Equal to the last byte: the metadata segments are cut out and the picture is not encoded
    // again.
    EXPECT_EQ(CzytajBajty(galeria_ + QStringLiteral("tlo.jpg")), czysteTlo);

    QStringList pliki;
    for (const QString& nazwa : NazwyWKatalogu(galeria_))
        pliki << galeria_ + nazwa;
    QProcess exiftool;
    // -j prints JSON, -a keeps repeated tags, -u includes unknown ones, and -G1 puts the group
    // before each name, as in "IFD0:Make", which the checks on prefixes below rely on.
    exiftool.start(QStringLiteral("exiftool"), QStringList{"-j", "-a", "-G1", "-u"} + pliki);
    ASSERT_TRUE(exiftool.waitForFinished(60'000)) << "exiftool (libimage-exiftool-perl) did not run";
    const QJsonArray wyniki = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array();
    // One object is expected for each file, so a file exiftool passed over cannot slip through
    // unchecked.
    ASSERT_EQ(wyniki.size(), pliki.size());
    for (const QJsonValue& plik : wyniki) {
        const QJsonObject znaczniki = plik.toObject();
        for (const QString& klucz : znaczniki.keys()) {
            SCOPED_TRACE((znaczniki.value(QStringLiteral("SourceFile")).toString() + u' ' + klucz).toStdString());
            EXPECT_FALSE(klucz.contains(QStringLiteral("GPS")));
            EXPECT_FALSE(klucz.contains(QStringLiteral("Serial")));
            EXPECT_FALSE(klucz.contains(QStringLiteral("MakerNote")));
            EXPECT_FALSE(klucz.startsWith(QStringLiteral("XMP")));
            EXPECT_FALSE(klucz.startsWith(QStringLiteral("IPTC")));
            // No tag at all may remain from the main and Exif directories, not just none of the
            // private ones.
            EXPECT_FALSE(klucz.startsWith(QStringLiteral("IFD0")));
            EXPECT_FALSE(klucz.startsWith(QStringLiteral("ExifIFD")));
        }
    }
}

// A phone's photo and its video of one moment under one name, the video with a place in it: both
// in the gallery side by side, and nothing of the place, the maker or the model published.
TEST_F(ZdjeciaTelefonow, FilmObokZdjeciaBezPolozenia)
{
    ZapiszHeic(zrodla_ + QStringLiteral("IMG_1.HEIC"), WzorTestowy(64, 48));
    ZapiszFilm(zrodla_ + QStringLiteral("IMG_1.MOV"), {.kontener = QStringLiteral("mov"), .dzwiek = true, .polozenie = true});
    // Without --filmy the video is left out and the photo is published alone.
    const Wynik bez = Kadrel({"--heic"});
    ASSERT_EQ(bez.kod, 0) << bez.bledy.toStdString();
    EXPECT_FALSE(NazwyWKatalogu(galeria_).join(u' ').contains(QStringLiteral("mov")));

    const Wynik wynik = Kadrel({"--heic", "--filmy", "--sprzataj"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    // The video's names keep ".mov" before the new ending, as in maly_img_1.mov.jpg, and so stay
    // apart from maly_img_1.jpg of the photo with the same name.
    EXPECT_EQ(NazwyWKatalogu(galeria_),
              (QStringList{"ani1.htm", "ani2.htm", "duzy_img_1.jpg", "duzy_img_1.mov.jpg", "film_img_1.mov.mp4", "index.html",
                           "maly_img_1.jpg", "maly_img_1.mov.jpg", "zdj1.htm", "zdj2.htm"}));
    QProcess exiftool;
    // -ee also reads metadata embedded in the video's streams, where a position can sit outside
    // the file's header.
    exiftool.start(QStringLiteral("exiftool"), {"-j", "-a", "-G1", "-u", "-ee", galeria_ + QStringLiteral("film_img_1.mov.mp4")});
    ASSERT_TRUE(exiftool.waitForFinished(60'000)) << "exiftool (libimage-exiftool-perl) did not run";
    const QJsonArray wyniki = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array();
    ASSERT_EQ(wyniki.size(), 1);
    const QJsonObject znaczniki = wyniki[0].toObject();
    // The source was a MOV, so the brand shows that the published file is really an MP4 and not
    // just renamed. Four characters are enough, as the rest of the description varies.
    EXPECT_EQ(znaczniki.value(QStringLiteral("QuickTime:MajorBrand")).toString().left(4), QStringLiteral("MP4 "));
    for (const QString& klucz : znaczniki.keys()) {
        SCOPED_TRACE(klucz.toStdString());
        // Besides tag names, the list holds the groups where QuickTime files keep such data:
        // "Keys:", "ItemList" and "UserData".
        for (const char* slowo : {"GPS", "Location", "Make", "Model", "Serial", "UserData", "Keys:", "ItemList", "XMP"})
            EXPECT_FALSE(klucz.contains(QLatin1String(slowo)));
    }
}

// Only videos, and the option off: nothing to make a gallery of, said as such.
TEST_F(ZdjeciaTelefonow, SameFilmyBezOpcji)
{
    ZapiszFilm(zrodla_ + QStringLiteral("a.mp4"), {});
    const Wynik bez = Kadrel({});
    EXPECT_EQ(bez.kod, 1);
    // The message names just the endings the given options accept, so without --filmy it speaks of
    // .jpg alone.
    EXPECT_TRUE(bez.bledy.contains(QStringLiteral("nie ma zdjęć .jpg."))) << bez.bledy.toStdString();
    ZapiszBajty(zrodla_ + QStringLiteral("a.mp4"), {});
    QFile::remove(zrodla_ + QStringLiteral("a.mp4"));
    // The folder is empty by now. With --filmy the message has to list the video endings as well.
    const Wynik pusty = Kadrel({"--filmy"});
    EXPECT_EQ(pusty.kod, 1);
    EXPECT_TRUE(pusty.bledy.contains(QStringLiteral("nie ma zdjęć .jpg ani filmów .mp4, .m4v, .mov."))) << pusty.bledy.toStdString();
}

// Photos that carry nothing: the four switches change not one byte of the gallery.
TEST_F(ZdjeciaTelefonow, ZwykleZdjeciaBezZmian)
{
    Jpeg(QStringLiteral("a.jpg"));
    // An upright photo beside the lying one, so the comparison covers both shapes.
    Jpeg(QStringLiteral("b.jpg"), {}, 30, 60);
    ASSERT_EQ(Kadrel({"--ustaw", "PokazOpisZdjecia=T"}).kod, 0);
    QMap<QString, QByteArray> przed;
    for (const QString& nazwa : NazwyWKatalogu(galeria_))
        przed.insert(nazwa, Strona(nazwa));
    // The published files are removed, so the second run has to write them anew and cannot pass on
    // leftovers.
    QDir(galeria_).removeRecursively();
    ASSERT_EQ(Kadrel({"--heic", "--opisy-z-metadanych", "--dane-zdjecia", "--filmy", "--ustaw", "PokazOpisZdjecia=T"}).kod, 0);
    QMap<QString, QByteArray> po;
    for (const QString& nazwa : NazwyWKatalogu(galeria_))
        po.insert(nazwa, Strona(nazwa));
    // The maps hold names and contents, so an extra file, a missing one or a single changed byte
    // all fail here.
    EXPECT_EQ(po, przed);
}

// Two phones whose names do not sort by time, and a camera that keeps no zone, numbered in the
// order they were taken.
TEST_F(ZdjeciaTelefonow, KolejnoscWedlugDatyZrobienia)
{
    // A null strefa leaves the zone entry out, for a camera that records just its local time.
    const auto Exif = [](const char* czas, const char* strefa) {
        std::vector<WpisExif> wpisy{WpisTekstu(kIfdExif, EXIF_TAG_DATE_TIME_ORIGINAL, czas)};
        if (strefa)
            wpisy.push_back(WpisTekstu(kIfdExif, EXIF_TAG_OFFSET_TIME_ORIGINAL, strefa));
        return BlokExifZWpisami(wpisy);
    };
    // 12:04:12 at +02:00 is 10:04:12 in UTC, one second after the 10:04:11 of the PXL photo, which
    // must therefore come first.
    Jpeg(QStringLiteral("IMG_4521.jpg"), {.exif = Exif("2026:07:24 12:04:12", "+02:00")});
    Jpeg(QStringLiteral("PXL_20260724_100411.jpg"), {.exif = Exif("2026:07:24 10:04:11", "+00:00")});
    // Carries no EXIF, so no date taken either, and is expected last although it comes first by
    // name.
    Jpeg(QStringLiteral("DSC_0001.jpg"));
    // The expected order is the exact reverse of the order by name, so sorting by name could not
    // pass. The names are in lower case, as they are published.
    const QStringList nazwy{"pxl_20260724_100411.jpg", "img_4521.jpg", "dsc_0001.jpg"};
    const Wynik wynik = Kadrel({"--wedlug-daty"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Page numbers start at 1 and the list at 0: zdj1.htm must show nazwy[0].
        EXPECT_TRUE(Strona(QStringLiteral("zdj%1.htm").arg(n)).contains(("duzy_" + nazwy[n - 1]).toUtf8()));
    }
    ASSERT_EQ(Kadrel({}).kod, 0);
    EXPECT_TRUE(Strona(QStringLiteral("zdj1.htm")).contains("duzy_dsc_0001.jpg")) << "by name without the option";
}

// The modern pages with every option a phone's photos meet: a HEIC photo gets its widths named
// ".jpg", a photo's caption and its data line are text under it, a broken photo is left out and
// the others numbered without it; a second run, which makes nothing, writes the same pages.
TEST_F(ZdjeciaTelefonow, NowoczesneStronyZeWszystkimiOpcjami)
{
    ZapiszBajty(zrodla_ + QStringLiteral("a.jpg"),
                ZSegmentami(KodujTestowy(WzorTestowy(900, 600)),
                            {.exif = ExifAparatu(), .xmp = PakietXmpZOpisem({{"x-default", "Molo <w> Sopocie & Helu"}})}));
    ZapiszHeic(zrodla_ + QStringLiteral("b.heic"), WzorTestowy(900, 600));
    // Not a picture at all, so it has to be left out and named, and must not use up a number.
    ZapiszBajty(zrodla_ + QStringLiteral("c.jpg"), "nie JPEG");
    Jpeg(QStringLiteral("d.jpg"), {.iptc = RekordIptcZPodpisem("Mazury")}, 300, 200);
    ZapiszBajty(zrodla_ + QStringLiteral("opisy.txt"), DoCp1250(QStringLiteral("d.jpg#Mój opis\r\n"), ZnakSpoza::Pytajnik));
    // Kept in one list because the second run must get exactly the same options for its pages to
    // be comparable.
    const QStringList opcje{"--strony-nowoczesne", "--heic", "--opisy-z-metadanych", "--dane-zdjecia", "--pomin-uszkodzone",
                            "--wygladzanie", "--ustaw", "PokazOpisZdjecia=T"};

    const Wynik wynik = Kadrel(opcje);
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_TRUE(wynik.bledy.contains(zrodla_ + QStringLiteral("c.jpg"))) << wynik.bledy.toStdString();
    // The 900 pixel photos get large images 640 and 900 wide and thumbnails 400 and 800 wide. The
    // 300 pixel one gets just its own width in both kinds, as it is not enlarged. Nothing is there
    // for c.jpg.
    EXPECT_EQ(NazwyWKatalogu(galeria_),
              (QStringList{"ani1.htm", "ani2.htm", "ani3.htm", "duzy300_d.jpg", "duzy640_a.jpg", "duzy640_b.jpg",
                           "duzy900_a.jpg", "duzy900_b.jpg", "index.html", "maly300_d.jpg", "maly400_a.jpg", "maly400_b.jpg",
                           "maly800_a.jpg", "maly800_b.jpg", "zdj1.htm", "zdj2.htm", "zdj3.htm"}));
    // 600 * 640 / 900 is 426.67, so the height must be rounded to 427 and not cut to 426.
    EXPECT_EQ(DekodujPlik(galeria_ + QStringLiteral("duzy640_b.jpg")).wysokosc, 427);
    const QString a = QString::fromUtf8(Strona(QStringLiteral("zdj1.htm")));
    EXPECT_TRUE(a.contains(QStringLiteral("<figcaption><p class=\"opis\">Molo &lt;w&gt; Sopocie &amp; Helu</p>"
                                          "<p class=\"dane\">24 grudnia 2026, 14:05 · Canon EOS R6 · 50 mm · f/1,8 · "
                                          "1/250 s · ISO 400</p></figcaption>")))
        << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("alt=\"Molo &lt;w&gt; Sopocie &amp; Helu\"")));
    EXPECT_FALSE(QString::fromUtf8(Strona(QStringLiteral("ani1.htm"))).contains(QStringLiteral("class=\"dane\"")));
    // A photo without a caption falls back to its file name, with the ending it is published
    // under: "b.jpg" for b.heic.
    EXPECT_TRUE(QString::fromUtf8(Strona(QStringLiteral("zdj2.htm"))).contains(QStringLiteral("alt=\"b.jpg\"")));
    const QString d = QString::fromUtf8(Strona(QStringLiteral("zdj3.htm")));
    EXPECT_TRUE(d.contains(QStringLiteral("<p class=\"opis\">Mój opis</p>")));
    // The total also leaves the broken photo out: four sources, three photos, and d.jpg is the
    // third.
    EXPECT_TRUE(d.contains(QStringLiteral("3 z 3")));
    EXPECT_FALSE(d.contains(QStringLiteral("Mazury")));

    // Names and bytes of the whole gallery, taken before the second run so that any difference it
    // makes shows.
    const QMap<QString, QByteArray> pierwsza = ZawartoscKatalogu(galeria_);
    const Wynik ponownie = Kadrel(opcje);
    ASSERT_EQ(ponownie.kod, 0) << ponownie.bledy.toStdString();
    EXPECT_EQ(ZawartoscKatalogu(galeria_), pierwsza);
}

} // namespace kadrel
