// SPDX-License-Identifier: MIT
// Encodes a test picture as HEIC with libheif's x265 encoder, in a process of its own: libx265
// keeps an allocation to the end of any process that encodes, and the tests' processes, run
// under LeakSanitizer, must show only leaks of their own. Reads the picture and its options as
// a QDataStream on standard input, writes the file's bytes to standard output.
#include <QByteArray>
#include <QDataStream>
#include <QFile>

#include <libheif/heif.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// Turns a libheif error into an exception, which main prints before returning 1.
void Sprawdz(const heif_error& blad)
{
    if (blad.code != heif_error_Ok)
        throw std::runtime_error(blad.message);
}

// libheif calls this with the finished file's bytes; cel is the QByteArray that Koduj passed to
// heif_context_write. Appending keeps the result right however many pieces come.
heif_error Dopisz(heif_context*, const void* dane, size_t rozmiar, void* cel)
{
    static_cast<QByteArray*>(cel)->append(static_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// The picture and options as main reads them from the stream. piksele holds three bytes a pixel,
// row after row without padding, and alfa one byte a pixel. przejscie counts only when
// barwyPodstawowe is not 0.
struct Zadanie {
    qint32 szerokosc = 0, wysokosc = 0;
    QByteArray piksele;
    bool bezstratny = true;
    qint32 jakosc = 90, orientacja = 1, barwyPodstawowe = 0, przejscie = 0;
    QByteArray profilIcc, exif, xmp;
    QByteArray alfa; // empty: an opaque picture
};

// Each libheif object goes into a unique_ptr once its creation has been checked, so a later throw
// still releases it. All are gone when the function returns, before main calls heif_deinit.
QByteArray Koduj(const Zadanie& z)
{
    std::unique_ptr<heif_context, decltype(&heif_context_free)> kontekst(heif_context_alloc(), heif_context_free);
    heif_encoder* koder = nullptr;
    Sprawdz(heif_context_get_encoder_for_format(kontekst.get(), heif_compression_HEVC, &koder));
    std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> trzymanyKoder(koder, heif_encoder_release);
    heif_image* obraz = nullptr;
    const bool alfa = !z.alfa.isEmpty();
    Sprawdz(heif_image_create(z.szerokosc, z.wysokosc, heif_colorspace_RGB,
                              alfa ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &obraz));
    std::unique_ptr<heif_image, decltype(&heif_image_release)> trzymanyObraz(obraz, heif_image_release);
    Sprawdz(heif_image_add_plane(obraz, heif_channel_interleaved, z.szerokosc, z.wysokosc, 8));
    // krok is the length of a row in bytes as libheif laid it out; it can be more than the pixels
    // need, so rows are found by it and not by the width.
    int krok = 0;
    std::uint8_t* piksele = heif_image_get_plane(obraz, heif_channel_interleaved, &krok);
    for (int y = 0; y < z.wysokosc; ++y) {
        for (int x = 0; x < z.szerokosc; ++x) {
            // Colour and opacity come from separate arrays. In a picture 10 wide, the pixel x = 2,
            // y = 1 is number 12: its colour starts at byte 36 of piksele, its opacity is byte 12
            // of alfa, and it goes to krok + 8 with alpha or krok + 6 without.
            std::uint8_t* cel = piksele + static_cast<std::ptrdiff_t>(krok) * y + x * (alfa ? 4 : 3);
            const qsizetype zrodlo = (static_cast<qsizetype>(y) * z.szerokosc + x) * 3;
            for (int k = 0; k < 3; ++k)
                cel[k] = static_cast<std::uint8_t>(z.piksele[zrodlo + k]);
            if (alfa)
                cel[3] = static_cast<std::uint8_t>(z.alfa[static_cast<qsizetype>(y) * z.szerokosc + x]);
        }
    }
    std::unique_ptr<heif_encoding_options, decltype(&heif_encoding_options_free)> ustawienia(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    std::unique_ptr<heif_color_profile_nclx, decltype(&heif_nclx_color_profile_free)> nclx(
        heif_nclx_color_profile_alloc(), heif_nclx_color_profile_free);
    // A lossless encoder is not enough by itself: 4:4:4 keeps every pixel's colour, and the GBR
    // matrix stores the components as they are, without the rounding of a conversion to YCbCr.
    if (z.bezstratny) {
        Sprawdz(heif_encoder_set_lossless(koder, 1));
        Sprawdz(heif_encoder_set_parameter(koder, "chroma", "444"));
        nclx->matrix_coefficients = heif_matrix_coefficients_RGB_GBR;
    } else {
        Sprawdz(heif_encoder_set_lossy_quality(koder, z.jakosc));
        nclx->matrix_coefficients = heif_matrix_coefficients_ITU_R_BT_601_6;
    }
    nclx->full_range_flag = 1;
    nclx->color_primaries = heif_color_primaries_unspecified;
    nclx->transfer_characteristics = heif_transfer_characteristic_unspecified;
    // Only given primaries attach the profile to the image. The matrix and the full range chosen
    // above stay in it.
    if (z.barwyPodstawowe != 0) {
        Sprawdz(heif_nclx_color_profile_set_color_primaries(nclx.get(), static_cast<uint16_t>(z.barwyPodstawowe)));
        Sprawdz(heif_nclx_color_profile_set_transfer_characteristics(nclx.get(), static_cast<uint16_t>(z.przejscie)));
        Sprawdz(heif_image_set_nclx_color_profile(obraz, nclx.get()));
    }
    if (!z.profilIcc.isEmpty())
        Sprawdz(heif_image_set_raw_color_profile(obraz, "prof", z.profilIcc.constData(), static_cast<size_t>(z.profilIcc.size())));
    // The options only point to nclx, which must therefore live until the image is encoded.
    ustawienia->output_nclx_profile = nclx.get();
    // With no primaries given, libheif is asked to leave the nclx profile out of the file.
    ustawienia->macOS_compatibility_workaround_no_nclx_profile = z.barwyPodstawowe == 0 ? 1 : 0;
    // libheif numbers the orientations 1 to 8 as EXIF does, and 1 leaves the picture as it is.
    ustawienia->image_orientation = static_cast<heif_orientation>(z.orientacja);
    heif_image_handle* uchwyt = nullptr;
    Sprawdz(heif_context_encode_image(kontekst.get(), obraz, koder, ustawienia.get(), &uchwyt));
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> trzymanyUchwyt(uchwyt, heif_image_handle_release);
    // Metadata is attached to an encoded image, so it needs the handle and comes after the
    // encoding, but before the file is written.
    if (!z.exif.isEmpty())
        Sprawdz(heif_context_add_exif_metadata(kontekst.get(), uchwyt, z.exif.constData(), static_cast<int>(z.exif.size())));
    if (!z.xmp.isEmpty())
        Sprawdz(heif_context_add_XMP_metadata(kontekst.get(), uchwyt, z.xmp.constData(), static_cast<int>(z.xmp.size())));
    QByteArray bajty;
    // The 1 is the version of the writer structure; the last argument of heif_context_write
    // reaches Dopisz as cel.
    heif_writer pisarz{1, Dopisz};
    Sprawdz(heif_context_write(kontekst.get(), &pisarz, &bajty));
    return bajty;
}

} // namespace

// Standard output carries the file's bytes alone; messages go to standard error, and the exit code
// is 0 or 1.
int main()
{
    QFile wejscie;
    QFile wyjscie;
    if (!wejscie.open(stdin, QIODevice::ReadOnly) || !wyjscie.open(stdout, QIODevice::WriteOnly))
        return 1;
    // Whole first: a pipe hands a large picture over in pieces, which the stream would take for
    // its end.
    const QByteArray dane = wejscie.readAll();
    QDataStream strumien(dane);
    Zadanie z;
    // The order and the types must match the sender's exactly, as the stream carries no field
    // names.
    strumien >> z.szerokosc >> z.wysokosc >> z.piksele >> z.bezstratny >> z.jakosc >> z.orientacja >> z.barwyPodstawowe
        >> z.przejscie >> z.profilIcc >> z.exif >> z.xmp >> z.alfa;
    // Koduj indexes the arrays by width and height without checks of its own, so the sizes must
    // agree here: 4 x 2 pixels need 24 bytes of colour and either no alpha or 8 bytes. The product
    // is taken in qsizetype, wider than the 32-bit sides on a 64-bit system.
    const qsizetype pikseli = static_cast<qsizetype>(z.szerokosc) * z.wysokosc;
    if (strumien.status() != QDataStream::Ok || z.piksele.size() != pikseli * 3 || (!z.alfa.isEmpty() && z.alfa.size() != pikseli))
        return 1;
    heif_init(nullptr);
    try {
        const QByteArray bajty = Koduj(z);
        heif_deinit();
        // A write that took fewer bytes counts as a failure, so a cut file is not reported as a
        // good one.
        return wyjscie.write(bajty) == bajty.size() ? 0 : 1;
    } catch (const std::exception& blad) {
        std::fprintf(stderr, "%s\n", blad.what());
        heif_deinit();
        return 1;
    }
}
