// SPDX-License-Identifier: MIT
#include "core/filmy/obraz_klatki.h"

#include "core/platforma/blad.h"

#include <cstring>

namespace kadrel {

// Both the still and the transcoder take their matrix from here, so they read a frame's colours
// alike.
int PrzestrzenBarw(const AVFrame& ramka)
{
    switch (ramka.colorspace) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_FCC: return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M: return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return SWS_CS_BT2020;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M: return SWS_CS_ITU601;
    // Any other stated matrix lands here too and is judged by stored height: 1280x720 gets BT.709,
    // 720x576 gets BT.601.
    default: return ramka.height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    }
}

ObrazRgb ObrazZKlatki(const AVFrame& ramka, const QString& nazwa)
{
    const auto format = static_cast<AVPixelFormat>(ramka.format);
    // Source and target sizes are equal, so only the pixel format and colours change. The flags
    // ask for exact rounding and for chroma interpolated at full width, which keeps coloured edges
    // from turning blocky.
    Skaler skaler(sws_getContext(ramka.width, ramka.height, format, ramka.width, ramka.height, AV_PIX_FMT_RGB24,
                                 SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    if (!skaler)
        throw Blad(QStringLiteral("Nie można przeliczyć barw klatki filmu „%1”.").arg(nazwa));
    // The YUVJ formats mean full range by themselves, even when the frame's range field doesn't
    // say so.
    const bool pelnyZakres = ramka.color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P ||
                             format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
    // The output is full-range RGB. Brightness 0 and 1 << 16, which is 1.0 in 16.16, leave
    // brightness, contrast and saturation unchanged.
    sws_setColorspaceDetails(skaler.get(), sws_getCoefficients(PrzestrzenBarw(ramka)), pelnyZakres ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    Ramka rgb = NowaRamka();
    rgb->format = AV_PIX_FMT_RGB24;
    rgb->width = ramka.width;
    rgb->height = ramka.height;
    if (av_frame_get_buffer(rgb.get(), 0) < 0)
        throw Blad(QStringLiteral("Brak pamięci na klatkę filmu."));
    sws_scale(skaler.get(), ramka.data, ramka.linesize, 0, ramka.height, rgb->data, rgb->linesize);
    ObrazRgb obraz{.szerokosc = ramka.width, .wysokosc = ramka.height, .piksele = {}};
    const std::size_t wiersz = static_cast<std::size_t>(ramka.width) * 3;
    obraz.piksele.resize(wiersz * static_cast<std::size_t>(ramka.height));
    // Rows are copied singly because the frame's lines may be padded: a row of 101 pixels is 303
    // bytes, but linesize can be larger.
    for (int y = 0; y < ramka.height; ++y)
        std::memcpy(&obraz.piksele[wiersz * static_cast<std::size_t>(y)], rgb->data[0] + static_cast<std::ptrdiff_t>(y) * rgb->linesize[0], wiersz);
    return obraz;
}

bool Czarny(const ObrazRgb& obraz)
{
    constexpr int kProg = 24;
    // A grid of roughly 64 by 64 samples bounds the work. A 1920x1080 picture has steps of 30 and
    // 16, giving 64 · 67 = 4288 samples; a side under 128 pixels is read in full.
    const int krokX = std::max(1, obraz.szerokosc / 64);
    const int krokY = std::max(1, obraz.wysokosc / 64);
    int wszystkie = 0;
    int jasne = 0;
    for (int y = krokY / 2; y < obraz.wysokosc; y += krokY) {
        for (int x = krokX / 2; x < obraz.szerokosc; x += krokX) {
            const std::uint8_t* piksel = &obraz.piksele[(static_cast<std::size_t>(y) * obraz.szerokosc + x) * 3];
            ++wszystkie;
            // The strongest channel decides, so a pure blue light counts as bright although its
            // luma is low.
            if (std::max({piksel[0], piksel[1], piksel[2]}) > kProg)
                ++jasne;
        }
    }
    // Black means under one percent bright: of 4288 samples 42 still pass as black, 43 don't. A
    // picture without samples gives 0 < 0 and isn't black.
    return jasne * 100 < wszystkie;
}

} // namespace kadrel
