// SPDX-License-Identifier: MIT
#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>
#include <jerror.h>

namespace kadrel {

namespace {

// A picture encoded by libjpeg with settings a camera seldom uses.
QByteArray KodujZ(const ObrazRgb& obraz, const std::function<void(jpeg_compress_struct&)>& ustaw)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr bledy{};
    // The error manager is set before the compressor is created, since creation may already report
    // errors through it.
    info.err = jpeg_std_error(&bledy);
    jpeg_create_compress(&info);
    // A null buffer tells jpeg_mem_dest to allocate and grow one itself; the memory then belongs
    // to this function, which frees it below.
    unsigned char* bufor = nullptr;
    unsigned long rozmiar = 0;
    jpeg_mem_dest(&info, &bufor, &rozmiar);
    info.image_width = static_cast<JDIMENSION>(obraz.szerokosc);
    info.image_height = static_cast<JDIMENSION>(obraz.wysokosc);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // The caller's settings come after the defaults, which would overwrite them, and before the
    // start of compression, which reads them.
    ustaw(info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, though compression only reads the row; hence the cast.
        // Rows lie width * 3 bytes apart.
        JSAMPROW wiersz = const_cast<JSAMPLE*>(obraz.piksele.data() + std::size_t{info.next_scanline} * obraz.szerokosc * 3);
        jpeg_write_scanlines(&info, &wiersz, 1);
    }
    // Finishing writes out the last data and stores the final address and size in bufor and
    // rozmiar, so neither may be read earlier.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // This copies the bytes, so the buffer can be freed right after.
    QByteArray wynik(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(rozmiar));
    std::free(bufor);
    return wynik;
}

// Each component in a scan of its own, whole: sequential, yet several scans.
QByteArray TrzySkanySekwencyjne(const ObrazRgb& obraz)
{
    // Each entry names one component, the full coefficient range 0 to 63 and no successive
    // approximation, so a component is complete after its single scan. The table is static because
    // the compressor keeps only a pointer to it, and so that the lambda can use it without a
    // capture.
    static const jpeg_scan_info skany[3] = {{1, {0, 0, 0, 0}, 0, 63, 0, 0}, {1, {1, 0, 0, 0}, 0, 63, 0, 0},
                                            {1, {2, 0, 0, 0}, 0, 63, 0, 0}};
    return KodujZ(obraz, [](jpeg_compress_struct& info) {
        info.scan_info = skany;
        info.num_scans = 3;
    });
}

QByteArray Bazowy() { return KodujTestowy(WzorPierscieni(160, 120)); }
QByteArray Progresywny() { return KodujTestowy(WzorPierscieni(160, 120), {.progresywny = true}); }

// An end-of-image marker where the scan's data should go on: the decoder has nothing more for
// its blocks, though the file does not end.
QByteArray ZnacznikWDanych()
{
    QByteArray jpeg = Bazowy();
    const qsizetype skan = PoczatkiSkanow(jpeg).at(0);
    qsizetype srodek = skan + (jpeg.size() - skan) / 2;
    // Inside the data an 0xFF forms a pair with the byte after it. Inserting right behind one
    // would split that pair, so the position moves on until the byte before it is something else.
    while (static_cast<unsigned char>(jpeg[srodek - 1]) == 0xFF)
        ++srodek;
    return jpeg.insert(srodek, QByteArray("\xFF\xD9", 2));
}

// A restart interval of one MCU with its first restart marker gone.
QByteArray BezZnacznikaRestartu()
{
    QByteArray jpeg = KodujZ(WzorPierscieni(160, 120), [](jpeg_compress_struct& info) { info.restart_interval = 1; });
    // The search starts at the first scan, so the same two bytes in a header cannot match. In
    // coded data an 0xFF is followed by a zero byte, which makes FF D0 there a real restart
    // marker, the first of the cycle.
    return jpeg.remove(jpeg.indexOf(QByteArray("\xFF\xD0", 2), PoczatkiSkanow(jpeg).at(0)), 2);
}

QByteArray ZNaglowkiemJfif2()
{
    QByteArray jpeg = Bazowy();
    // The identifier is JFIF and a zero byte, five in all, so offset 5 is the major version
    // number.
    jpeg[jpeg.indexOf("JFIF") + 5] = 2;
    return jpeg;
}

QByteArray BajtyPrzedKoncem()
{
    QByteArray jpeg = Bazowy();
    // The three bytes go just ahead of the two-byte end marker. None of them is 0xFF, so they
    // cannot be taken for a marker.
    return jpeg.insert(jpeg.size() - 2, QByteArray("\x12\x34\x56", 3));
}

struct Zdekodowany {
    int wiersze = 0;
    int wysokosc = 0;
    QString uszkodzenie;
};

// Counts the rows without keeping them; the loop ends at the null pointer that follows the last
// one.
Zdekodowany Dekoduj(const QByteArray& jpeg, int licznikSkali)
{
    DekoderJpeg dekoder(QStringLiteral("t.jpg"), jpeg, {});
    dekoder.UstawSkaleDct(licznikSkali);
    dekoder.Rozpocznij();
    Zdekodowany wynik;
    wynik.wysokosc = dekoder.WysokoscWyjscia();
    while (dekoder.CzytajWiersz())
        ++wynik.wiersze;
    dekoder.Zakoncz();
    // Asked for after finishing, so the answer covers the whole decode and not only the rows read
    // so far.
    wynik.uszkodzenie = dekoder.Uszkodzenie();
    return wynik;
}

struct PrzypadekUszkodzenia {
    const char* nazwa;
    // A function rather than bytes, so each file is built when its test runs and not while the
    // cases are being registered.
    std::function<QByteArray()> dane;
    int licznikSkali;
    const char* powod; // empty: the picture is whole
};

void PrintTo(const PrzypadekUszkodzenia& p, std::ostream* os) { *os << p.nazwa; }

class Uszkodzenie : public testing::TestWithParam<PrzypadekUszkodzenia> {};

} // namespace

// Every row still comes out (libjpeg fills in what is missing); the decoder says whether they
// are the picture.
TEST_P(Uszkodzenie, WierszeIPowodUszkodzenia)
{
    const PrzypadekUszkodzenia& p = GetParam();
    const Zdekodowany wynik = Dekoduj(p.dane(), p.licznikSkali);
    // This holds for damaged files too, so a full count of rows says nothing about whether the
    // picture is whole.
    EXPECT_EQ(wynik.wiersze, wynik.wysokosc);
    if (*p.powod == '\0')
        EXPECT_TRUE(wynik.uszkodzenie.isEmpty()) << wynik.uszkodzenie.toStdString();
    else
        EXPECT_TRUE(wynik.uszkodzenie.contains(QString::fromUtf8(p.powod))) << wynik.uszkodzenie.toStdString();
}

// Losing only the two bytes of the end marker leaves all the picture data, so those files count as
// whole. Scan positions are numbered from 0: cutting at at(9) keeps nine scans and loses the
// tenth, at(6) keeps six, and at(2) of the three sequential scans loses the last component
// altogether.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Uszkodzenie,
    testing::Values(
        PrzypadekUszkodzenia{"baseline_whole", Bazowy, 8, ""},
        PrzypadekUszkodzenia{"progressive_whole", Progresywny, 8, ""},
        PrzypadekUszkodzenia{"progressive_whole_at_an_eighth", Progresywny, 1, ""},
        PrzypadekUszkodzenia{"baseline_without_end_marker", [] { return Bazowy().chopped(2); }, 8, ""},
        PrzypadekUszkodzenia{"progressive_without_end_marker", [] { return Progresywny().chopped(2); }, 8, ""},
        PrzypadekUszkodzenia{"bytes_before_the_end_marker", BajtyPrzedKoncem, 8, ""},
        PrzypadekUszkodzenia{"unknown_jfif_revision", ZNaglowkiemJfif2, 8, ""},
        PrzypadekUszkodzenia{"baseline_cut_in_its_data", [] { return UcietyWSrodkuDanych(Bazowy()); }, 8, "plik jest ucięty"},
        PrzypadekUszkodzenia{"baseline_cut_at_an_eighth", [] { return UcietyWSrodkuDanych(Bazowy()); }, 1, "plik jest ucięty"},
        PrzypadekUszkodzenia{"progressive_cut_in_its_first_scan", [] { return UcietyWSrodkuDanych(Progresywny()); }, 8,
                             "plik jest ucięty"},
        // Of the simple progression's ten scans the last refines the brightness's AC coefficients;
        // an eighth reads only the DC ones and the first AC ones of the colour (its transform
        // there is 2 x 2), whose last bits come in the 7th and 9th scans.
        PrzypadekUszkodzenia{"progressive_cut_before_a_scan", [] { const QByteArray j = Progresywny(); return j.left(PoczatkiSkanow(j).at(9)); },
                             8, "plik jest ucięty"},
        PrzypadekUszkodzenia{"progressive_cut_after_what_an_eighth_reads", [] { const QByteArray j = Progresywny(); return j.left(PoczatkiSkanow(j).at(9)); },
                             1, ""},
        PrzypadekUszkodzenia{"progressive_cut_before_what_an_eighth_reads", [] { const QByteArray j = Progresywny(); return j.left(PoczatkiSkanow(j).at(6)); },
                             1, "plik jest ucięty"},
        PrzypadekUszkodzenia{"sequential_scans_cut_before_the_last", [] { const QByteArray j = TrzySkanySekwencyjne(WzorPierscieni(160, 120)); return j.left(PoczatkiSkanow(j).at(2)); },
                             8, "plik jest ucięty"},
        PrzypadekUszkodzenia{"arithmetic_cut_in_its_data", [] { return UcietyWSrodkuDanych(KodujZ(WzorPierscieni(160, 120), [](jpeg_compress_struct& i) { i.arith_code = TRUE; })); },
                             8, "plik jest ucięty"},
        PrzypadekUszkodzenia{"marker_inside_the_data", ZnacznikWDanych, 8, "dane obrazu urywają się przedwcześnie"},
        PrzypadekUszkodzenia{"restart_marker_lost", BezZnacznikaRestartu, 8, "uszkodzone dane obrazu"}),
    [](const testing::TestParamInfo<PrzypadekUszkodzenia>& przypadek) { return std::string(przypadek.param.nazwa); });

// The smooth path reads a file of several scans at reduced scale scan by scan; a sequential file
// of several scans has no partial coefficients to wait for. Its coefficients are those of the
// same picture in one scan, so the images are too.
TEST(Uszkodzenie, SekwencyjnePlikiWieluSkanowWygladzane)
{
    const ObrazRgb wzor = WzorPierscieni(2200, 1600);
    const std::vector<Pudelko> pudelka{{100, 75}, {520, 390}};
    const auto trzySkany = SkalujDane(QStringLiteral("t.jpg"), TrzySkanySekwencyjne(wzor), pudelka, {}, Filtr::Usredniajacy);
    // The empty setter leaves libjpeg's defaults, the same ones the three-scan file starts from.
    // Only the division into scans differs, so the images must be equal byte for byte.
    const auto jedenSkan = SkalujDane(QStringLiteral("t.jpg"), KodujZ(wzor, [](jpeg_compress_struct&) {}), pudelka, {},
                                      Filtr::Usredniajacy);
    for (std::size_t i = 0; i < pudelka.size(); ++i)
        EXPECT_TRUE(trzySkany[i].obraz == jedenSkan[i].obraz);
}

namespace {

// The offset counts from the marker's 0xFF. In the frame header, 1 is the marker code, 2 and 3 the
// length, 4 the precision, 5 and 6 the height, and 11 the sampling factors of the first component.
// The marker must be two bytes long and present in the file.
QByteArray ZmienionyBajt(const char* znacznik, int przesuniecie, char wartosc)
{
    QByteArray jpeg = KodujTestowy(WzorTestowy(16, 16));
    jpeg[jpeg.indexOf(QByteArray(znacznik, 2)) + przesuniecie] = wartosc;
    return jpeg;
}

QByteArray BezTablicKwantyzacji()
{
    QByteArray jpeg = KodujTestowy(WzorTestowy(16, 16));
    // There may be several table segments, so the search repeats until none is left. The length
    // field counts itself but not the marker, hence the 2 added: a length of 67 removes 69 bytes.
    // The casts keep bytes above 127 from turning negative.
    for (qsizetype dqt; (dqt = jpeg.indexOf(QByteArray("\xFF\xDB", 2))) >= 0;)
        jpeg.remove(dqt, 2 + ((static_cast<unsigned char>(jpeg[dqt + 2]) << 8) | static_cast<unsigned char>(jpeg[dqt + 3])));
    return jpeg;
}

struct ZlyNaglowek {
    const char* nazwa;
    std::function<QByteArray()> dane;
    // A libjpeg error number, or -1 where any number will do and only the reason is checked.
    int kod;
    const char* powod;
};

} // namespace

// "JPEG error #N" stays as it was, the reason follows it; the same from memory and from a file.
TEST(BledyJpeg, KodIPowodPoPolsku)
{
    // Literals with zero bytes inside carry an explicit length, or they would end at the first
    // zero. The unknown-marker file puts its extra segment right after the start marker, so the
    // valid file that follows gives up its own first two bytes. A frame header for three
    // components has length 17, which makes 18 wrong.
    const ZlyNaglowek przypadki[] = {
        {"empty file", [] { return QByteArray(); }, JERR_INPUT_EMPTY, "plik jest pusty"},
        {"text named .jpg", [] { return QByteArray("to nie jest zdjęcie"); }, JERR_NO_SOI, "to nie jest plik JPEG"},
        {"png named .jpg", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, JERR_NO_SOI, "to nie jest plik JPEG"},
        {"start of image only", [] { return QByteArray("\xFF\xD8", 2); }, JERR_NO_IMAGE, "plik jest ucięty: urywa się w nagłówku"},
        {"cut in a table", [] { return KodujTestowy(WzorTestowy(16, 16)).left(40); }, -1, "plik jest ucięty: urywa się w nagłówku"},
        {"cut before its scan", [] { const QByteArray j = KodujTestowy(WzorTestowy(16, 16)); return j.left(PoczatkiSkanow(j).at(0)); },
         -1, "plik jest ucięty: urywa się w nagłówku"},
        {"no image at all", [] { return QByteArray("\xFF\xD8\xFF\xD9", 4); }, JERR_NO_IMAGE, "plik nie zawiera obrazu"},
        {"12-bit", [] { return ZmienionyBajt("\xFF\xC0", 4, 12); }, JERR_BAD_PRECISION, "JPEG 12-bitowy nie jest obsługiwany"},
        {"lossless", [] { return ZmienionyBajt("\xFF\xC0", 1, '\xC3'); }, JERR_SOF_UNSUPPORTED, "bezstratny JPEG (lossless) nie jest obsługiwany"},
        {"hierarchical", [] { return ZmienionyBajt("\xFF\xC0", 1, '\xC5'); }, JERR_SOF_UNSUPPORTED, "hierarchiczny JPEG nie jest obsługiwany"},
        {"frame header of a wrong length", [] { return ZmienionyBajt("\xFF\xC0", 3, 18); }, JERR_BAD_LENGTH, "błędna długość segmentu"},
        {"height 0", [] { QByteArray j = ZmienionyBajt("\xFF\xC0", 5, 0); j[j.indexOf(QByteArray("\xFF\xC0", 2)) + 6] = 0; return j; },
         JERR_EMPTY_IMAGE, "pusty obraz"},
        {"no quantisation tables", BezTablicKwantyzacji, JERR_NO_QUANT_TABLE, "brak tablicy"},
        {"unknown marker", [] { return QByteArray("\xFF\xD8\xFF\x02\x00\x04\x00\x00", 8) + KodujTestowy(WzorTestowy(16, 16)).mid(2); },
         JERR_UNKNOWN_MARKER, "nieznany znacznik"},
        {"sampling factors of 0", [] { return ZmienionyBajt("\xFF\xC0", 11, 0); }, JERR_BAD_SAMPLING, "próbkowanie"},
    };
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("zle.jpg"));
    for (const ZlyNaglowek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QByteArray dane = p.dane();
        // Every case overwrites the same file in the temporary directory, which is removed when
        // the test ends.
        ZapiszBajty(plik, dane);
        for (const bool zPliku : {false, true}) {
            SCOPED_TRACE(zPliku ? "file" : "memory");
            try {
                if (zPliku)
                    SkalujPlik(plik, {{10, 10}}, {});
                else
                    SkalujDane(plik, dane, {{10, 10}}, {});
                // A non-fatal failure, so the remaining cases still run.
                ADD_FAILURE() << "decoded";
            } catch (const Blad& blad) {
                const QString komunikat = blad.Komunikat();
                // With a known number the prefix includes the colon, so that 4 cannot match the
                // start of 42.
                const QString kod = p.kod < 0 ? QStringLiteral("JPEG error #") : QStringLiteral("JPEG error #%1: ").arg(p.kod);
                EXPECT_TRUE(komunikat.startsWith(kod)) << komunikat.toStdString();
                EXPECT_TRUE(komunikat.contains(QString::fromUtf8(p.powod))) << komunikat.toStdString();
            }
        }
    }
}

TEST(BledyJpeg, KoderPodajePowod)
{
    // One pixel over the 65500 limit, with a buffer of the right size for its single row, so the
    // side is the only thing to refuse.
    ObrazRgb zaSzeroki{65501, 1, std::vector<std::uint8_t>(65501 * 3, 128)};
    try {
        KodujJpeg(zaSzeroki);
        FAIL() << "encoded";
    } catch (const Blad& blad) {
        // The whole message is compared here, with the number taken from libjpeg's own constant.
        EXPECT_EQ(blad.Komunikat(), QStringLiteral("JPEG error #%1: bok obrazu przekracza 65500 pikseli").arg(JERR_IMAGE_TOO_BIG));
    }
}

} // namespace kadrel
