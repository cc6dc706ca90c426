// SPDX-License-Identifier: MIT
#include "core/obrazy/skaluj_obraz.h"
#include "wspolne/jpeg_testowy.h"

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// One photo to generate and one box to fit it into. The size is that of the stored raster, before
// any EXIF turn, so orientations 5 to 8 swap the sides that the box is compared with.
struct PrzypadekSkalowania {
    const char* nazwa;
    int szerokosc;
    int wysokosc;
    OpcjeJpeg opcje;
    Pudelko pudelko;
};

// Failure messages show the name of the case instead of a dump of the structure's bytes.
void PrintTo(const PrzypadekSkalowania& p, std::ostream* os) { *os << p.nazwa; }

class Skalowanie : public testing::TestWithParam<PrzypadekSkalowania> {};

// The reference: decode the whole photo, turn it upright, fit it into the box by its upright
// shape and sample every pixel from the full-size raster.
ObrazRgb Wzorzec(const QByteArray& jpeg, int orientacja, Pudelko pudelko)
{
    return DopasujNajblizszym(ObrocWedlugExif(DekodujCaly(jpeg), orientacja), pudelko.szerokosc, pudelko.wysokosc);
}

} // namespace

TEST_P(Skalowanie, PikseleJakNajblizszyPikselPelnegoDekodowania)
{
    const PrzypadekSkalowania& p = GetParam();
    const QByteArray jpeg = KodujTestowy(WzorTestowy(p.szerokosc, p.wysokosc), p.opcje);
    // Two boxes go in together, so a result that depended on the box before it would show in the
    // second image.
    const auto wyniki = SkalujDane(QStringLiteral("test.jpg"), jpeg, {p.pudelko, Pudelko{7, 5}}, {});
    ASSERT_EQ(wyniki.size(), 2u);
    // Values outside 1 to 8 count as upright, so the case with orientation 9 is compared with an
    // unturned photo.
    const int orientacja = p.opcje.orientacja >= 1 && p.opcje.orientacja <= 8 ? p.opcje.orientacja : 1;

    const ObrazRgb oczekiwany = Wzorzec(jpeg, orientacja, p.pudelko);
    EXPECT_EQ(wyniki[0].obraz.szerokosc, oczekiwany.szerokosc);
    EXPECT_EQ(wyniki[0].obraz.wysokosc, oczekiwany.wysokosc);
    // The rasters must match exactly. Comparing them inside EXPECT_TRUE keeps whole images out of
    // the message, which gives the largest difference instead.
    EXPECT_TRUE(wyniki[0].obraz == oczekiwany) << "largest difference " << NajwiekszaRoznica(wyniki[0].obraz, oczekiwany);
    EXPECT_TRUE(wyniki[1].obraz == Wzorzec(jpeg, orientacja, {7, 5})) << "the second box of the same decode";

    // JPEG loses detail, so only the size of the encoded image is held against the reference.
    const ObrazRgb zdekodowany = DekodujCaly(wyniki[0].jpeg);
    EXPECT_EQ(zdekodowany.szerokosc, oczekiwany.szerokosc);
    EXPECT_EQ(zdekodowany.wysokosc, oczekiwany.wysokosc);
}

// The strip is 400 by 3, so fitting it to a width of 64 leaves 0.48 of a row, which must not
// vanish. Orientations 5 to 8 turn the 120 by 80 raster into a photo 80 wide and 120 high, which
// brings in the turned box as well.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Skalowanie,
    testing::Values(
        PrzypadekSkalowania{"landscape_3_2_into_640x480", 90, 60, {}, {64, 48}},
        PrzypadekSkalowania{"wide_16_10", 160, 100, {}, {64, 48}},
        PrzypadekSkalowania{"phone_9_16_upright", 90, 160, {}, {64, 48}},
        PrzypadekSkalowania{"classic_4_3_fills_the_box", 160, 120, {}, {64, 48}},
        PrzypadekSkalowania{"thin_strip_keeps_one_pixel", 400, 3, {}, {64, 48}},
        PrzypadekSkalowania{"portrait_gets_turned_box", 60, 90, {}, {64, 48}},
        PrzypadekSkalowania{"square_counts_as_portrait", 50, 50, {}, {64, 48}},
        PrzypadekSkalowania{"first_number_smaller", 90, 60, {}, {48, 64}},
        PrzypadekSkalowania{"enlarging_repeats_pixels", 13, 9, {}, {100, 75}},
        PrzypadekSkalowania{"odd_sizes_shrinking", 317, 211, {}, {100, 75}},
        PrzypadekSkalowania{"progressive", 160, 120, {.progresywny = true}, {100, 75}},
        PrzypadekSkalowania{"greyscale_gives_rgb", 120, 80, {.szary = true}, {33, 22}},
        PrzypadekSkalowania{"exif_2_mirrored", 120, 80, {.orientacja = 2}, {50, 30}},
        PrzypadekSkalowania{"exif_3_upside_down", 120, 80, {.orientacja = 3}, {50, 30}},
        PrzypadekSkalowania{"exif_4_flipped", 120, 80, {.orientacja = 4}, {50, 30}},
        PrzypadekSkalowania{"exif_5_transposed", 120, 80, {.orientacja = 5}, {50, 30}},
        PrzypadekSkalowania{"exif_6_turned_clockwise", 120, 80, {.orientacja = 6}, {50, 30}},
        PrzypadekSkalowania{"exif_7_transverse", 120, 80, {.orientacja = 7}, {50, 30}},
        PrzypadekSkalowania{"exif_8_turned_anticlockwise", 120, 80, {.orientacja = 8}, {50, 30}},
        PrzypadekSkalowania{"exif_1_unchanged", 120, 80, {.orientacja = 1}, {50, 30}},
        PrzypadekSkalowania{"exif_out_of_range_is_upright", 120, 80, {.orientacja = 9}, {50, 30}}),
    [](const testing::TestParamInfo<PrzypadekSkalowania>& przypadek) { return std::string(przypadek.param.nazwa); });

TEST(Orientacja, SzostkaObracaZgodnieZRuchemWskazowek)
{
    // A wide photo, left half red and right half blue, stored turned: upright it stands tall
    // with red on top.
    ObrazRgb obraz{64, 32, std::vector<std::uint8_t>(64 * 32 * 3)};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Rows are packed without padding, three bytes to a pixel. Green is never written and
            // keeps the zero the vector starts with.
            std::uint8_t* p = obraz.piksele.data() + (y * 64 + x) * 3;
            p[0] = x < 32 ? 255 : 0;
            p[2] = x < 32 ? 0 : 255;
        }
    }
    // The stored 64 by 32 raster stands 32 by 64 once turned, so the 40 by 20 box is turned too
    // and the image fills 20 by 40.
    const auto wyniki = SkalujDane(QStringLiteral("t.jpg"), KodujTestowy(obraz, {.orientacja = 6}), {{40, 20}}, {});
    const ObrazRgb& wynik = wyniki[0].obraz;
    ASSERT_EQ(wynik.szerokosc, 20);
    ASSERT_EQ(wynik.wysokosc, 40);
    // The samples lie in the middle column, in rows 2 and 37 of 40, well away from the border
    // between the colours. The wide limits below leave room for JPEG loss.
    const std::uint8_t* gora = wynik.piksele.data() + (2 * 20 + 10) * 3;
    const std::uint8_t* dol = wynik.piksele.data() + (37 * 20 + 10) * 3;
    EXPECT_GT(gora[0], 200);
    EXPECT_LT(gora[2], 60);
    EXPECT_GT(dol[2], 200);
    EXPECT_LT(dol[0], 60);
}

TEST(Skalowanie, BokZeroDajePustyPlik)
{
    const QByteArray jpeg = KodujTestowy(WzorTestowy(30, 20));
    // One box has no width and the other no height. Each still gets its entry in the results, with
    // no bytes in it.
    const auto wyniki = SkalujDane(QStringLiteral("t.jpg"), jpeg, {{0, 75}, {100, 0}}, {});
    EXPECT_TRUE(wyniki[0].jpeg.isEmpty());
    EXPECT_TRUE(wyniki[1].jpeg.isEmpty());
}

} // namespace kadrel
