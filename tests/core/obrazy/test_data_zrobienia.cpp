// SPDX-License-Identifier: MIT
#include "core/obrazy/data_zrobienia.h"
#include "wspolne/metadane_testowe.h"

#include <libexif/exif-tag.h>
#include <libexif/exif-format.h>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Checks how the moment a photo was taken is worked out from EXIF. Cases build a block from a few
// text entries, hand it to ChwilaZExif and compare clock time, microseconds and UTC offset in
// seconds, or expect no moment at all. Dates that parse share one clock time, so the cases differ
// in the tags around it.
WpisExif Tekst(int ifd, ExifTag znacznik, const char* tekst)
{
    return WpisTekstu(ifd, znacznik, tekst);
}

TEST(DataZrobienia, ZExifZeStrefaIUlamkami)
{
    struct Przypadek {
        const char* opis;
        std::vector<WpisExif> wpisy;
        std::optional<ChwilaZrobienia> oczekiwana;
    };
    // The expected clock is the EXIF digits as they stand, not shifted by the offset: the +02:00
    // and -04:30 cases share it.
    const QDateTime zegar(QDate(2026, 7, 24), QTime(12, 4, 12));
    // Sub-second digits are a decimal fraction, so "25" is 250'000 microseconds and "007" is
    // 7'000. An offset counts just with its own date tag: the digitized date takes +01:00 (3600)
    // and ignores the original's +05:00.
    const std::vector<Przypadek> przypadki{
        {"all three",
         {Tekst(1, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:07:24 12:04:12"), Tekst(1, EXIF_TAG_OFFSET_TIME_ORIGINAL, "+02:00"),
          Tekst(1, EXIF_TAG_SUB_SEC_TIME_ORIGINAL, "25")},
         ChwilaZrobienia{zegar, 250'000, 7200}},
        {"no offset", {Tekst(1, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:07:24 12:04:12")}, ChwilaZrobienia{zegar, 0, std::nullopt}},
        {"west of UTC, milliseconds",
         {Tekst(1, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:07:24 12:04:12"), Tekst(1, EXIF_TAG_OFFSET_TIME_ORIGINAL, "-04:30"),
          Tekst(1, EXIF_TAG_SUB_SEC_TIME_ORIGINAL, "007")},
         ChwilaZrobienia{zegar, 7'000, -16200}},
        {"digitized when not original",
         {Tekst(1, EXIF_TAG_DATE_TIME_DIGITIZED, "2026:07:24 12:04:12"), Tekst(1, EXIF_TAG_OFFSET_TIME_DIGITIZED, "+01:00"),
          Tekst(1, EXIF_TAG_OFFSET_TIME_ORIGINAL, "+05:00")},
         ChwilaZrobienia{zegar, 0, 3600}},
        {"the file's time last",
         {Tekst(0, EXIF_TAG_DATE_TIME, "2026:07:24 12:04:12"), Tekst(1, EXIF_TAG_SUB_SEC_TIME, "5")},
         ChwilaZrobienia{zegar, 500'000, std::nullopt}},
        {"an offset out of range is none", 
         {Tekst(1, EXIF_TAG_DATE_TIME_ORIGINAL, "2026:07:24 12:04:12"), Tekst(1, EXIF_TAG_OFFSET_TIME_ORIGINAL, "+25:00")},
         ChwilaZrobienia{zegar, 0, std::nullopt}},
        {"blank date", {Tekst(1, EXIF_TAG_DATE_TIME_ORIGINAL, "    :  :     :  :  ")}, std::nullopt},
        {"no date", {Tekst(0, EXIF_TAG_MAKE, "Canon")}, std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(ChwilaZExif(BlokExifZWpisami(p.wpisy)), p.oczekiwana);
    }
    // An empty block gives no moment rather than an error.
    EXPECT_EQ(ChwilaZExif({}), std::nullopt);
    EXPECT_EQ(ChwilaZExif("Exif\0\0garbage"), std::nullopt);
}

} // namespace

} // namespace kadrel
