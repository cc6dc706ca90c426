// SPDX-License-Identifier: MIT
#include "core/obrazy/jpeg_dekoder.h"

#include "core/obrazy/bledy_jpeg.h"
#include "core/obrazy/profil_icc.h"
#include "core/platforma/blad.h"
#include "core/platforma/blok_pamieci.h"
#include "core/platforma/opis_bledu.h"
#include "core/platforma/sciezki.h"

#include <jerror.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kadrel {

namespace {

struct Monitor {
    jpeg_progress_mgr mgr;
    int maksSkanow = 0;
    std::int64_t maksBlokow = 0;
    int ostatniSkan = 0;
    std::int64_t blokow = 0;
};

// libjpeg calls this before it decodes each scan, so a scan too many is refused before its work.
extern "C" void PilnujSkanowJpeg(j_common_ptr info)
{
    auto* dekompresja = reinterpret_cast<j_decompress_ptr>(info);
    auto* monitor = reinterpret_cast<Monitor*>(info->progress);
    if (dekompresja->input_scan_number > monitor->maksSkanow)
        PrzerwijZaDuzoSkanow(info);
    if (dekompresja->input_scan_number == monitor->ostatniSkan)
        return;
    monitor->ostatniSkan = dekompresja->input_scan_number;
    for (int i = 0; i < dekompresja->comps_in_scan; ++i) {
        const jpeg_component_info* skladowa = dekompresja->cur_comp_info[i];
        monitor->blokow += std::int64_t{skladowa->width_in_blocks} * std::int64_t{skladowa->height_in_blocks};
    }
    if (monitor->blokow > monitor->maksBlokow)
        PrzerwijZaDuzoPracy(info);
}

// JPEG files store CMYK inverted, as Adobe's applications write it: 255 is no ink.
void CmykNaRgb(const std::uint8_t* cmyk, std::uint8_t* rgb, JDIMENSION szerokosc)
{
    for (JDIMENSION x = 0; x < szerokosc; ++x) {
        const unsigned k = cmyk[x * 4 + 3];
        for (int i = 0; i < 3; ++i)
            rgb[x * 3 + static_cast<JDIMENSION>(i)] = static_cast<std::uint8_t>((cmyk[x * 4 + static_cast<JDIMENSION>(i)] * k + 127) / 255);
    }
}

struct ZamknijPlik {
    void operator()(std::FILE* plik) const { std::fclose(plik); }
};

bool CzytajBajt(j_decompress_ptr info, std::uint8_t& bajt)
{
    jpeg_source_mgr* zrodlo = info->src;
    if (zrodlo->bytes_in_buffer == 0 && !zrodlo->fill_input_buffer(info))
        return false;
    --zrodlo->bytes_in_buffer;
    bajt = *zrodlo->next_input_byte++;
    return true;
}

void Pomin(j_decompress_ptr info, long ile)
{
    if (ile > 0)
        info->src->skip_input_data(info, ile);
}

// A whole-image coefficient array kept in a lent block. libjpeg reaches such an array only
// through access_virt_barray, so its record is ours; it lives in libjpeg's image pool.
struct TablicaBlokow {
    JBLOCKARRAY wiersze;
    JDIMENSION liczbaWierszy;
    JDIMENSION blokowWWierszu;
    JDIMENSION maksDostep;
    JDIMENSION pierwszyNieokreslony; // rows from here on were never written
    boolean zerowac;
    TablicaBlokow* nastepna;
};

// What libjpeg's callbacks reach through client_data.
struct Klient {
    KawalkiIcc icc;
    BlokPamieci* blok = nullptr;
    TablicaBlokow* tablice = nullptr; // asked for, made when libjpeg makes its own arrays
    void (*realizujSwoje)(j_common_ptr) = nullptr;
};

[[noreturn]] void PrzerwijJpeg(j_common_ptr info, int kod)
{
    info->err->msg_code = kod;
    (*info->err->error_exit)(info);
    std::abort();
}

extern "C" jvirt_barray_ptr ZamowTabliceBlokow(j_common_ptr info, int pula, boolean zerowac, JDIMENSION blokowWWierszu,
                                               JDIMENSION liczbaWierszy, JDIMENSION maksDostep)
{
    if (pula != JPOOL_IMAGE)
        PrzerwijJpeg(info, JERR_BAD_POOL_ID);
    auto* klient = static_cast<Klient*>(info->client_data);
    auto* tablica = static_cast<TablicaBlokow*>((*info->mem->alloc_small)(info, JPOOL_IMAGE, sizeof(TablicaBlokow)));
    *tablica = {nullptr, liczbaWierszy, blokowWWierszu, maksDostep, 0, zerowac, klient->tablice};
    klient->tablice = tablica;
    return reinterpret_cast<jvirt_barray_ptr>(tablica);
}

// The arrays asked for share the block, one after another; libjpeg's own arrays of samples are
// made as libjpeg makes them. A block too small (never lent so) leaves them to libjpeg's pool.
extern "C" void RealizujTablice(j_common_ptr info)
{
    auto* klient = static_cast<Klient*>(info->client_data);
    std::size_t potrzeba = 0;
    for (const TablicaBlokow* t = klient->tablice; t; t = t->nastepna)
        potrzeba += std::size_t{t->liczbaWierszy} * t->blokowWWierszu * sizeof(JBLOCK);
    std::uint8_t* miejsce = nullptr;
    if (klient->blok && klient->blok->Rozmiar() >= potrzeba)
        miejsce = klient->blok->Dane();
    else if (potrzeba > 0)
        miejsce = static_cast<std::uint8_t*>((*info->mem->alloc_large)(info, JPOOL_IMAGE, potrzeba));
    for (TablicaBlokow* t = klient->tablice; t; t = t->nastepna) {
        t->wiersze = static_cast<JBLOCKARRAY>(
            (*info->mem->alloc_small)(info, JPOOL_IMAGE, std::size_t{t->liczbaWierszy} * sizeof(JBLOCKROW)));
        for (JDIMENSION w = 0; w < t->liczbaWierszy; ++w) {
            t->wiersze[w] = reinterpret_cast<JBLOCKROW>(miejsce);
            miejsce += std::size_t{t->blokowWWierszu} * sizeof(JBLOCK);
        }
    }
    klient->realizujSwoje(info);
}

// As libjpeg's own in-memory arrays behave: rows are cleared the first time they are reached
// when the array asks for it (the block holds the last photo's coefficients), a writer may not
// skip rows, a reader may look ahead.
extern "C" JBLOCKARRAY DostepDoTablicy(j_common_ptr info, jvirt_barray_ptr wskaznik, JDIMENSION pierwszy, JDIMENSION ile,
                                       boolean zapis)
{
    auto* t = reinterpret_cast<TablicaBlokow*>(wskaznik);
    const JDIMENSION koniec = pierwszy + ile;
    if (koniec > t->liczbaWierszy || ile > t->maksDostep || !t->wiersze)
        PrzerwijJpeg(info, JERR_BAD_VIRTUAL_ACCESS);
    if (t->pierwszyNieokreslony < koniec) {
        JDIMENSION od = t->pierwszyNieokreslony;
        if (od < pierwszy) {
            if (zapis)
                PrzerwijJpeg(info, JERR_BAD_VIRTUAL_ACCESS);
            od = pierwszy;
        }
        if (zapis)
            t->pierwszyNieokreslony = koniec;
        if (!t->zerowac && !zapis)
            PrzerwijJpeg(info, JERR_BAD_VIRTUAL_ACCESS);
        if (t->zerowac) {
            for (JDIMENSION w = od; w < koniec; ++w)
                std::memset(t->wiersze[w], 0, std::size_t{t->blokowWWierszu} * sizeof(JBLOCK));
        }
    }
    return t->wiersze + pierwszy;
}

// libjpeg's own saving of markers keeps every APP2 segment of a file, however many; this keeps
// only the chunks of one profile. libjpeg may jump out of any read here, so no object with a
// destructor lives in this frame: the chunk's room is made before its bytes are read.
extern "C" boolean CzytajSegmentIcc(j_decompress_ptr info)
{
    std::uint8_t starszy = 0;
    std::uint8_t mlodszy = 0;
    if (!CzytajBajt(info, starszy) || !CzytajBajt(info, mlodszy))
        return FALSE;
    long reszta = ((long{starszy} << 8) | mlodszy) - 2;
    std::uint8_t naglowek[kNaglowekKawalkaIcc] = {};
    if (reszta < kNaglowekKawalkaIcc) {
        Pomin(info, reszta);
        return TRUE;
    }
    for (std::uint8_t& bajt : naglowek) {
        if (!CzytajBajt(info, bajt))
            return FALSE;
    }
    reszta -= kNaglowekKawalkaIcc;
    std::uint8_t* miejsce = nullptr;
    if (std::equal(kZnacznikIcc, kZnacznikIcc + sizeof kZnacznikIcc, naglowek))
        miejsce = static_cast<Klient*>(info->client_data)
                      ->icc.Miejsce(naglowek[12], naglowek[13], static_cast<std::size_t>(reszta));
    if (!miejsce) {
        Pomin(info, reszta);
        return TRUE;
    }
    for (long i = 0; i < reszta; ++i) {
        if (!CzytajBajt(info, miejsce[i]))
            return FALSE;
    }
    return TRUE;
}

// Passes over the whole image that the scans of a photo may make together: ordinary progressive
// files make 5 to 10, a valid script that sends every coefficient in a scan of its own about 65.
constexpr std::int64_t kPrzebiegowObrazu = 128;

} // namespace

struct DekoderJpeg::Stan {
    jpeg_decompress_struct info{};
    BledyJpeg bledy{};
    Monitor monitor{};
    Klient klient;
    QByteArray dane;
    std::unique_ptr<std::FILE, ZamknijPlik> plik;
    std::vector<std::uint8_t> wiersz;
    std::vector<std::uint8_t> wierszCmyk;
    bool cmyk = false;
    bool utworzony = false;
    bool skalaDct = false;   // a reduced scale set by ustawSkaleDct
    bool buforowany = false; // input read scan by scan, and only as far as the output needs
    bool brakSkanow = false; // the input of a file of several scans ended before what the output reads

    // Here and not in ~DekoderJpeg: a constructor that throws runs no destructor of its own.
    ~Stan()
    {
        if (utworzony)
            jpeg_destroy_decompress(&info);
    }
};

// Each call into libjpeg that can fail runs in one of these: they hold no C++ object with a
// destructor across the jump, so a longjmp back is well-defined.
namespace {

// Even creating the object can fail (no memory for its pools) and jump.
bool Utworz(jpeg_decompress_struct* info, BledyJpeg* bledy)
{
    if (setjmp(bledy->skok))
        return false;
    jpeg_create_decompress(info);
    return true;
}

// The memory source refuses empty input at once, so it is set up under the jump too.
bool CzytajNaglowek(jpeg_decompress_struct* info, BledyJpeg* bledy, std::FILE* plik, const QByteArray* dane)
{
    if (setjmp(bledy->skok))
        return false;
    if (plik)
        jpeg_stdio_src(info, plik);
    else
        jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(dane->constData()),
                     static_cast<unsigned long>(dane->size()));
    jpeg_read_header(info, TRUE);
    return true;
}

bool RozpocznijDekompresje(jpeg_decompress_struct* info, BledyJpeg* bledy)
{
    if (setjmp(bledy->skok))
        return false;
    jpeg_start_decompress(info);
    return true;
}

// Position k of the zigzag order → the coefficient's index in its block, row by row.
constexpr int kZygzak[DCTSIZE2] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Whether every coefficient that the scaled inverse DCT of each component reads is whole: those
// of the first n rows and columns for an n × n transform (a subsampled component gets a larger
// one than the rest, so no upsampling is needed). Only a progressive file sends coefficients in
// parts; a sequential file of several scans sends each component whole, one after another.
bool PotrzebneWspolczynnikiPelne(const jpeg_decompress_struct* info)
{
    if (!info->progressive_mode)
        return false;
    for (int c = 0; c < info->num_components; ++c) {
        const int n = info->comp_info[c].DCT_scaled_size;
        for (int k = 0; k < DCTSIZE2; ++k) {
            if (kZygzak[k] / DCTSIZE < n && kZygzak[k] % DCTSIZE < n && info->coef_bits[c][k] != 0)
                return false;
        }
    }
    return true;
}

// The last scans of a progressive file refine the fine detail and are most of its work; a decode
// at reduced scale does not read that detail, so reading stops once what it reads is whole. A
// scan's coefficient bits are set when it starts, so they are looked at when one is complete.
bool CzytajPotrzebneSkany(jpeg_decompress_struct* info, BledyJpeg* bledy)
{
    if (setjmp(bledy->skok))
        return false;
    for (;;) {
        const int stan = jpeg_consume_input(info);
        if (stan == JPEG_REACHED_EOI || stan == JPEG_SUSPENDED
            || (stan == JPEG_SCAN_COMPLETED && PotrzebneWspolczynnikiPelne(info)))
            break;
    }
    jpeg_start_output(info, info->input_scan_number);
    return true;
}

bool CzytajLinie(jpeg_decompress_struct* info, BledyJpeg* bledy, unsigned char* wiersz)
{
    if (setjmp(bledy->skok))
        return false;
    JSAMPROW wiersze[1] = {wiersz};
    // A memory source never suspends, so no row is a broken decoder rather than a retry.
    return jpeg_read_scanlines(info, wiersze, 1) == 1;
}

bool ZakonczDekompresje(jpeg_decompress_struct* info, BledyJpeg* bledy)
{
    if (setjmp(bledy->skok))
        return false;
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

DekoderJpeg::DekoderJpeg(const QString& sciezka, const QByteArray& dane, const LimityDekodowania& limity)
    : stan_(std::make_unique<Stan>()), sciezka_(sciezka)
{
    stan_->dane = dane;
    Przygotuj(limity);
}

DekoderJpeg::DekoderJpeg(const QString& sciezka, const LimityDekodowania& limity)
    : stan_(std::make_unique<Stan>()), sciezka_(sciezka)
{
    stan_->plik.reset(std::fopen(BajtySciezki(sciezka).constData(), "rb"));
    if (!stan_->plik)
        throw Blad(KomunikatOtwarcia(sciezka, errno));
    Przygotuj(limity);
}

void DekoderJpeg::Przygotuj(const LimityDekodowania& limity)
{
    Stan& s = *stan_;
    s.info.err = PodlaczBledy(s.bledy);
    // Destroying an object whose creation failed half-way is safe: libjpeg zeroes it first.
    s.utworzony = true;
    if (!Utworz(&s.info, &s.bledy))
        ZglosBlad();
    s.monitor.mgr.progress_monitor = PilnujSkanowJpeg;
    s.monitor.maksSkanow = limity.maksSkanow;
    s.monitor.maksBlokow = limity.maksBlokowSkanow;
    s.info.progress = &s.monitor.mgr;
    s.info.client_data = &s.klient;
    jpeg_set_marker_processor(&s.info, JPEG_APP0 + 2, CzytajSegmentIcc);
    if (!CzytajNaglowek(&s.info, &s.bledy, s.plik.get(), &s.dane))
        ZglosBlad();

    const std::int64_t piksele = std::int64_t{s.info.image_width} * std::int64_t{s.info.image_height};
    if (piksele > limity.maksPikseli)
        throw Blad(QStringLiteral("Zdjęcie %1 ma %2 × %3 pikseli, więcej niż dopuszczalne %4 megapikseli.")
                       .arg(sciezka_)
                       .arg(s.info.image_width)
                       .arg(s.info.image_height)
                       .arg(limity.maksPikseli / 1'000'000));
    std::int64_t bloki = 0;
    for (int i = 0; i < s.info.num_components; ++i)
        bloki += std::int64_t{s.info.comp_info[i].width_in_blocks} * std::int64_t{s.info.comp_info[i].height_in_blocks};
    s.monitor.maksBlokow = std::min(limity.maksBlokowSkanow, kPrzebiegowObrazu * bloki);
    // libjpeg's working memory (the coefficient buffer of a progressive file among it) is bounded
    // by what a photo at the pixel limit needs.
    s.info.mem->max_memory_to_use = static_cast<long>(std::min<std::int64_t>(limity.maksPikseli * 8, 0x7FFFFFFF));
    // libjpeg converts no CMYK or YCCK to RGB; those photos come out as CMYK and are converted here.
    s.cmyk = s.info.jpeg_color_space == JCS_CMYK || s.info.jpeg_color_space == JCS_YCCK;
    s.info.out_color_space = s.cmyk ? JCS_CMYK : JCS_RGB;
}

DekoderJpeg::~DekoderJpeg() = default;

int DekoderJpeg::Szerokosc() const { return static_cast<int>(stan_->info.image_width); }
int DekoderJpeg::Wysokosc() const { return static_cast<int>(stan_->info.image_height); }
bool DekoderJpeg::Progresywny() const { return jpeg_has_multiple_scans(&stan_->info); }

std::int64_t DekoderJpeg::PamiecDekodowania() const
{
    // libjpeg's tables and pools of a decoder (about 25 KiB whatever the photo), the rows it
    // keeps for upsampling and colour conversion, and ours, with room to spare.
    return 64 * 1024 + std::int64_t{stan_->info.image_width} * 3 * 48 + PamiecBloku();
}

std::int64_t DekoderJpeg::PamiecBloku() const
{
    const jpeg_decompress_struct& info = stan_->info;
    if (!Progresywny())
        return 0;
    // Each component rounded up to whole MCUs, as libjpeg asks for it.
    const auto zaokraglij = [](std::int64_t n, std::int64_t krok) { return (n + krok - 1) / krok * krok; };
    std::int64_t bloki = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& skladowa = info.comp_info[i];
        bloki += zaokraglij(skladowa.width_in_blocks, skladowa.h_samp_factor)
                 * zaokraglij(skladowa.height_in_blocks, skladowa.v_samp_factor);
    }
    return bloki * static_cast<std::int64_t>(sizeof(JBLOCK));
}

void DekoderJpeg::UzyjBloku(BlokPamieci& blok)
{
    Stan& s = *stan_;
    s.klient.blok = &blok;
    if (!s.klient.realizujSwoje) {
        s.klient.realizujSwoje = s.info.mem->realize_virt_arrays;
        s.info.mem->request_virt_barray = ZamowTabliceBlokow;
        s.info.mem->realize_virt_arrays = RealizujTablice;
        s.info.mem->access_virt_barray = DostepDoTablicy;
    }
}

QByteArray DekoderJpeg::ProfilIcc() const
{
    const QByteArray profil = stan_->klient.icc.Profil();
    return !stan_->cmyk && ProfilRgb(profil) ? profil : QByteArray();
}

void DekoderJpeg::UstawOpcje(const OpcjeDekodowania& opcje)
{
    jpeg_decompress_struct& info = stan_->info;
    if (!stan_->cmyk)
        info.out_color_space = opcje.szarosc ? JCS_GRAYSCALE : JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(opcje.skala);
    info.dct_method = opcje.szybko ? JDCT_IFAST : JDCT_ISLOW;
    info.do_block_smoothing = opcje.wygladzanie ? TRUE : FALSE;
    info.quantize_colors = opcje.osiemBitow && !stan_->cmyk ? TRUE : FALSE;
    if (info.quantize_colors) {
        info.desired_number_of_colors = 236;
        info.dither_mode = opcje.szybko ? JDITHER_ORDERED : JDITHER_FS;
        info.two_pass_quantize = opcje.szybko ? FALSE : TRUE;
    }
}

void DekoderJpeg::UstawSkaleDct(int licznik)
{
    stan_->info.scale_num = static_cast<unsigned int>(std::clamp(licznik, 1, 8));
    stan_->info.scale_denom = 8;
    stan_->skalaDct = licznik < 8;
}

int DekoderJpeg::SzerokoscWyjscia() const { return static_cast<int>(stan_->info.output_width); }
int DekoderJpeg::WysokoscWyjscia() const { return static_cast<int>(stan_->info.output_height); }
int DekoderJpeg::Skladowe() const { return stan_->cmyk ? 3 : stan_->info.output_components; }

std::vector<std::uint8_t> DekoderJpeg::Paleta() const
{
    const jpeg_decompress_struct& info = stan_->info;
    std::vector<std::uint8_t> paleta;
    if (!info.quantize_colors || !info.colormap)
        return paleta;
    paleta.resize(static_cast<std::size_t>(info.actual_number_of_colors) * 3);
    for (int i = 0; i < info.actual_number_of_colors; ++i) {
        for (int k = 0; k < 3; ++k)
            paleta[static_cast<std::size_t>(i) * 3 + k] = info.colormap[info.out_color_components == 1 ? 0 : k][i];
    }
    return paleta;
}

void DekoderJpeg::Rozpocznij()
{
    Stan& s = *stan_;
    if (s.skalaDct && Progresywny()) {
        // Block smoothing estimates missing coefficients; only those the scaled transform does not
        // read may be missing here, and a whole file is not smoothed either.
        s.info.buffered_image = TRUE;
        s.info.do_block_smoothing = FALSE;
        s.buforowany = true;
    }
    if (!RozpocznijDekompresje(&s.info, &s.bledy))
        ZglosBlad();
    if (s.buforowany && !CzytajPotrzebneSkany(&s.info, &s.bledy))
        ZglosBlad();
    // The input of a file of several scans is in by now. Where a scan breaks off the decoder
    // says so, but the input can also end after a whole scan, before those that follow.
    s.brakSkanow = s.bledy.koniecPliku && Progresywny() && !PotrzebneWspolczynnikiPelne(&s.info);
    s.wiersz.resize(std::size_t{s.info.output_width} * static_cast<std::size_t>(s.cmyk ? 3 : s.info.output_components));
    if (s.cmyk)
        s.wierszCmyk.resize(std::size_t{s.info.output_width} * 4);
}

const std::uint8_t* DekoderJpeg::CzytajWiersz()
{
    Stan& s = *stan_;
    if (s.info.output_scanline >= s.info.output_height)
        return nullptr;
    if (!CzytajLinie(&s.info, &s.bledy, s.cmyk ? s.wierszCmyk.data() : s.wiersz.data()))
        ZglosBlad();
    if (s.cmyk)
        CmykNaRgb(s.wierszCmyk.data(), s.wiersz.data(), s.info.output_width);
    return s.wiersz.data();
}

void DekoderJpeg::Zakoncz()
{
    Stan& s = *stan_;
    if (s.buforowany) {
        jpeg_abort_decompress(&s.info);
        return;
    }
    if (!ZakonczDekompresje(&s.info, &s.bledy))
        ZglosBlad();
}

void DekoderJpeg::ZglosBlad()
{
    Stan& s = *stan_;
    if (s.bledy.zaDuzoSkanow)
        throw Blad(QStringLiteral("Zdjęcie %1 ma więcej niż %2 skanów progresywnych; dekodowanie przerwano.")
                       .arg(sciezka_)
                       .arg(s.monitor.maksSkanow));
    if (s.bledy.zaDuzoPracy)
        throw Blad(QStringLiteral("Zdjęcie %1 ma zbyt wiele skanów progresywnych jak na swoją wielkość; "
                                  "dekodowanie przerwano przy skanie %2, dalsze trwałoby zbyt długo.")
                       .arg(sciezka_)
                       .arg(s.info.input_scan_number));
    throw Blad(KomunikatBleduJpeg(s.bledy));
}

QString DekoderJpeg::Uszkodzenie() const
{
    const Stan& s = *stan_;
    // Arithmetic coding fills a break in the data with zeros without a warning.
    return PowodUszkodzeniaJpeg(s.bledy, s.brakSkanow || (s.bledy.koniecPliku && s.info.arith_code));
}

} // namespace kadrel
