// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/blad.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace kadrel {

namespace {

// Photos no camera makes but a folder may hold, made here with libjpeg.
QByteArray Koduj(int szerokosc, int wysokosc, int skladowe, J_COLOR_SPACE przestrzen,
                 const std::function<void(jpeg_compress_struct&)>& ustaw, const std::vector<std::uint8_t>& piksel)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr bledy{};
    // The standard handler ends the process on a fatal libjpeg error, so the settings passed in
    // have to be ones the encoder accepts. It must be in place before jpeg_create_compress, which
    // may already report through it.
    info.err = jpeg_std_error(&bledy);
    jpeg_create_compress(&info);
    unsigned char* bufor = nullptr;
    unsigned long rozmiar = 0;
    // libjpeg allocates the output itself and moves bufor as the data grows, so the buffer belongs
    // to this function and is freed below.
    jpeg_mem_dest(&info, &bufor, &rozmiar);
    info.image_width = static_cast<JDIMENSION>(szerokosc);
    info.image_height = static_cast<JDIMENSION>(wysokosc);
    info.input_components = skladowe;
    info.in_color_space = przestrzen;
    // The defaults depend on in_color_space and overwrite the compression settings, so the colour
    // space is set before this call and ustaw makes its changes after it.
    jpeg_set_defaults(&info);
    ustaw(info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole picture, which is therefore a single flat colour. piksel must
    // hold skladowe values: 32 pixels of 4 give a row of 128 bytes.
    std::vector<JSAMPLE> wiersz;
    for (int x = 0; x < szerokosc; ++x)
        wiersz.insert(wiersz.end(), piksel.begin(), piksel.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW w = wiersz.data();
        jpeg_write_scanlines(&info, &w, 1);
    }
    // Finishing flushes the last bytes and stores the final address and length, so bufor and
    // rozmiar may be read only after this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // QByteArray copies the bytes, which is why the C buffer can be freed right after.
    QByteArray wynik(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(rozmiar));
    std::free(bufor);
    return wynik;
}

// Inverted CMYK, as Adobe writes it: no cyan, full magenta and yellow, no black is red.
QByteArray CzerwonyCmyk()
{
    return Koduj(32, 24, 4, JCS_CMYK, [](jpeg_compress_struct&) {}, {255, 0, 0, 255});
}

QByteArray Arytmetyczny()
{
    // The flag has to be set before compression starts, because that is when libjpeg picks the
    // entropy coder.
    return Koduj(40, 30, 3, JCS_RGB, [](jpeg_compress_struct& info) { info.arith_code = TRUE; }, {10, 200, 30});
}

// A valid progressive file of 3 components x 63 bands x 3 passes + 3 DC scans: 570 scans, above
// the limit of 500.
QByteArray SkanyPonadLimit()
{
    // libjpeg keeps a pointer to the scan script rather than a copy, and a lambda without captures
    // can reach a static. Clearing it first keeps a second call from appending another 570 scans.
    static std::vector<jpeg_scan_info> skany;
    skany.clear();
    // The DC scans carry the three components together. The last two values run (0, 2), (2, 1),
    // (1, 0): a first pass without the two lowest bits, then one more bit in each refinement.
    for (int al = 2; al >= 0; --al)
        skany.push_back({3, {0, 1, 2, 0}, 0, 0, al == 2 ? 0 : al + 1, al});
    // A progressive AC scan may hold one component only, hence a scan for each component and band.
    // The outer loop goes over precision, so a band's coarse pass precedes its refinements: 3 x 3
    // x 63 = 567 scans.
    for (int al = 2; al >= 0; --al) {
        for (int skladowa = 0; skladowa < 3; ++skladowa) {
            for (int k = 1; k < 64; ++k)
                skany.push_back({1, {skladowa, 0, 0, 0}, k, k, al == 2 ? 0 : al + 1, al});
        }
    }
    return Koduj(16, 16, 3, JCS_RGB, [](jpeg_compress_struct& info) {
        info.scan_info = skany.data();
        info.num_scans = static_cast<int>(skany.size());
    }, {90, 90, 90});
}

QByteArray ZPrecyzja12()
{
    QByteArray jpeg = KodujTestowy(WzorTestowy(16, 16));
    // After the two marker bytes and the two length bytes of the frame header comes the sample
    // precision, at offset 4. Only this byte changes; the coded data is still 8-bit.
    jpeg[jpeg.indexOf(QByteArray("\xFF\xC0", 2)) + 4] = 12;
    return jpeg;
}

QByteArray OlbrzymiNaglowek()
{
    QByteArray jpeg = KodujTestowy(WzorTestowy(16, 16));
    // Height is at offsets 5 and 6 and width at 7 and 8, high byte first. Odd offsets get FF and
    // even ones DC, so both read FFDC = 65500 while the file stays tiny.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    for (int i : {5, 6, 7, 8})
        jpeg[sof + i] = static_cast<char>(i % 2 ? 0xFF : 0xDC); // 65500 x 65500
    return jpeg;
}

QByteArray ZepsutyExif()
{
    QByteArray jpeg = KodujTestowy(WzorTestowy(40, 30));
    // An APP1 segment of 30 bytes whose TIFF header points far outside it.
    const QByteArray segment = QByteArray("\xFF\xE1\x00\x1E" "Exif\0\0" "MM\0*\xFF\xFF\xFF\xF0", 18) + QByteArray(14, '\xEE');
    // Offset 2 is just after the start-of-image marker. The segment is 32 bytes, the marker's 2
    // plus the declared 30, so a reader that skips it by its length lands on the next marker.
    return jpeg.insert(2, segment);
}

// One case of the parameterised test. The bytes are made when the test runs, nazwa becomes part of
// the test's name and so may hold only letters, digits and underscores, and a non-empty blad is
// text the error message must contain.
struct ZleZdjecie {
    const char* nazwa;
    std::function<QByteArray()> dane;
    const char* blad; // empty: the photo must come out as a correct image
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the object.
void PrintTo(const ZleZdjecie& p, std::ostream* os) { *os << p.nazwa; }

class ZleZdjecia : public testing::TestWithParam<ZleZdjecie> {};

} // namespace

// The odd photo stands between two good ones, so the test can see both what was finished before it
// and whether work went on after it.
TEST_P(ZleZdjecia, KonczySieObrazemAlboBledemZNazwaPliku)
{
    const ZleZdjecie& p = GetParam();
    QTemporaryDir katalog;
    const QString zrodla = katalog.path() + QStringLiteral("/zdjecia/");
    QDir().mkpath(zrodla);
    ZapiszTestowy(zrodla + QStringLiteral("a.jpg"), 40, 30);
    ZapiszBajty(zrodla + QStringLiteral("b.jpg"), p.dane());
    ZapiszTestowy(zrodla + QStringLiteral("c.jpg"), 40, 30);

    struct : PostepGeneracji {
        void PokazZdjecie(const QString&, const ObrazRgb&) override {}
        void UstawPozycje(int) override {}
        void PrzepuscKomunikaty() override {}
        void Zamknij() override {}
    } postep;
    const UstawieniaGalerii u;
    const QString galeria = katalog.path() + QStringLiteral("/cel/galeria zdjęć/");
    // Stays empty when nothing is thrown, so success and failure share the checks that follow and
    // are told apart by this text.
    QString komunikat;
    try {
        GenerujGalerie(u, WczytajListe(zrodla, QDate::currentDate()), zrodla, katalog.path() + QStringLiteral("/cel/"), postep);
    } catch (const Blad& blad) {
        komunikat = blad.Komunikat();
    }

    // Holds for both outcomes: neither a finished nor an interrupted run may leave temporary
    // files.
    EXPECT_TRUE(NazwyWKatalogu(galeria).filter(QStringLiteral(".tmp")).isEmpty());
    EXPECT_EQ(DekodujPlik(galeria + QStringLiteral("maly_a.jpg")).szerokosc, 100) << "what came before stays whole";
    if (*p.blad == '\0') {
        EXPECT_TRUE(komunikat.isEmpty()) << komunikat.toStdString();
        const ObrazRgb maly = DekodujPlik(galeria + QStringLiteral("maly_b.jpg"));
        // The cases expected to succeed are 64 x 48, 32 x 24 or 40 x 30, all 4:3, so one thumbnail
        // size of 100 x 75 fits them.
        EXPECT_EQ(maly.szerokosc * maly.wysokosc, 100 * 75);
        return;
    }
    EXPECT_TRUE(komunikat.contains(QString::fromUtf8(p.blad))) << komunikat.toStdString();
    EXPECT_TRUE(komunikat.contains(zrodla + QStringLiteral("b.jpg"))) << komunikat.toStdString();
    EXPECT_FALSE(QFile::exists(galeria + QStringLiteral("maly_b.jpg")));
    EXPECT_FALSE(QFile::exists(galeria + QStringLiteral("duzy_b.jpg")));
    // The run stops at the failing photo, so the good one after it gets no thumbnail.
    EXPECT_FALSE(QFile::exists(galeria + QStringLiteral("maly_c.jpg")));
}

// The PNG bytes contain zeros, so their length of 20 is given explicitly; otherwise the array
// would end at the first zero. The YCCK case changes the stored colour space after the defaults
// have chosen one for CMYK input.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZleZdjecia,
    testing::Values(
        ZleZdjecie{"zero_bytes", [] { return QByteArray(); }, "JPEG error #"},
        ZleZdjecie{"truncated_is_only_a_warning",
                   [] { const QByteArray j = KodujTestowy(WzorTestowy(64, 48)); return j.left(j.size() / 2); }, ""},
        ZleZdjecie{"png_named_jpg", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20); }, "JPEG error #"},
        ZleZdjecie{"text_named_jpg", [] { return QByteArray("Lista zakupów: chleb, mleko"); }, "JPEG error #"},
        ZleZdjecie{"header_65500_x_65500", OlbrzymiNaglowek, "65500 × 65500"},
        ZleZdjecie{"cmyk", CzerwonyCmyk, ""},
        ZleZdjecie{"ycck", [] { return Koduj(32, 24, 4, JCS_CMYK, [](jpeg_compress_struct& i) { jpeg_set_colorspace(&i, JCS_YCCK); }, {255, 0, 0, 255}); }, ""},
        ZleZdjecie{"precision_12_bits", ZPrecyzja12, "JPEG error #"},
        ZleZdjecie{"arithmetic_coding", Arytmetyczny, ""},
        ZleZdjecie{"570_progressive_scans", SkanyPonadLimit, "skanów"},
        ZleZdjecie{"broken_exif_block", ZepsutyExif, ""},
        ZleZdjecie{"orientation_out_of_range", [] { return KodujTestowy(WzorTestowy(40, 30), {.orientacja = 999}); }, ""}),
    [](const testing::TestParamInfo<ZleZdjecie>& przypadek) { return std::string(przypadek.param.nazwa); });

TEST(ZleZdjecia, CmykJestZamienianyNaRgb)
{
    const auto wyniki = SkalujDane(QStringLiteral("cmyk.jpg"), CzerwonyCmyk(), {{8, 6}}, {});
    // Row 3, column 4 of the 8 x 6 result, at 3 bytes a pixel: offset (3 * 8 + 4) * 3 = 84. The
    // thresholds leave room for JPEG rounding.
    const std::uint8_t* p = wyniki[0].obraz.piksele.data() + (3 * 8 + 4) * 3;
    EXPECT_GT(p[0], 240);
    EXPECT_LT(p[1], 15);
    EXPECT_LT(p[2], 15);
}

TEST(ZleZdjecia, ArytmetycznyDajeTePikseleCoWzorzec)
{
    const QByteArray jpeg = Arytmetyczny();
    const auto wyniki = SkalujDane(QStringLiteral("a.jpg"), jpeg, {{20, 15}}, {});
    // The picture is flat, so a scaler that averages pixels and the nearest-neighbour reference
    // must agree exactly.
    EXPECT_TRUE(wyniki[0].obraz == RozciagnijNajblizszym(DekodujCaly(jpeg), 20, 15));
}

TEST(BombaSkanow, PowtarzaneSkanyWGranicySkanowSaOdrzucaneZNazwaPliku)
{
    // 450 scans are within the scan limit; passing 300 times over the image is not.
    const QByteArray bomba = BombaSkanow(256, 256, 450);
    // Makes sure the refusal below can't come from the plain count of scans.
    ASSERT_LT(PoczatkiSkanow(bomba).size(), 500u);
    try {
        SkalujDane(QStringLiteral("bomba.jpg"), bomba, {{100, 75}}, LimityDekodowania{});
        FAIL() << "decoded";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("bomba.jpg"))) << blad.Komunikat().toStdString();
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("zbyt wiele skanów"))) << blad.Komunikat().toStdString();
    }
}

// The target equals the source size, so no scaling blurs the comparison and the result must match
// a full decode exactly, in grey and in colour.
TEST(BombaSkanow, ZwyklePlikiProgresywneSaDekodowaneJakDotad)
{
    const ObrazRgb wzor = WzorTestowy(96, 64);
    for (const bool szary : {false, true}) {
        SCOPED_TRACE(szary);
        const QByteArray jpeg = KodujTestowy(wzor, {.progresywny = true, .szary = szary});
        const auto wynik = SkalujDane(QStringLiteral("zwykly.jpg"), jpeg, {{96, 64}}, LimityDekodowania{});
        EXPECT_EQ(NajwiekszaRoznica(wynik.front().obraz, DekodujCaly(jpeg)), 0);
    }
}

} // namespace kadrel
