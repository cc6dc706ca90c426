// SPDX-License-Identifier: MIT
#include "core/obrazy/jpeg_koder.h"

#include "core/platforma/blad.h"

#include "core/obrazy/bledy_jpeg.h"

#include <cstdlib>

namespace kadrel {

namespace {

// Encodes an RGB raster as a JPEG in memory through libjpeg. A libjpeg error jumps to the latest
// setjmp, so each helper sets its own and turns the jump into false. KodujJpeg owns the compressor
// and error record that both use, and throws only after destroying the compressor.
bool Utworz(jpeg_compress_struct* info, BledyJpeg* bledy)
{
    if (setjmp(bledy->skok))
        return false;
    jpeg_create_compress(info);
    return true;
}

// Holds no C++ object with a destructor across the jump; the buffer is released by the caller.
bool Koduj(jpeg_compress_struct* info, BledyJpeg* bledy, const ObrazRgb* obraz, int jakosc, Chrominancja chrominancja,
           const QByteArray* profil, unsigned char** bufor, unsigned long* rozmiar)
{
    if (setjmp(bledy->skok))
        return false;
    jpeg_mem_dest(info, bufor, rozmiar);
    info->image_width = static_cast<JDIMENSION>(obraz->szerokosc);
    info->image_height = static_cast<JDIMENSION>(obraz->wysokosc);
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // Picks the defaults from in_color_space, so that is set first; the quality and sampling
    // changes must follow.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, jakosc, TRUE);
    // By default brightness is sampled 2 × 2 against 1 × 1 for colour; 1 × 1 for all leaves colour
    // at full resolution.
    if (chrominancja == Chrominancja::Pelna444) {
        info->comp_info[0].h_samp_factor = 1;
        info->comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(info, TRUE);
    // Markers go after jpeg_start_compress and before the first row.
    if (!profil->isEmpty())
        jpeg_write_icc_profile(info, reinterpret_cast<const JOCTET*>(profil->constData()),
                               static_cast<unsigned int>(profil->size()));
    // At width 100 a row takes 300 bytes, so row 2 starts at byte 600.
    const std::size_t krok = static_cast<std::size_t>(obraz->szerokosc) * 3;
    while (info->next_scanline < info->image_height) {
        JSAMPROW wiersz[1] = {const_cast<JSAMPLE*>(obraz->piksele.data() + info->next_scanline * krok)};
        jpeg_write_scanlines(info, wiersz, 1);
    }
    // Only this stores the final size in rozmiar.
    jpeg_finish_compress(info);
    return true;
}

} // namespace

QByteArray KodujJpeg(const ObrazRgb& obraz, int jakosc, Chrominancja chrominancja, const QByteArray& profilIcc)
{
    if (obraz.Pusty())
        return {};
    jpeg_compress_struct info{};
    BledyJpeg bledy{};
    info.err = PodlaczBledy(bledy);

    unsigned char* bufor = nullptr;
    unsigned long rozmiar = 0;
    const bool udane =
        Utworz(&info, &bledy) && Koduj(&info, &bledy, &obraz, jakosc, chrominancja, &profilIcc, &bufor, &rozmiar);
    QByteArray wynik;
    if (udane)
        wynik = QByteArray(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(rozmiar));
    // The zeroed info lets this run even if creation failed.
    jpeg_destroy_compress(&info);
    std::free(bufor);
    if (!udane)
        throw Blad(KomunikatBleduJpeg(bledy));
    return wynik;
}

} // namespace kadrel
