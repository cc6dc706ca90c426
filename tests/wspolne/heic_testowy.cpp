// SPDX-License-Identifier: MIT
#include "wspolne/heic_testowy.h"

#include "core/imaging/heif_dekoder.h"

#include <QFile>

#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

void Sprawdz(const heif_error& blad)
{
    if (blad.code != heif_error_Ok)
        throw std::runtime_error(blad.message);
}

heif_error Dopisz(heif_context*, const void* dane, size_t rozmiar, void* cel)
{
    static_cast<QByteArray*>(cel)->append(static_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

std::unique_ptr<heif_image, decltype(&heif_image_release)> Obraz(const ObrazRgb& obraz)
{
    heif_image* wynik = nullptr;
    Sprawdz(heif_image_create(obraz.szerokosc, obraz.wysokosc, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &wynik));
    std::unique_ptr<heif_image, decltype(&heif_image_release)> trzymany(wynik, heif_image_release);
    Sprawdz(heif_image_add_plane(wynik, heif_channel_interleaved, obraz.szerokosc, obraz.wysokosc, 8));
    int krok = 0;
    std::uint8_t* piksele = heif_image_get_plane(wynik, heif_channel_interleaved, &krok);
    for (int y = 0; y < obraz.wysokosc; ++y)
        std::memcpy(piksele + static_cast<std::ptrdiff_t>(krok) * y,
                    obraz.piksele.data() + static_cast<std::size_t>(y) * obraz.szerokosc * 3,
                    static_cast<std::size_t>(obraz.szerokosc) * 3);
    return trzymany;
}

} // namespace

QByteArray KodujHeic(const ObrazRgb& obraz, const OpcjeHeic& opcje)
{
    PrzygotujLibheif();
    std::unique_ptr<heif_context, decltype(&heif_context_free)> kontekst(heif_context_alloc(), heif_context_free);
    heif_encoder* koder = nullptr;
    Sprawdz(heif_context_get_encoder_for_format(kontekst.get(), heif_compression_HEVC, &koder));
    std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> trzymanyKoder(koder, heif_encoder_release);
    auto obrazHeif = Obraz(obraz);
    std::unique_ptr<heif_encoding_options, decltype(&heif_encoding_options_free)> ustawienia(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    std::unique_ptr<heif_color_profile_nclx, decltype(&heif_nclx_color_profile_free)> nclx(
        heif_nclx_color_profile_alloc(), heif_nclx_color_profile_free);
    if (opcje.bezstratny) {
        Sprawdz(heif_encoder_set_lossless(koder, 1));
        Sprawdz(heif_encoder_set_parameter(koder, "chroma", "444"));
        nclx->matrix_coefficients = heif_matrix_coefficients_RGB_GBR;
    } else {
        Sprawdz(heif_encoder_set_lossy_quality(koder, opcje.jakosc));
        nclx->matrix_coefficients = heif_matrix_coefficients_ITU_R_BT_601_6;
    }
    nclx->full_range_flag = 1;
    nclx->color_primaries = heif_color_primaries_unspecified;
    nclx->transfer_characteristics = heif_transfer_characteristic_unspecified;
    if (opcje.barwyPodstawowe != 0) {
        Sprawdz(heif_nclx_color_profile_set_color_primaries(nclx.get(), static_cast<uint16_t>(opcje.barwyPodstawowe)));
        Sprawdz(heif_nclx_color_profile_set_transfer_characteristics(nclx.get(), static_cast<uint16_t>(opcje.przejscie)));
        Sprawdz(heif_image_set_nclx_color_profile(obrazHeif.get(), nclx.get()));
    }
    if (!opcje.profilIcc.isEmpty())
        Sprawdz(heif_image_set_raw_color_profile(obrazHeif.get(), "prof", opcje.profilIcc.constData(),
                                                 static_cast<size_t>(opcje.profilIcc.size())));
    ustawienia->output_nclx_profile = nclx.get();
    ustawienia->macOS_compatibility_workaround_no_nclx_profile = opcje.barwyPodstawowe == 0 ? 1 : 0;
    ustawienia->image_orientation = static_cast<heif_orientation>(opcje.orientacja);
    heif_image_handle* uchwyt = nullptr;
    Sprawdz(heif_context_encode_image(kontekst.get(), obrazHeif.get(), koder, ustawienia.get(), &uchwyt));
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> trzymanyUchwyt(uchwyt, heif_image_handle_release);
    if (!opcje.exif.isEmpty())
        Sprawdz(heif_context_add_exif_metadata(kontekst.get(), uchwyt, opcje.exif.constData(), static_cast<int>(opcje.exif.size())));
    if (!opcje.xmp.isEmpty())
        Sprawdz(heif_context_add_XMP_metadata(kontekst.get(), uchwyt, opcje.xmp.constData(), static_cast<int>(opcje.xmp.size())));
    QByteArray bajty;
    heif_writer pisarz{1, Dopisz};
    Sprawdz(heif_context_write(kontekst.get(), &pisarz, &bajty));
    return bajty;
}

void ZapiszHeic(const QString& sciezka, const ObrazRgb& obraz, const OpcjeHeic& opcje)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(KodujHeic(obraz, opcje)) < 0)
        throw std::runtime_error("cannot write the test HEIC file");
}

ObrazRgb DekodujHeicBezObrotu(const QByteArray& heic)
{
    PrzygotujLibheif();
    std::unique_ptr<heif_context, decltype(&heif_context_free)> kontekst(heif_context_alloc(), heif_context_free);
    Sprawdz(heif_context_read_from_memory_without_copy(kontekst.get(), heic.constData(), static_cast<size_t>(heic.size()), nullptr));
    heif_image_handle* uchwyt = nullptr;
    Sprawdz(heif_context_get_primary_image_handle(kontekst.get(), &uchwyt));
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> trzymanyUchwyt(uchwyt, heif_image_handle_release);
    std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)> opcje(heif_decoding_options_alloc(),
                                                                                       heif_decoding_options_free);
    opcje->ignore_transformations = 1;
    heif_image* obraz = nullptr;
    Sprawdz(heif_decode_image(uchwyt, &obraz, heif_colorspace_RGB, heif_chroma_interleaved_RGB, opcje.get()));
    std::unique_ptr<heif_image, decltype(&heif_image_release)> trzymany(obraz, heif_image_release);
    ObrazRgb wynik{heif_image_get_width(obraz, heif_channel_interleaved), heif_image_get_height(obraz, heif_channel_interleaved), {}};
    int krok = 0;
    const std::uint8_t* piksele = heif_image_get_plane_readonly(obraz, heif_channel_interleaved, &krok);
    wynik.piksele.resize(static_cast<std::size_t>(wynik.szerokosc) * wynik.wysokosc * 3);
    for (int y = 0; y < wynik.wysokosc; ++y)
        std::memcpy(wynik.piksele.data() + static_cast<std::size_t>(y) * wynik.szerokosc * 3,
                    piksele + static_cast<std::ptrdiff_t>(krok) * y, static_cast<std::size_t>(wynik.szerokosc) * 3);
    return wynik;
}
