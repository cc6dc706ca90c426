// SPDX-License-Identifier: MIT
#include "core/obrazy/heif_dekoder.h"
#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/orientacja.h"
#include "core/obrazy/segmenty_jpeg.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "core/platforma/blok_pamieci.h"
#include "core/platforma/pliki.h"
#include "wspolne/jpeg_testowy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>
#include <jpeglib.h>

namespace kadrel {

namespace {

// Exercises the JPEG decoder and encoder on pictures encoded in memory, often against libjpeg
// called directly. Some helpers ask libjpeg for its quantisation tables and memory needs; another
// decodes a whole picture with the program's decoder, with or without a lent coefficient block.
// Refusals are tested by scaling to a 10 x 10 box and returning the error's text, where an empty
// string means the photo was accepted. The decoder is driven in a fixed order: block and scale,
// start, rows until null, finish, then the damage report.
QString KomunikatBledu(const QByteArray& dane, const LimityDekodowania& limity = {})
{
    try {
        SkalujDane(QStringLiteral("/zdjecia/zle.jpg"), dane, {{10, 10}}, limity);
    } catch (const Blad& blad) {
        return blad.Komunikat();
    }
    return {};
}

// The SOF0 marker's height and width, rewritten.
QByteArray ZmienRozmiarWNaglowku(QByteArray jpeg, int szerokosc, int wysokosc)
{
    // Needs a baseline file: a progressive one has FF C2 instead, and an index of -1 would put the
    // writes among the file's first bytes.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    // Marker (2 bytes), length (2) and precision (1) come first, so height starts at 5 and width
    // at 7, high byte first: 65500 is written as FF DC.
    jpeg[sof + 5] = static_cast<char>(wysokosc >> 8);
    jpeg[sof + 6] = static_cast<char>(wysokosc & 0xFF);
    jpeg[sof + 7] = static_cast<char>(szerokosc >> 8);
    jpeg[sof + 8] = static_cast<char>(szerokosc & 0xFF);
    return jpeg;
}

using Tablica = std::array<UINT16, DCTSIZE2>;

// The table each of the three colour components is quantised with, in natural order.
std::vector<Tablica> TabliceSkladowych(const jpeg_component_info* skladowe, int ile, JQUANT_TBL* const* tablice)
{
    std::vector<Tablica> wynik;
    for (int c = 0; c < ile; ++c) {
        // Looked up through the component, not by slot, so two files compare equal when their
        // components use the same values, however the tables are numbered or shared.
        const JQUANT_TBL* tablica = tablice[skladowe[c].quant_tbl_no];
        if (tablica == nullptr)
            return {};
        Tablica t{};
        // Copied by value, because the table belongs to libjpeg's pools and is gone once the
        // caller destroys its info.
        std::copy(std::begin(tablica->quantval), std::end(tablica->quantval), t.begin());
        wynik.push_back(t);
    }
    return wynik;
}

// What libjpeg itself chooses for an RGB picture at this quality, baseline forced.
std::vector<Tablica> TabliceLibjpeg(int jakosc)
{
    // The error manager is attached before the create call, which may already report through it.
    // Nothing is compressed here; setting the quality is enough to fill the tables.
    jpeg_compress_struct info{};
    jpeg_error_mgr bledy{};
    info.err = jpeg_std_error(&bledy);
    jpeg_create_compress(&info);
    // The input colour space has to be set before jpeg_set_defaults, which derives the file's
    // colour space and its components from it: RGB gives YCbCr, three components.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, jakosc, TRUE);
    auto wynik = TabliceSkladowych(info.comp_info, info.num_components, info.quant_tbl_ptrs);
    jpeg_destroy_compress(&info);
    return wynik;
}

// Reading the header is enough, since it stops at the first scan with the tables before it loaded.
// The standard error manager ends the process on a fatal error, so pass only files that the tests
// themselves have encoded. The bytes are not copied by libjpeg and must stay alive until the
// destroy call.
std::vector<Tablica> TabliceZPliku(const QByteArray& jpeg)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr bledy{};
    info.err = jpeg_std_error(&bledy);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    auto wynik = TabliceSkladowych(info.comp_info, info.num_components, info.quant_tbl_ptrs);
    jpeg_destroy_decompress(&info);
    return wynik;
}

// mgr has to stay the first member: libjpeg knows only a pointer to it, and the handler casts that
// pointer back to the whole struct to find skok.
struct BledyTestu {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp whose buffer
// sits beside the error manager. The function that called setjmp must still be running.
extern "C" void SkoczPrzyBledzie(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<BledyTestu*>(info->err)->skok, 1);
}

// Whether libjpeg starts decoding within that many bytes by its own count: with no backing store,
// a whole-image buffer that does not fit is refused.
bool LibjpegMiesciSieW(const QByteArray& jpeg, long bajty)
{
    // Zeroed, so that destroying it after the jump works even if the create call itself failed and
    // left no memory manager.
    jpeg_decompress_struct info{};
    BledyTestu bledy{};
    info.err = jpeg_std_error(&bledy.mgr);
    bledy.mgr.error_exit = SkoczPrzyBledzie;
    // The jump lands here with 1. From here on the function creates no object with a destructor,
    // because a longjmp that skipped one would be undefined behaviour.
    if (setjmp(bledy.skok)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Set between header and start: the create call installs its own default, and
    // jpeg_start_decompress is what allocates the whole-image buffer that the limit applies to.
    info.mem->max_memory_to_use = bajty;
    jpeg_start_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

// What the memory budget is told a decode takes covers what libjpeg allocates for it: its tables
// and pools, and a progressive photo's whole-image buffer, each component in whole MCUs.
TEST(DekoderJpeg, PamiecDekodowaniaObejmujeToCoZajmujeLibjpeg)
{
    // Odd sizes make the padding count. A picture 1 pixel wide at 4:2:0 fills an MCU 16 wide, and
    // 333 x 2211 at 4:4:0, with MCUs of 8 x 16, is held as 336 x 2224.
    const struct {
        int szerokosc;
        int wysokosc;
        OpcjeJpeg opcje;
        const char* opis;
    } przypadki[] = {
        {1, 2000, {.progresywny = true}, "one column, 4:2:0"},
        {7, 3001, {.progresywny = true, .probkowaniePionowo = 1}, "4:2:2"},
        {333, 2211, {.progresywny = true, .probkowaniePoziomo = 1}, "4:4:0"},
        {100, 7000, {.progresywny = true, .szary = true}, "grey"},
        {641, 481, {.progresywny = true, .probkowaniePoziomo = 1, .probkowaniePionowo = 1}, "4:4:4"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QByteArray jpeg = KodujTestowy(WzorTestowy(p.szerokosc, p.wysokosc), p.opcje);
        const DekoderJpeg dekoder(QStringLiteral("/zdjecia/a.jpg"), jpeg, {});
        // One-sided: an estimate that is too small fails here, while one that is too generous
        // passes.
        EXPECT_TRUE(LibjpegMiesciSieW(jpeg, static_cast<long>(dekoder.PamiecDekodowania())));
    }
}

namespace {

struct Dekodowanie {
    ObrazRgb obraz;
    QString uszkodzenie;
};

// Every row of the decode, at licznik/8, its coefficients in blok when one is given.
Dekodowanie DekodujZBlokiem(const QByteArray& jpeg, int licznik, BlokPamieci* blok)
{
    DekoderJpeg dekoder(QStringLiteral("a.jpg"), jpeg, {});
    // The block is lent, so it has to outlive the decoder; here the caller owns it and inspects it
    // afterwards.
    if (blok)
        dekoder.UzyjBloku(*blok);
    dekoder.UstawSkaleDct(licznik);
    dekoder.Rozpocznij();
    Dekodowanie wynik{{dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(), {}}, {}};
    // Rows are copied out before the next one is asked for, three bytes a pixel. The width is that
    // of the output, not of the file: 640 pixels at 4/8 give rows of 320.
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        wynik.obraz.piksele.insert(wynik.obraz.piksele.end(), wiersz, wiersz + static_cast<std::size_t>(wynik.obraz.szerokosc) * 3);
    dekoder.Zakoncz();
    wynik.uszkodzenie = dekoder.Uszkodzenie();
    return wynik;
}

} // namespace

// A progressive photo's coefficients in a lent block that still holds another photo's: the rows
// are those of libjpeg's own buffer, whole, cut short or at half size, and the block is what
// holds them.
TEST(DekoderJpeg, WspolczynnikiWPozyczonymBlokuJakWeWlasnymBuforze)
{
    const struct {
        int szerokosc;
        int wysokosc;
        OpcjeJpeg opcje;
        double czesc; // of the file kept
        int licznik;
        const char* opis;
    } przypadki[] = {
        {317, 211, {.progresywny = true}, 1.0, 8, "4:2:0"},
        {7, 301, {.progresywny = true, .probkowaniePionowo = 1}, 1.0, 8, "4:2:2, one block wide"},
        {641, 481, {.progresywny = true, .probkowaniePoziomo = 1, .probkowaniePionowo = 1}, 1.0, 8, "4:4:4"},
        {300, 200, {.progresywny = true, .szary = true}, 1.0, 8, "grey"},
        {317, 211, {.progresywny = true}, 0.4, 8, "cut short"},
        {640, 480, {.progresywny = true}, 1.0, 4, "half size, read only as far as needed"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QByteArray caly = KodujTestowy(WzorPierscieni(p.szerokosc, p.wysokosc), p.opcje);
        const QByteArray jpeg = caly.left(static_cast<qsizetype>(static_cast<double>(caly.size()) * p.czesc));
        // The block has to exist before the decode, so its size is asked of a separate decoder
        // over the same, possibly cut, bytes.
        const std::int64_t bajty = DekoderJpeg(QStringLiteral("a.jpg"), jpeg, {}).PamiecBloku();
        ASSERT_GT(bajty, 0);
        BlokPamieci blok(static_cast<std::size_t>(bajty));
        // Stands for another photo's leftovers: a coefficient the decoder neither writes nor
        // clears would show as a difference from its own buffer.
        std::fill(blok.Dane(), blok.Dane() + blok.Rozmiar(), std::uint8_t{0xA5});
        const Dekodowanie wlasny = DekodujZBlokiem(jpeg, p.licznik, nullptr);
        const Dekodowanie wBloku = DekodujZBlokiem(jpeg, p.licznik, &blok);
        EXPECT_TRUE(wBloku.obraz == wlasny.obraz) << "largest difference " << NajwiekszaRoznica(wBloku.obraz, wlasny.obraz);
        EXPECT_EQ(wBloku.uszkodzenie, wlasny.uszkodzenie);
        // Without this a decoder that ignored the lent block would still pass the comparisons
        // above.
        EXPECT_NE(std::count(blok.Dane(), blok.Dane() + blok.Rozmiar(), std::uint8_t{0xA5}), bajty);
    }
    // A baseline photo has no coefficients to keep between scans, so it asks for no block.
    EXPECT_EQ(DekoderJpeg(QStringLiteral("a.jpg"), KodujTestowy(WzorTestowy(64, 48)), {}).PamiecBloku(), 0);
}

TEST(DekoderJpeg, UcietyPlikToTylkoOstrzezenie)
{
    const QByteArray caly = KodujTestowy(WzorTestowy(64, 64));
    // Two thirds of the file keep the header and part of the image data; the missing end must not
    // throw, and the thumbnail still comes out at its full size.
    const auto wyniki = SkalujDane(QStringLiteral("t.jpg"), caly.left(caly.size() * 2 / 3), {{16, 16}}, {});
    EXPECT_EQ(wyniki[0].obraz.szerokosc, 16);
    EXPECT_FALSE(wyniki[0].jpeg.isEmpty());
}

TEST(DekoderJpeg, NaglowekPonadLimitPikseliJestOdrzucony)
{
    // 65500 is the longest side libjpeg itself accepts, so the program's own limit has to refuse
    // this. The product, 4'290'250'000 pixels, does not fit in a signed 32-bit number.
    const QByteArray olbrzym = ZmienRozmiarWNaglowku(KodujTestowy(WzorTestowy(16, 16)), 65500, 65500);
    const QString komunikat = KomunikatBledu(olbrzym);
    EXPECT_TRUE(komunikat.contains(QStringLiteral("/zdjecia/zle.jpg"))) << komunikat.toStdString();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("65500"))) << komunikat.toStdString();

    LimityDekodowania male;
    // 16 x 16 is 256 pixels: 255 refuses it and 256 lets it through, so the limit is inclusive.
    male.maksPikseli = 255;
    EXPECT_FALSE(KomunikatBledu(KodujTestowy(WzorTestowy(16, 16)), male).isEmpty());
    male.maksPikseli = 256;
    EXPECT_TRUE(KomunikatBledu(KodujTestowy(WzorTestowy(16, 16)), male).isEmpty());
}

TEST(DekoderJpeg, LimitSkanowProgresywnych)
{
    const QByteArray progresywny = KodujTestowy(WzorTestowy(32, 32), {.progresywny = true});
    LimityDekodowania limity;
    limity.maksSkanow = 3;
    const QString komunikat = KomunikatBledu(progresywny, limity);
    EXPECT_TRUE(komunikat.contains(QStringLiteral("skanów"))) << komunikat.toStdString();
    // The same bytes pass under a higher limit, so it was the number of scans that was refused,
    // not the file.
    limity.maksSkanow = 500;
    EXPECT_TRUE(KomunikatBledu(progresywny, limity).isEmpty());
}

// Every reader of a photo says in Polish why a file could not be opened, naming it.
TEST(DekoderJpeg, PlikKtoregoNieMoznaOtworzycPoPolsku)
{
    QTemporaryDir katalog;
    const QString brak = katalog.filePath(QStringLiteral("brak.jpg"));
    const struct {
        const char* nazwa;
        std::function<void(const QString&)> czytaj;
    } czytelnicy[] = {
        {"the JPEG decoder", [](const QString& s) { DekoderJpeg(s, LimityDekodowania{}); }},
        {"the HEIF decoder", [](const QString& s) { DekoderHeif(s, LimityDekodowania{}); }},
        {"the orientation", [](const QString& s) { OdczytajOrientacjePliku(s); }},
        {"the metadata segments", [](const QString& s) { CzytajPoczatekPliku(s); }},
        {"a whole file", [](const QString& s) { CzytajPlik(s, 1 << 20); }},
    };
    for (const auto& c : czytelnicy) {
        SCOPED_TRACE(c.nazwa);
        try {
            c.czytaj(brak);
            // Reached when a reader did not throw; the failure is recorded and the loop goes on to
            // the next reader.
            ADD_FAILURE() << "no error";
        } catch (const Blad& blad) {
            EXPECT_EQ(blad.Komunikat(), QStringLiteral("Nie można otworzyć pliku %1: nie ma takiego pliku ani katalogu").arg(brak));
        }
    }
}

TEST(KoderJpeg, PodstawowyJfifTrzySkladowe)
{
    const QByteArray jpeg = KodujJpeg(WzorTestowy(20, 10));
    ASSERT_GT(jpeg.size(), 20);
    // The length is given because the bytes contain zeros: SOI, APP0, its length 16, then JFIF
    // with its terminator, 11 in all.
    EXPECT_TRUE(jpeg.startsWith(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\0", 11)));
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0) << "baseline SOF0";
    EXPECT_EQ(jpeg.indexOf(QByteArray("\xFF\xC2", 2)), -1) << "not progressive";
    // The component count follows marker, length, precision, height and width: 2 + 2 + 1 + 2 + 2 =
    // 9.
    EXPECT_EQ(static_cast<int>(jpeg[sof + 9]), 3);
    EXPECT_TRUE(KodujJpeg(ObrazRgb{}).isEmpty());
}

TEST(KoderJpeg, TabliceKwantyzacjiTeSameCoWLibjpegDlaJakosci90)
{
    const ObrazRgb wzor = WzorTestowy(64, 48);
    const auto skalowane = SkalujDane(QStringLiteral("t.jpg"), KodujTestowy(wzor), {{32, 24}, {64, 48}}, {});
    const struct {
        const char* nazwa;
        QByteArray jpeg;
    } przypadki[] = {
        {"encoder with its default quality", KodujJpeg(wzor)},
        {"thumbnail", skalowane[0].jpeg},
        {"large image", skalowane[1].jpeg},
    };
    // Ties the encoder's default and both scaled outputs to quality 90; changing that default
    // means changing this number too.
    const auto oczekiwane = TabliceLibjpeg(90);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(TabliceZPliku(p.jpeg), oczekiwane);
    }
}

} // namespace kadrel
