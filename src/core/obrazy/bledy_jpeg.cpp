// SPDX-License-Identifier: MIT
#include "core/obrazy/bledy_jpeg.h"

#include <jerror.h>

namespace kadrel {

namespace {

// Carries libjpeg's errors and warnings out of its C callbacks into a BledyJpeg and words them in
// Polish. PodlaczBledy installs the two callbacks: the fatal one saves the code and jumps to skok,
// the warning one notes damage and lets decoding go on. After a jump KomunikatBleduJpeg words the
// saved code; after a decode that ran through, PowodUszkodzeniaJpeg words the saved damage. skok
// has to be set by setjmp before any libjpeg call that may fail.
extern "C" void ZakonczBledemJpeg(j_common_ptr info)
{
    // mgr is the first member of BledyJpeg, so the address libjpeg holds in err is also the
    // address of the whole struct. Moving mgr would break this cast here and in the other
    // callbacks.
    auto* bledy = reinterpret_cast<BledyJpeg*>(info->err);
    bledy->kod = bledy->mgr.msg_code;
    // msg_parm is a union whose meaning depends on the code, so parametr is to be read only for
    // codes with an integer parameter, as PowodBledu does for three of them.
    bledy->parametr = bledy->mgr.msg_parm.i[0];
    // libjpeg requires that error_exit does not return. The jump makes setjmp return 1 and runs no
    // destructors on the way.
    std::longjmp(bledy->skok, 1);
}

// Warnings about the image data itself; libjpeg's notes on metadata (an unknown JFIF revision,
// a damaged ICC marker, odd scan parameters of a sequential file) leave the pixels whole. Bytes
// skipped before a restart marker mean the data of an interval was misread; before any other
// marker they are only padding after a whole scan.
bool UszkadzaObraz(int kod, int znacznik)
{
    switch (kod) {
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION: return true;
    // 0xD0 to 0xD7 are the restart markers RST0 to RST7: bytes skipped before 0xD3 count as
    // damage, before the end marker 0xD9 they do not.
    case JWRN_EXTRANEOUS_DATA: return znacznik >= 0xD0 && znacznik <= 0xD7;
    default: return false;
    }
}

// Level -1 is a warning, the rest are trace messages.
extern "C" void ZapiszOstrzezenieJpeg(j_common_ptr info, int poziom)
{
    if (poziom >= 0)
        return;
    auto* bledy = reinterpret_cast<BledyJpeg*>(info->err);
    // libjpeg's own emit_message, replaced by this one, keeps this count, so it has to be kept
    // here.
    ++bledy->mgr.num_warnings;
    const int kod = bledy->mgr.msg_code;
    // The end of input has its own flag and does not take the place of a damage code. Of the
    // damage warnings the first is kept, since later ones often follow from it. The marker that
    // UszkadzaObraz looks at is the second parameter; the first is the number of bytes skipped.
    if (kod == JWRN_JPEG_EOF)
        bledy->koniecPliku = true;
    else if (bledy->uszkodzenie == 0 && UszkadzaObraz(kod, bledy->mgr.msg_parm.i[1]))
        bledy->uszkodzenie = kod;
}

QString RodzajNieobslugiwany(int znacznikSof)
{
    switch (znacznikSof) {
    // 0xC7 and 0xCF are both lossless and hierarchical; they are reported as lossless.
    case 0xC3:
    case 0xC7:
    case 0xCB:
    case 0xCF: return QStringLiteral("bezstratny JPEG (lossless) nie jest obsługiwany");
    case 0xC5:
    case 0xC6:
    case 0xCD:
    case 0xCE: return QStringLiteral("hierarchiczny JPEG nie jest obsługiwany");
    default: return QStringLiteral("ten rodzaj kompresji JPEG nie jest obsługiwany");
    }
}

// Returns an empty string for a code it has no words for. The order of the tests matters: a tiny
// file that is no JPEG can also run out of input, so JERR_NO_SOI is tested before koniecPliku, or
// it would be called cut off.
QString PowodBledu(const BledyJpeg& b)
{
    if (b.kod == JERR_INPUT_EMPTY)
        return QStringLiteral("plik jest pusty");
    if (b.kod == JERR_NO_SOI)
        return QStringLiteral("to nie jest plik JPEG");
    // Past the end the source hands out an end-of-image marker, so a cut-off header fails with
    // whatever that marker breaks.
    if (b.koniecPliku || b.kod == JERR_INPUT_EOF)
        return QStringLiteral("plik jest ucięty: urywa się w nagłówku");
    switch (b.kod) {
    case JERR_NO_IMAGE: return QStringLiteral("plik nie zawiera obrazu");
    // Here parametr is the precision found in the file: 12 gives "JPEG 12-bitowy".
    case JERR_BAD_PRECISION: return QStringLiteral("JPEG %1-bitowy nie jest obsługiwany, tylko 8-bitowy").arg(b.parametr);
    case JERR_SOF_UNSUPPORTED: return RodzajNieobslugiwany(b.parametr);
    // Here parametr is the longest side libjpeg accepts, not the side of this picture.
    case JERR_IMAGE_TOO_BIG: return QStringLiteral("bok obrazu przekracza %1 pikseli").arg(b.parametr);
    case JERR_WIDTH_OVERFLOW: return QStringLiteral("obraz jest za szeroki");
    case JERR_EMPTY_IMAGE: return QStringLiteral("nagłówek opisuje pusty obraz (bok albo liczba składowych równa 0)");
    case JERR_BAD_LENGTH: return QStringLiteral("uszkodzony nagłówek: błędna długość segmentu");
    case JERR_SOI_DUPLICATE:
    case JERR_SOF_DUPLICATE:
    case JERR_SOS_NO_SOF:
    case JERR_SOF_NO_SOS: return QStringLiteral("uszkodzony nagłówek: znaczniki w złej kolejności");
    case JERR_NO_HUFF_TABLE:
    case JERR_NO_QUANT_TABLE:
    case JERR_NO_ARITH_TABLE: return QStringLiteral("uszkodzony nagłówek: brak tablicy potrzebnej do dekodowania");
    case JERR_BAD_HUFF_TABLE:
    case JERR_DHT_INDEX:
    case JERR_DQT_INDEX:
    case JERR_DAC_INDEX:
    case JERR_DAC_VALUE: return QStringLiteral("uszkodzony nagłówek: błędna tablica kodowania");
    case JERR_BAD_COMPONENT_ID:
    case JERR_BAD_PROGRESSION: return QStringLiteral("uszkodzony nagłówek skanu");
    case JERR_BAD_SAMPLING:
    case JERR_BAD_MCU_SIZE: return QStringLiteral("nieobsługiwane próbkowanie składowych koloru");
    case JERR_COMPONENT_COUNT: return QStringLiteral("za dużo składowych koloru");
    case JERR_BAD_J_COLORSPACE:
    case JERR_CONVERSION_NOTIMPL: return QStringLiteral("nieobsługiwana przestrzeń barw");
    case JERR_UNKNOWN_MARKER: return QStringLiteral("nieznany znacznik w pliku");
    case JERR_OUT_OF_MEMORY:
    case JERR_NO_BACKING_STORE: return QStringLiteral("za mało pamięci");
    case JERR_FILE_READ: return QStringLiteral("błąd odczytu pliku");
    default: return {};
    }
}

} // namespace

jpeg_error_mgr* PodlaczBledy(BledyJpeg& bledy)
{
    // jpeg_std_error fills in all the default handlers, so the two replacements must come after
    // it. It leaves the fields outside mgr alone, and bledy must outlive the libjpeg object that
    // points to it.
    jpeg_error_mgr* mgr = jpeg_std_error(&bledy.mgr);
    mgr->error_exit = ZakonczBledemJpeg;
    mgr->emit_message = ZapiszOstrzezenieJpeg;
    return mgr;
}

// kod is left as it was, 0 in a fresh BledyJpeg, so whoever catches the jump must look at
// zaDuzoSkanow before asking KomunikatBleduJpeg for a text. The flag is set first because nothing
// after longjmp runs.
void PrzerwijZaDuzoSkanow(j_common_ptr info)
{
    auto* bledy = reinterpret_cast<BledyJpeg*>(info->err);
    bledy->zaDuzoSkanow = true;
    std::longjmp(bledy->skok, 1);
}

// Works as PrzerwijZaDuzoSkanow does, with a flag of its own so that the two limits can be told
// apart after the jump.
void PrzerwijZaDuzoPracy(j_common_ptr info)
{
    auto* bledy = reinterpret_cast<BledyJpeg*>(info->err);
    bledy->zaDuzoPracy = true;
    std::longjmp(bledy->skok, 1);
}

QString KomunikatBleduJpeg(const BledyJpeg& bledy)
{
    const QString komunikat = QStringLiteral("JPEG error #%1").arg(bledy.kod);
    const QString powod = PowodBledu(bledy);
    return powod.isEmpty() ? komunikat : komunikat + QStringLiteral(": ") + powod;
}

QString PowodUszkodzeniaJpeg(const BledyJpeg& bledy, bool brakDanych)
{
    // koniecPliku alone is not damage: a file that lacks just its end marker, with all image data
    // read, gives an empty reason.
    if (bledy.uszkodzenie == 0 && !brakDanych)
        return {};
    // Tested before the codes because running out of input sets off other warnings, such as
    // JWRN_HIT_MARKER on the end marker supplied by the source; the cut is the cause to name.
    if (bledy.koniecPliku)
        return QStringLiteral("plik jest ucięty: brakuje dalszej części obrazu");
    switch (bledy.uszkodzenie) {
    case JWRN_HIT_MARKER: return QStringLiteral("dane obrazu urywają się przedwcześnie");
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE: return QStringLiteral("uszkodzone dane obrazu: błędny kod");
    case JWRN_MUST_RESYNC: return QStringLiteral("uszkodzone dane obrazu: zgubiony znacznik restartu");
    case JWRN_EXTRANEOUS_DATA: return QStringLiteral("uszkodzone dane obrazu: nadmiarowe bajty przed znacznikiem restartu");
    case JWRN_BOGUS_PROGRESSION: return QStringLiteral("niespójne skany progresywne: część danych obrazu nie pasuje do reszty");
    // Also reached with uszkodzenie 0, when brakDanych is true but the input did not end early.
    default: return QStringLiteral("brakuje części danych obrazu");
    }
}

} // namespace kadrel
