// SPDX-License-Identifier: MIT
#include "core/obrazy/dane_zdjecia.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/podpis_zdjecia.h"
#include "core/obrazy/segmenty_jpeg.h"
#include "core/obrazy/tlo_bez_metadanych.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/metadane_testowe.h"
#include "wspolne/pliki_testowe.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libexif/exif-data.h>

namespace kadrel {

namespace {

// Checks which caption and which line of shooting data come out of a photo's metadata, and what is
// stripped from a background picture. Test blocks of EXIF, XMP and IPTC are put into small JPEG or
// HEIC files, which are read back through CzytajMetadane, or passed straight to the parsers. The
// captions are a table of parameters for one test; the other tests loop over tables of their own
// or over damaged blocks. The tests share constants and helpers but no changing state.
constexpr int kIfd0 = 0;
// The numbering of the test block builder, not of libexif, whose enum has the thumbnail's
// directory at 1 and the Exif one at 2; the two must not be mixed.
constexpr int kIfdExif = 1;
constexpr int kIfdGps = 2;

// A user comment is of undefined type and opens with eight bytes naming its encoding, so kod has
// to be exactly eight bytes long; a shorter one would take in the start of the text.
QByteArray Komentarz(const QByteArray& kod, const QByteArray& tresc)
{
    return BlokExifZWpisami({{kIfdExif, EXIF_TAG_USER_COMMENT, EXIF_FORMAT_UNDEFINED, kod + tresc}});
}

// Copies the code units as they lie in memory, which is low byte first on a little-endian machine.
// The size counts units of two bytes, hence the doubling, and no terminator is added.
QByteArray Utf16Le(const QString& tekst)
{
    return QByteArray(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
}

// The directory is deleted on return, so the result has to hold everything by itself. False leaves
// HEIF reading off, which a JPEG does not need.
MetadaneZdjecia ZPliku(const QByteArray& jpeg)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("a.jpg"));
    ZapiszBajty(sciezka, jpeg);
    return CzytajMetadane(sciezka, false);
}

// One row of the caption table. An empty oczekiwany means that the metadata must yield no caption,
// not that the case is left unchecked.
struct PrzypadekPodpisu {
    const char* nazwa;
    SegmentyTestowe segmenty;
    QString oczekiwany;
};

// Makes a failing case print its name instead of a dump of its bytes. GoogleTest finds it by
// argument-dependent lookup, so it must stay in the same namespace as the type.
void PrintTo(const PrzypadekPodpisu& p, std::ostream* os) { *os << p.nazwa; }

class Podpis : public testing::TestWithParam<PrzypadekPodpisu> {};

const QString kZazolc = QStringLiteral("Zażółć gęślą jaźń");
// In this encoding ż is the single byte BF, which in UTF-8 may only continue a character. The
// bytes are therefore no valid UTF-8, and the reader has to fall back to Windows-1250.
const QByteArray kZazolcCp1250 = QStringEncoder("windows-1250").encode(QStringLiteral("Zażółć gęślą jaźń"));

} // namespace

// The caption is read from a real file's first bytes, through the same path the list and the
// run read it by.
TEST_P(Podpis, PierwszeNiepusteZeZrodel)
{
    const PrzypadekPodpisu& p = GetParam();
    const QByteArray jpeg = ZSegmentami(KodujTestowy(WzorTestowy(16, 16)), p.segmenty);
    EXPECT_EQ(PodpisZMetadanych(ZPliku(jpeg)), p.oczekiwany);
}

// The cases fix an order: XMP, then IPTC, then ImageDescription, then UserComment. A source gives
// way when its text is blank or just a language tag. Within XMP, Polish comes before x-default,
// and that before the first entry. Where a later source is filled in as well, the case proves that
// the order or the fall-through holds. Literals with zeros inside carry their length: ASCII and
// three zeros are 8 bytes, and komentarz adds 9, making 17.
INSTANTIATE_TEST_SUITE_P(
    Zrodla, Podpis,
    testing::Values(
        PrzypadekPodpisu{"XMP: Polish first", {.xmp = PakietXmpZOpisem({{"x-default", "Sea"}, {"pl", "Morze"}, {"de", "Meer"}})}, "Morze"},
        PrzypadekPodpisu{"XMP: pl-PL counts as Polish", {.xmp = PakietXmpZOpisem({{"x-default", "Sea"}, {"pl-PL", "Morze"}})}, "Morze"},
        PrzypadekPodpisu{"XMP: else the default", {.xmp = PakietXmpZOpisem({{"de", "Meer"}, {"x-default", "Sea"}})}, "Sea"},
        PrzypadekPodpisu{"XMP: else the first", {.xmp = PakietXmpZOpisem({{"de", "Meer"}, {"fr", "Mer"}})}, "Meer"},
        PrzypadekPodpisu{"XMP: markup is text", {.xmp = PakietXmpZOpisem({{"x-default", "<b>A & B</b>"}})}, "<b>A & B</b>"},
        PrzypadekPodpisu{"IPTC in UTF-8 as 1:90 says", {.iptc = RekordIptcZPodpisem(kZazolc.toUtf8(), "\x1B%G")}, kZazolc},
        PrzypadekPodpisu{"IPTC without a set: valid UTF-8", {.iptc = RekordIptcZPodpisem(kZazolc.toUtf8())}, kZazolc},
        PrzypadekPodpisu{"IPTC without a set: Windows-1250", {.iptc = RekordIptcZPodpisem(kZazolcCp1250)}, kZazolc},
        PrzypadekPodpisu{"EXIF ImageDescription", {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "Tatry")})}, "Tatry"},
        PrzypadekPodpisu{"EXIF UserComment in ASCII", {.exif = Komentarz(QByteArray("ASCII\0\0\0", 8), "Mazury")}, "Mazury"},
        PrzypadekPodpisu{"EXIF UserComment in UNICODE", {.exif = Komentarz(QByteArray("UNICODE\0", 8), Utf16Le(kZazolc))}, kZazolc},
        PrzypadekPodpisu{"EXIF UserComment undefined", {.exif = Komentarz(QByteArray(8, '\0'), "Hel")}, "Hel"},
        PrzypadekPodpisu{"EXIF UserComment of an unknown code is no caption",
                         {.exif = Komentarz(QByteArray("GARBAGE!"), QByteArray("\xFF\xFEMazury", 8))}, ""},
        PrzypadekPodpisu{"EXIF UserComment of a zero and rubbish is undefined",
                         {.exif = Komentarz(QByteArray("\0rubbis", 8), "Hel")}, "Hel"},
        PrzypadekPodpisu{"EXIF UserComment of blanks only", {.exif = Komentarz(QByteArray("ASCII\0\0\0", 8), QByteArray(40, ' '))}, ""},
        PrzypadekPodpisu{"a camera's filler is no caption",
                         {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "OLYMPUS DIGITAL CAMERA         ")})}, ""},
        PrzypadekPodpisu{"XMP before IPTC before EXIF",
                         {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "z EXIF")}),
                          .xmp = PakietXmpZOpisem({{"x-default", "z XMP"}}),
                          .iptc = RekordIptcZPodpisem("z IPTC")},
                         "z XMP"},
        PrzypadekPodpisu{"an empty XMP one gives way to IPTC",
                         {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "z EXIF")}),
                          .xmp = PakietXmpZOpisem({{"x-default", "   "}}),
                          .iptc = RekordIptcZPodpisem("z IPTC")},
                         "z IPTC"},
        PrzypadekPodpisu{"ImageDescription before UserComment",
                         {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "opis"),
                                                    {kIfdExif, EXIF_TAG_USER_COMMENT, EXIF_FORMAT_UNDEFINED,
                                                     QByteArray("ASCII\0\0\0komentarz", 17)}})},
                         "opis"},
        PrzypadekPodpisu{"lines become one", {.xmp = PakietXmpZOpisem({{"x-default", "  Morze\r\nBałtyk\t "}})}, "Morze Bałtyk"},
        PrzypadekPodpisu{"an XMP one of only its language gives way to ImageDescription",
                         {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "Tatry")}),
                          .xmp = PakietXmpZOpisem({{"x-default", "x-default"}})},
                         "Tatry"},
        PrzypadekPodpisu{"XMP: a language printed as a tool prints it is no caption",
                         {.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "Tatry")}),
                          .xmp = PakietXmpZOpisem({{"x-default", R"(lang="x-default")"}, {"en-US", "en-US"}})},
                         "Tatry"},
        PrzypadekPodpisu{"XMP: the caption after such a language",
                         {.xmp = PakietXmpZOpisem({{"x-default", R"(lang="x-default" Morskie Oko)"}})}, "Morskie Oko"},
        PrzypadekPodpisu{"XMP: a word that is no language stays",
                         {.xmp = PakietXmpZOpisem({{"x-default", "Las"}})}, "Las"},
        PrzypadekPodpisu{"nothing at all", {}, ""}));

// Hostile blocks: sizes that point past the end, a packet that is not XML; nothing is read
// beyond what was given and nothing is made of it.
TEST(PodpisWrogi, UcieteIZleBloki)
{
    const QByteArray xmp = PakietXmpZOpisem({{"x-default", "Morze"}});
    const QByteArray iptc = RekordIptcZPodpisem("Morze");
    QByteArray iptcZaDlugi = iptc;
    // In a record that ends with the five letters of the caption, this is the low byte of the
    // length before them: 127 bytes are claimed where 5 remain.
    iptcZaDlugi[iptcZaDlugi.size() - 5 - 1] = '\x7F';
    const QByteArray exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "Morze")});
    // A cut may take just the closing markup, so the whole caption is as good an answer as none; a
    // part of it, such as "Mor", is not.
    for (int ucieta = 0; ucieta < xmp.size(); ucieta += 7)
        EXPECT_TRUE(OpisXmp(xmp.left(ucieta)).isEmpty() || OpisXmp(xmp.left(ucieta)) == u"Morze");
    // Here a caption shorter than its stated length is dropped, not shortened. The cuts run from
    // an empty block to one two bytes short.
    for (int ucieta = 0; ucieta < iptc.size() - 1; ++ucieta)
        EXPECT_TRUE(OpisIptc(iptc.left(ucieta)).isEmpty()) << ucieta;
    EXPECT_TRUE(OpisIptc(iptcZaDlugi).isEmpty());
    // Nothing is expected of the text, since a cut block may or may not still hold it; the calls
    // just have to return.
    for (int ucieta = 0; ucieta < exif.size(); ucieta += 3)
        OpisExif(exif.left(ucieta));
    // Entities nested so that every level multiplies by ten: a is 10 characters, b 100, and so on
    // to f with 1'000'000. The attribute names f eight times, so a few hundred bytes would grow to
    // 8'000'000 characters.
    const QByteArray bomba = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                             "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                             "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                             "<x xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:description=\"&f;&f;&f;&f;&f;&f;&f;&f;\"/>";
    // The bound is below a single expanded f, so full expansion fails the test, while an empty or
    // a short answer passes.
    EXPECT_LT(OpisXmp(bomba).size(), 1'000'000);
}

TEST(DaneZdjecia, JednaLiniaPoPolsku)
{
    // The expected line shows the rules: the make is dropped because the model repeats it, the
    // seconds are cut, 18/10 is written with a decimal comma, and the GPS entry leaves no trace.
    const QByteArray pelny = BlokExifZWpisami({
        WpisTekstu(kIfd0, EXIF_TAG_MAKE, "Canon"),
        WpisTekstu(kIfd0, EXIF_TAG_MODEL, "Canon EOS R6"),
        WpisTekstu(kIfdExif, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:12:24 14:05:33"),
        WpisUlamka(kIfdExif, EXIF_TAG_FOCAL_LENGTH, 50, 1),
        WpisUlamka(kIfdExif, EXIF_TAG_FNUMBER, 18, 10),
        WpisUlamka(kIfdExif, EXIF_TAG_EXPOSURE_TIME, 1, 250),
        WpisKrotki(kIfdExif, EXIF_TAG_ISO_SPEED_RATINGS, 400),
        WpisUlamka(kIfdGps, EXIF_TAG_GPS_LATITUDE, 52, 1),
    });
    EXPECT_EQ(LiniaDanychZdjecia(pelny), QStringLiteral("24 grudnia 2026, 14:05 · Canon EOS R6 · 50 mm · f/1,8 · 1/250 s · ISO 400"));

    struct Przypadek {
        const char* nazwa;
        std::vector<WpisExif> wpisy;
        QString oczekiwany;
    };
    // Values are computed, not copied: 178/100 is rounded to 1,8, an exposure of 10/1250 is
    // reduced to 1/125, and 25/10, being longer than a second, is written as 2,5 s. NIKON
    // CORPORATION is dropped although the model repeats just its first word. A date of zeros or a
    // position alone leaves the line empty.
    const Przypadek przypadki[] = {
        {"a make the model does not repeat", {WpisTekstu(kIfd0, EXIF_TAG_MAKE, "Apple"), WpisTekstu(kIfd0, EXIF_TAG_MODEL, "iPhone 15")},
         "Apple iPhone 15"},
        {"a make in long form", {WpisTekstu(kIfd0, EXIF_TAG_MAKE, "NIKON CORPORATION"), WpisTekstu(kIfd0, EXIF_TAG_MODEL, "NIKON D750")},
         "NIKON D750"},
        {"a phone's lens", {WpisUlamka(kIfdExif, EXIF_TAG_FOCAL_LENGTH, 57, 10), WpisUlamka(kIfdExif, EXIF_TAG_FNUMBER, 178, 100)},
         "5,7 mm · f/1,8"},
        {"a long exposure", {WpisUlamka(kIfdExif, EXIF_TAG_EXPOSURE_TIME, 25, 10)}, "2,5 s"},
        {"a short one as a fraction", {WpisUlamka(kIfdExif, EXIF_TAG_EXPOSURE_TIME, 10, 1250)}, "1/125 s"},
        {"only the digitised time", {WpisTekstu(kIfdExif, EXIF_TAG_DATE_TIME_DIGITIZED, "2009:01:05 07:00:00")}, "5 stycznia 2009, 07:00"},
        {"a date that is no date", {WpisTekstu(kIfdExif, EXIF_TAG_DATE_TIME_ORIGINAL, "0000:00:00 00:00:00")}, ""},
        {"a position alone", {WpisUlamka(kIfdGps, EXIF_TAG_GPS_LATITUDE, 52, 1)}, ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(LiniaDanychZdjecia(BlokExifZWpisami(p.wpisy)), p.oczekiwany);
    }
    EXPECT_TRUE(LiniaDanychZdjecia({}).isEmpty());
}

TEST(MetadaneHeic, OpisIDaneZBlokowPliku)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("a.heic"));
    OpcjeHeic opcje;
    // The six bytes cut off are the "Exif" and two zeros that open the block in a JPEG segment;
    // the HEIC writer is given what follows them.
    opcje.exif = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_MODEL, "iPhone 15"),
                                   WpisTekstu(kIfd0, EXIF_TAG_IMAGE_DESCRIPTION, "z EXIF")})
                     .mid(6);
    opcje.xmp = PakietXmpZOpisem({{"pl", "Sopot"}});
    ZapiszHeic(sciezka, WzorTestowy(16, 16), opcje);
    // True turns HEIF reading on. The XMP caption wins, as in a JPEG, while the EXIF block stays
    // available for its own description and the data line.
    const MetadaneZdjecia metadane = CzytajMetadane(sciezka, true);
    EXPECT_EQ(PodpisZMetadanych(metadane), QStringLiteral("Sopot"));
    EXPECT_EQ(OpisExif(metadane.exif), QStringLiteral("z EXIF"));
    EXPECT_EQ(LiniaDanychZdjecia(metadane.exif), QStringLiteral("iPhone 15"));
    // With HEIF reading off, the same file yields no EXIF, and no exception either.
    EXPECT_TRUE(CzytajMetadane(sciezka, false).exif.isEmpty());
}

TEST(TloBezMetadanych, ZostajeObrazIProfil)
{
    const QByteArray czysty = KodujTestowy(WzorTestowy(24, 16), {.progresywny = true});
    // Three kinds of data in one block: an ordinary make, the serial number under tag 0xA431, and
    // a position, so that one case can raise all the flags.
    const QByteArray exifZGps = BlokExifZWpisami({WpisTekstu(kIfd0, EXIF_TAG_MAKE, "Canon"),
                                                  WpisTekstu(kIfdExif, 0xA431, "SN123456"),
                                                  WpisUlamka(kIfdGps, EXIF_TAG_GPS_LATITUDE, 52, 1)});
    // Twelve bytes of name with its terminator, then chunk 1 of 1: 14 bytes, given as a length
    // because of the zero inside.
    const QByteArray profil = QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(200, 'p');
    // The segment goes in after 20 bytes, that is SOI (2) and a JFIF APP0 (2 + 16). Its length
    // counts its own two bytes: 214 + 2 = 216. That fits in the low byte, so the high one is a
    // plain 0; a profile of more than 253 bytes would need both.
    const QByteArray zProfilem = czysty.left(20) + QByteArray("\xFF\xE2", 2) + char(0) + char(profil.size() + 2) + profil + czysty.mid(20);
    struct Przypadek {
        const char* nazwa;
        QByteArray jpeg;
        QByteArray oczekiwany;
        UsunieteDaneTla usuniete;
    };
    // A position raises the first flag, a serial number the second, and an IPTC record with a
    // comment the third alone. A second picture after the end is cut off without any flag. The
    // expected bytes equal the source's, so the image must be copied as it is, not encoded again.
    const Przypadek przypadki[] = {
        {"nothing to remove", czysty, czysty, {}},
        {"an ICC profile stays", zProfilem, zProfilem, {}},
        {"EXIF with a position and a serial number", ZSegmentami(zProfilem, {.exif = exifZGps}), zProfilem, {true, true, true}},
        {"XMP with a position", ZSegmentami(czysty, {.xmp = "<x exif:GPSLatitude=\"52,13N\"/>"}), czysty, {true, false, true}},
        {"IPTC and a comment", ZSegmentami(czysty, {.iptc = RekordIptcZPodpisem("a"), .komentarz = "x"}), czysty, {false, false, true}},
        {"another picture after the end", czysty + ZSegmentami(czysty, {.exif = exifZGps}), czysty, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const auto wynik = UsunMetadaneTla(p.jpeg);
        // Stops the test here, because the lines below dereference the result.
        ASSERT_TRUE(wynik);
        EXPECT_EQ(wynik->jpeg, p.oczekiwany);
        EXPECT_EQ(wynik->usuniete, p.usuniete);
        EXPECT_EQ(DekodujCaly(wynik->jpeg), DekodujCaly(czysty));
    }
    // Input that is no JPEG, or one cut off before its end, gives no result, so a caller has to
    // check before using it.
    EXPECT_FALSE(UsunMetadaneTla("GIF89a"));
    EXPECT_FALSE(UsunMetadaneTla(czysty.left(czysty.size() / 2)));
}

} // namespace kadrel
