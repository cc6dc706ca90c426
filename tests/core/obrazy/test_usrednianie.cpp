// SPDX-License-Identifier: MIT
#include "core/obrazy/skaluj_obraz.h"
#include "core/obrazy/usrednianie.h"
#include "wspolne/jpeg_testowy.h"

#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/jpeg_koder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <jpeglib.h>

namespace kadrel {

namespace {

// The box filter of the full-size decode, upright, fitted into the box turned for a picture that
// is not wide.
ObrazRgb WzorzecUsredniony(const ObrazRgb& pelny, int orientacja, Pudelko pudelko)
{
    // The picture is turned first, so that the box is fitted to its upright sides and not to the
    // stored ones.
    return DopasujUsrednieniem(ObrocWedlugExif(pelny, orientacja), pudelko.szerokosc, pudelko.wysokosc);
}

// The sides are those of the stored picture, before the EXIF orientation is applied; the box is
// given in its wide form, even for portraits.
struct PrzypadekUsredniania {
    const char* nazwa;
    int szerokosc;
    int wysokosc;
    int orientacja;
    Pudelko pudelko;
};

// GoogleTest finds this overload by argument lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const PrzypadekUsredniania& p, std::ostream* os) { *os << p.nazwa; }

class Usrednianie : public testing::TestWithParam<PrzypadekUsredniania> {};

} // namespace

namespace {

std::vector<ObrazRgb> Usrednione(const ObrazRgb& zrodlo, int orientacja, const std::vector<Pudelko>& pudelka)
{
    // Both pairs of sides are the source's own, so the rows go in unreduced.
    Usredniacz usredniacz(zrodlo.szerokosc, zrodlo.wysokosc, zrodlo.szerokosc, zrodlo.wysokosc, orientacja, pudelka);
    // Rows go in from top to bottom, each of width * 3 bytes with no padding between them. The
    // cast comes before the multiplication so that the offset is computed in std::size_t rather
    // than int.
    for (int y = 0; y < zrodlo.wysokosc; ++y)
        usredniacz.DodajWiersz(y, zrodlo.piksele.data() + static_cast<std::size_t>(y) * zrodlo.szerokosc * 3);
    return usredniacz.Wyniki();
}

} // namespace

// Rows fed straight in, at full scale: the averager alone against the reference, with the case's
// box, one of another shape, a single pixel, and boxes of twice and four times the case's sides
// (which it is made from) from the same rows at once; the case's box alone gives the same bytes.
TEST_P(Usrednianie, SredniaPokrytegoObszaru)
{
    const PrzypadekUsredniania& p = GetParam();
    const ObrazRgb zrodlo = WzorTestowy(p.szerokosc, p.wysokosc);
    const Pudelko& b = p.pudelko;
    // For the box 100 x 75 the list is 100 x 75, 82 x 103, 1 x 1, 400 x 300 and 200 x 150. The
    // larger boxes come after the smaller ones, so results must follow the order of the request
    // and not that of size.
    const std::vector<Pudelko> pudelka{b, {b.wysokosc + 7, b.szerokosc + 3}, {1, 1}, {4 * b.szerokosc, 4 * b.wysokosc},
                                       {2 * b.szerokosc, 2 * b.wysokosc}};
    const std::vector<ObrazRgb> wyniki = Usrednione(zrodlo, p.orientacja, pudelka);
    // A fatal check, because the loop below indexes wyniki by the boxes' positions.
    ASSERT_EQ(wyniki.size(), pudelka.size());
    for (std::size_t i = 0; i < pudelka.size(); ++i) {
        SCOPED_TRACE(i);
        const ObrazRgb oczekiwany = WzorzecUsredniony(zrodlo, p.orientacja, pudelka[i]);
        // The sides have to agree before pixels are compared, so a mismatch ends the test here.
        ASSERT_EQ(wyniki[i].szerokosc, oczekiwany.szerokosc);
        ASSERT_EQ(wyniki[i].wysokosc, oczekiwany.wysokosc);
        // One level of difference per sample is allowed, for the rounding of two separate
        // computations.
        EXPECT_LE(NajwiekszaRoznica(wyniki[i], oczekiwany), 1);
    }
    // No tolerance here: the other boxes asked for alongside must not change a single byte of this
    // one.
    EXPECT_TRUE(Usrednione(zrodlo, p.orientacja, {b}).front() == wyniki.front());
}

// The sizes pick out different arithmetic. 200 x 150 into 100 x 75 averages whole 2 x 2 blocks,
// while 317 / 100 = 3.17 makes output pixels share source pixels. 40 x 1100 is a portrait, so its
// box 4 x 1 turns to 1 x 4 and each output row covers 1100 / 4 = 275 source rows. The last case is
// stored 160 x 90 but stands 90 x 160 once turned, so its box becomes 48 x 64. The names become
// test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Usrednianie,
    testing::Values(PrzypadekUsredniania{"landscape_whole_multiples", 200, 150, 1, {100, 75}},
                    PrzypadekUsredniania{"landscape_fractional_cover", 317, 211, 1, {100, 75}},
                    PrzypadekUsredniania{"portrait_gets_turned_box", 90, 130, 1, {40, 30}},
                    PrzypadekUsredniania{"square_counts_as_portrait", 50, 50, 1, {32, 24}},
                    PrzypadekUsredniania{"enlarging_blends_neighbours", 13, 9, 1, {40, 30}},
                    PrzypadekUsredniania{"one_row_photo", 64, 1, 1, {16, 12}},
                    PrzypadekUsredniania{"output_rows_of_over_256_source_rows", 40, 1100, 1, {4, 1}},
                    PrzypadekUsredniania{"exif_2", 120, 80, 2, {50, 30}},
                    PrzypadekUsredniania{"exif_3", 120, 80, 3, {50, 30}},
                    PrzypadekUsredniania{"exif_4", 120, 80, 4, {50, 30}},
                    PrzypadekUsredniania{"exif_5", 120, 80, 5, {50, 30}},
                    PrzypadekUsredniania{"exif_6", 120, 80, 6, {50, 30}},
                    PrzypadekUsredniania{"exif_7", 120, 80, 7, {50, 30}},
                    PrzypadekUsredniania{"exif_8", 120, 80, 8, {50, 30}},
                    PrzypadekUsredniania{"exif_6_portrait_stored_wide", 160, 90, 6, {64, 48}}),
    [](const testing::TestParamInfo<PrzypadekUsredniania>& przypadek) { return std::string(przypadek.param.nazwa); });

// A plain TEST can share the fixture's name because the parameterised suite is registered with its
// prefix, as Przypadki/Usrednianie.
TEST(Usrednianie, BokZeroDajePustyObraz)
{
    const ObrazRgb zrodlo = WzorTestowy(30, 20);
    // One zero side is enough for an empty image, whichever side it is. Empty results keep their
    // places in the list, and the real box between them must still come out as it would alone.
    const std::vector<ObrazRgb> wyniki = Usrednione(zrodlo, 1, {{0, 75}, {10, 8}, {100, 0}, {0, 0}});
    EXPECT_TRUE(wyniki[0].Pusty());
    EXPECT_LE(NajwiekszaRoznica(wyniki[1], WzorzecUsredniony(zrodlo, 1, {10, 8})), 1);
    EXPECT_TRUE(wyniki[2].Pusty());
    EXPECT_TRUE(wyniki[3].Pusty());
}

struct PrzypadekSkali {
    const char* nazwa;
    int szerokosc;
    int wysokosc;
    int orientacja;
    std::vector<Pudelko> pudelka;
    // The numerator of the decoding scale in eighths: 4 is half size, 8 is full size.
    int licznik;
};

void PrintTo(const PrzypadekSkali& p, std::ostream* os) { *os << p.nazwa; }

class SkalaDct : public testing::TestWithParam<PrzypadekSkali> {};

TEST_P(SkalaDct, PolowaTylkoZSzesciokrotnymZapasem)
{
    const PrzypadekSkali& p = GetParam();
    EXPECT_EQ(LicznikSkaliDct(p.szerokosc, p.wysokosc, p.orientacja, p.pudelka), p.licznik);
}

// Half size is right only if it leaves at least six times the box on both sides. 6240 x 4680
// halves to 3120 x 2340, exactly 6 * 520 by 6 * 390; 6238 halves to 3119, one short, and needs 8.
// All boxes must pass, so 800 x 600 forces full size at 8000 x 6000, where 4000 is under 4800. For
// 16640 a quarter would still leave 4160, eight times 520, yet 4 is expected: the scale goes no
// lower than half. The portrait's box turns to 390 x 520, and 2400 x 3200 clears 2340 x 3120.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SkalaDct,
    testing::Values(PrzypadekSkali{"half_leaving_six_times_the_box", 6240, 4680, 1, {{100, 75}, {520, 390}}, 4},
                    PrzypadekSkali{"half_one_pixel_short_needs_full_size", 6238, 4680, 1, {{520, 390}}, 8},
                    PrzypadekSkali{"half_one_row_short_needs_full_size", 6240, 4678, 1, {{520, 390}}, 8},
                    PrzypadekSkali{"half_leaving_four_times_needs_full_size", 4160, 3120, 1, {{100, 75}, {520, 390}}, 8},
                    PrzypadekSkali{"huge_photo_still_half", 16640, 12480, 1, {{100, 75}, {520, 390}}, 4},
                    PrzypadekSkali{"portrait_turned_box", 4800, 6400, 1, {{520, 390}}, 4},
                    PrzypadekSkali{"rotated_stored_wide", 6400, 4800, 6, {{520, 390}}, 4},
                    PrzypadekSkali{"thumbnail_box_bigger", 8000, 6000, 1, {{800, 600}, {520, 390}}, 8},
                    PrzypadekSkali{"thumbnail_box_smaller", 8000, 6000, 1, {{100, 75}, {520, 390}}, 4},
                    PrzypadekSkali{"box_bigger_than_photo", 300, 200, 1, {{520, 390}}, 8}),
    [](const testing::TestParamInfo<PrzypadekSkali>& przypadek) { return std::string(przypadek.param.nazwa); });

struct PrzypadekGladki {
    const char* nazwa;
    int szerokosc;
    int wysokosc;
    OpcjeJpeg opcje;
};

void PrintTo(const PrzypadekGladki& p, std::ostream* os) { *os << p.nazwa; }

class SkalowanieGladkie : public testing::TestWithParam<PrzypadekGladki> {};

// A real JPEG through the reduced-scale decode: both outputs close to the box filter of the
// full-size decode, and closer than nearest sampling is.
TEST_P(SkalowanieGladkie, BliskoUsrednieniaPelnegoDekodowania)
{
    const PrzypadekGladki& p = GetParam();
    const QByteArray jpeg = KodujTestowy(WzorTestowy(p.szerokosc, p.wysokosc), p.opcje);
    const std::vector<Pudelko> pudelka{{40, 30}, {100, 75}};
    // The same file and boxes go through both filters; the call without a filter gives the sampled
    // images used as the yardstick below.
    const auto gladkie = SkalujDane(QStringLiteral("t.jpg"), jpeg, pudelka, {}, Filtr::Usredniajacy);
    const auto najblizsze = SkalujDane(QStringLiteral("t.jpg"), jpeg, pudelka, {});
    // An orientation of 0 in the options stands for none set, which the reference has to treat as
    // upright, 1.
    const int orientacja = p.opcje.orientacja == 0 ? 1 : p.opcje.orientacja;
    // The reference starts from the decoded JPEG and not from the generated pattern, so the loss
    // of the test encoding does not count against the scaler.
    const ObrazRgb pelny = DekodujCaly(jpeg);
    for (std::size_t i = 0; i < pudelka.size(); ++i) {
        SCOPED_TRACE(i);
        const ObrazRgb wzorzec = WzorzecUsredniony(pelny, orientacja, pudelka[i]);
        ASSERT_EQ(gladkie[i].obraz.szerokosc, wzorzec.szerokosc);
        ASSERT_EQ(gladkie[i].obraz.wysokosc, wzorzec.wysokosc);
        EXPECT_EQ(gladkie[i].obraz.szerokosc, najblizsze[i].obraz.szerokosc);
        EXPECT_EQ(gladkie[i].obraz.wysokosc, najblizsze[i].obraz.wysokosc);
        const double roznica = SredniaRoznica(gladkie[i].obraz, wzorzec);
        EXPECT_LT(roznica, 4.0);
        // The fixed limit of 4 levels could be met by sampling too on an easy picture, so the
        // averaged image must also have less than half the sampled one's mean difference.
        EXPECT_LT(roznica, SredniaRoznica(najblizsze[i].obraz, wzorzec) / 2);
        // Each result carries both pixels and an encoded JPEG; the JPEG must decode to the same
        // sides.
        const ObrazRgb zapisany = DekodujCaly(gladkie[i].jpeg);
        EXPECT_EQ(zapisany.szerokosc, wzorzec.szerokosc);
        EXPECT_EQ(zapisany.wysokosc, wzorzec.wysokosc);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SkalowanieGladkie,
    testing::Values(PrzypadekGladki{"landscape", 960, 640, {}}, PrzypadekGladki{"portrait", 640, 960, {}},
                    PrzypadekGladki{"exif_6_rotated", 960, 640, {.orientacja = 6}},
                    PrzypadekGladki{"exif_3_upside_down", 960, 640, {.orientacja = 3}},
                    PrzypadekGladki{"progressive", 800, 600, {.progresywny = true}},
                    PrzypadekGladki{"greyscale", 800, 600, {.szary = true}},
                    PrzypadekGladki{"smaller_than_box", 70, 50, {}}),
    [](const testing::TestParamInfo<PrzypadekGladki>& przypadek) { return std::string(przypadek.param.nazwa); });

namespace {

// Runs the decoder in the order it is used: scale, start, rows until a null pointer, finish. Rows
// are taken as three bytes per pixel, for grey files as well.
ObrazRgb DekodujDekoderem(const QByteArray& jpeg, int licznik)
{
    DekoderJpeg dekoder(QStringLiteral("t.jpg"), jpeg, {});
    dekoder.UstawSkaleDct(licznik);
    dekoder.Rozpocznij();
    // The output sides are asked for only after the start, with the scale already set, since they
    // depend on it.
    ObrazRgb obraz{dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(), {}};
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        obraz.piksele.insert(obraz.piksele.end(), wiersz, wiersz + static_cast<std::size_t>(obraz.szerokosc) * 3);
    dekoder.Zakoncz();
    return obraz;
}

} // namespace

// A progressive file at reduced scale is read only as far as the scaled transform needs; the rows
// are those of reading it all.
TEST(SkalaDct, ProgresywnyWSkaliJakCalyPlik)
{
    for (const bool szary : {false, true}) {
        const QByteArray jpeg = KodujTestowy(WzorPierscieni(403, 301), {.progresywny = true, .szary = szary});
        for (const int licznik : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "grey " << szary << ", scale " << licznik << "/8");
            const ObrazRgb wynik = DekodujDekoderem(jpeg, licznik);
            const ObrazRgb wzorzec = DekodujCaly(jpeg, licznik);
            // Scaled sides round up: at 1/8, 403 gives (403 + 7) / 8 = 51 and 301 gives 38.
            // Neither side is a multiple of 8, so a version that rounds down would fail.
            EXPECT_EQ(wynik.szerokosc, (403 * licznik + 7) / 8);
            EXPECT_EQ(wynik.wysokosc, (301 * licznik + 7) / 8);
            EXPECT_TRUE(wynik == wzorzec) << "largest difference " << NajwiekszaRoznica(wynik, wzorzec);
        }
    }
}

TEST(SkalaDct, UcietyProgresywnyDajeWiersze)
{
    const QByteArray jpeg = KodujTestowy(WzorPierscieni(320, 240), {.progresywny = true});
    // The cuts leave a tenth, half and nine tenths of the bytes. In each case the decoder must
    // still hand out the full 40 x 30 picture, 320 x 240 at an eighth, rather than stop early or
    // throw.
    for (const double czesc : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(czesc);
        const QByteArray uciety = jpeg.left(static_cast<qsizetype>(static_cast<double>(jpeg.size()) * czesc));
        const ObrazRgb wynik = DekodujDekoderem(uciety, 1);
        EXPECT_EQ(wynik.szerokosc, 40);
        EXPECT_EQ(wynik.wysokosc, 30);
        EXPECT_EQ(wynik.piksele.size(), 40u * 30u * 3u);
    }
}

namespace {

// Peak signal-to-noise ratio in decibels, higher meaning closer. Both images must have the same
// sides, since one index runs through both.
double Psnr(const ObrazRgb& a, const ObrazRgb& wzorzec)
{
    double suma = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i) {
        const double r = double(a.piksele[i]) - double(wzorzec.piksele[i]);
        suma += r * r;
    }
    // The floor of 1e-10 keeps identical images from dividing by zero; they score about 148 dB. A
    // mean squared error of 1 scores about 48 dB.
    return 10 * std::log10(255.0 * 255.0 / std::max(suma / double(a.piksele.size()), 1e-10));
}

// The sampling factors of each component, horizontal then vertical.
std::vector<std::pair<int, int>> Probkowanie(const QByteArray& jpeg)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr bledy{};
    // The error manager has to be in place before jpeg_create_decompress, which may already report
    // through it. The standard one ends the process on a fatal error, so this helper is for valid
    // files only.
    info.err = jpeg_std_error(&bledy);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    // The header alone fills in comp_info, so no pixels are decoded.
    jpeg_read_header(&info, TRUE);
    std::vector<std::pair<int, int>> wynik;
    for (int c = 0; c < info.num_components; ++c)
        wynik.emplace_back(info.comp_info[c].h_samp_factor, info.comp_info[c].v_samp_factor);
    // comp_info belongs to the decompressor and goes with it, which is why the factors are copied
    // out before this call.
    jpeg_destroy_decompress(&info);
    return wynik;
}

struct PrzypadekPulapu {
    const char* nazwa;
    int szerokosc;
    int wysokosc;
    OpcjeJpeg opcje;
    std::vector<Pudelko> pudelka;
};

void PrintTo(const PrzypadekPulapu& p, std::ostream* os) { *os << p.nazwa; }

class PulapFormatu : public testing::TestWithParam<PrzypadekPulapu> {};

} // namespace

// A photograph's detail through the whole smooth path, each image against what the same encoding
// of the exact area average of the full decode gives: the best a quality-90 image of that box can
// be. A decode at a scale that only covers the box falls short of it.
TEST_P(PulapFormatu, GladkieObrazyBliskoUsrednieniaZakodowanegoTakSamo)
{
    const PrzypadekPulapu& p = GetParam();
    const QByteArray jpeg = KodujTestowy(WzorFotograficzny(p.szerokosc, p.wysokosc), p.opcje);
    const auto gladkie = SkalujDane(QStringLiteral("t.jpg"), jpeg, p.pudelka, {}, Filtr::Usredniajacy);
    const ObrazRgb pelny = DekodujCaly(jpeg);
    for (std::size_t i = 0; i < p.pudelka.size(); ++i) {
        SCOPED_TRACE(i);
        // Orientation is fixed at 1 because no case here sets one in its options.
        const ObrazRgb wzorzec = WzorzecUsredniony(pelny, 1, p.pudelka[i]);
        // The ceiling is the loss of the encoding alone: the exact average is encoded at quality
        // 90 with full colour, decoded and compared with itself.
        const double pulap = Psnr(DekodujCaly(KodujJpeg(wzorzec, 90, Chrominancja::Pelna444)), wzorzec);
        // The scaler's own JPEG is measured against the same average and may fall at most 0.3 dB
        // below the ceiling.
        EXPECT_GT(Psnr(DekodujCaly(gladkie[i].jpeg), wzorzec), pulap - 0.3);
    }
}

// The half-size decode of 1040 x 780 is 520 x 390: just the larger box in the first case, twice
// 260 x 195 in the third and about four times 130 x 98 in the progressive one. 1560 x 1176 halves
// to 780 x 588, exactly six times 130 x 98.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PulapFormatu,
    testing::Values(PrzypadekPulapu{"half_would_only_cover_the_box", 1040, 780, {}, {{100, 75}, {520, 390}}},
                    PrzypadekPulapu{"half_at_six_times_the_box", 1560, 1176, {}, {{26, 20}, {130, 98}}},
                    PrzypadekPulapu{"half_would_leave_twice_the_box", 1040, 780, {}, {{26, 20}, {260, 195}}},
                    PrzypadekPulapu{"progressive", 1040, 780, {.progresywny = true}, {{26, 20}, {130, 98}}},
                    PrzypadekPulapu{"portrait", 780, 1040, {}, {{26, 20}, {130, 98}}}),
    [](const testing::TestParamInfo<PrzypadekPulapu>& przypadek) { return std::string(przypadek.param.nazwa); });

// Averaged images keep their colour at full resolution; sampled ones stay as they always were.
TEST(SkalowanieGladkie, ChrominancjaPelnaTylkoWGladkich)
{
    const QByteArray jpeg = KodujTestowy(WzorTestowy(400, 300));
    // Equal factors for all three components mean colour at the full resolution; 2 x 2 for the
    // first against 1 x 1 for the others means colour halved in both directions.
    const std::vector<std::pair<int, int>> pelna{{1, 1}, {1, 1}, {1, 1}};
    const std::vector<std::pair<int, int>> polowa{{2, 2}, {1, 1}, {1, 1}};
    for (const auto& obraz : SkalujDane(QStringLiteral("t.jpg"), jpeg, {{40, 30}, {100, 75}}, {}, Filtr::Usredniajacy))
        EXPECT_EQ(Probkowanie(obraz.jpeg), pelna);
    for (const auto& obraz : SkalujDane(QStringLiteral("t.jpg"), jpeg, {{40, 30}, {100, 75}}, {}))
        EXPECT_EQ(Probkowanie(obraz.jpeg), polowa);
}

} // namespace kadrel
