// SPDX-License-Identifier: MIT
#include "core/imaging/bledy_jpeg.h"

namespace {

extern "C" void ZakonczBledemJpeg(j_common_ptr info)
{
    // The cast from err back to BledyJpeg holds because mgr is the first member; keep it there.
    auto* bledy = reinterpret_cast<BledyJpeg*>(info->err);
    bledy->kod = bledy->mgr.msg_code;
    // libjpeg does not expect error_exit to return, so control must leave by the jump.
    std::longjmp(bledy->skok, 1);
}

extern "C" void PominKomunikatJpeg(j_common_ptr, int) {}

} // namespace

jpeg_error_mgr* PodlaczBledy(BledyJpeg& bledy)
{
    // jpeg_std_error fills in the whole table of handlers, so the two replacements must come after
    // it.
    jpeg_error_mgr* mgr = jpeg_std_error(&bledy.mgr);
    mgr->error_exit = ZakonczBledemJpeg;
    mgr->emit_message = PominKomunikatJpeg;
    return mgr;
}

void PrzerwijZaDuzoSkanow(j_common_ptr info)
{
    auto* bledy = reinterpret_cast<BledyJpeg*>(info->err);
    bledy->zaDuzoSkanow = true;
    std::longjmp(bledy->skok, 1);
}

void PrzerwijZaDuzoPracy(j_common_ptr info)
{
    auto* bledy = reinterpret_cast<BledyJpeg*>(info->err);
    bledy->zaDuzoPracy = true;
    std::longjmp(bledy->skok, 1);
}
