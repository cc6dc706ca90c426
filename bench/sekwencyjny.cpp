// The algorithm as first written, as the baseline of the bench: one photo at a time, each box
// from a decode of its own into a full-size raster, stretched with nearest-pixel sampling.
// kadrel-bench-sekwencyjny MINIATURA OBRAZ KATALOG_WYJSCIA PLIK...   (boxes as 100x75)
// Its images are the reference that kadrel-cli's must match byte for byte.

#include "core/imaging/jpeg_koder.h"
#include "core/imaging/obraz_rgb.h"
#include "core/imaging/orientacja.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

ObrazRgb DekodujCaly(const QByteArray& dane)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr bledy{};
    info.err = jpeg_std_error(&bledy);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(dane.constData()), static_cast<unsigned long>(dane.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    ObrazRgb obraz{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
    obraz.piksele.resize(static_cast<std::size_t>(obraz.szerokosc) * static_cast<std::size_t>(obraz.wysokosc) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW w = obraz.piksele.data() + static_cast<std::size_t>(info.output_scanline) * obraz.szerokosc * 3;
        jpeg_read_scanlines(&info, &w, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return obraz;
}

ObrazRgb Obroc(const ObrazRgb& z, int orientacja)
{
    if (orientacja <= 1)
        return z;
    const bool zamiana = orientacja >= 5;
    const int w = z.szerokosc, h = z.wysokosc;
    ObrazRgb wynik{zamiana ? h : w, zamiana ? w : h, std::vector<std::uint8_t>(z.piksele.size())};
    for (int uy = 0; uy < wynik.wysokosc; ++uy) {
        for (int ux = 0; ux < wynik.szerokosc; ++ux) {
            int sx = ux, sy = uy;
            switch (orientacja) {
            case 2: sx = w - 1 - ux; break;
            case 3: sx = w - 1 - ux; sy = h - 1 - uy; break;
            case 4: sy = h - 1 - uy; break;
            case 5: sx = uy; sy = ux; break;
            case 6: sx = uy; sy = h - 1 - ux; break;
            case 7: sx = w - 1 - uy; sy = h - 1 - ux; break;
            case 8: sx = w - 1 - uy; sy = ux; break;
            default: break;
            }
            const std::uint8_t* p = z.piksele.data() + (static_cast<std::size_t>(sy) * w + sx) * 3;
            std::copy_n(p, 3, wynik.piksele.data() + (static_cast<std::size_t>(uy) * wynik.szerokosc + ux) * 3);
        }
    }
    return wynik;
}

ObrazRgb Rozciagnij(const ObrazRgb& a, int szerokosc, int wysokosc)
{
    ObrazRgb b{szerokosc, wysokosc, std::vector<std::uint8_t>(static_cast<std::size_t>(szerokosc) * wysokosc * 3)};
    for (int y = 0; y < wysokosc; ++y) {
        const auto sy = static_cast<int>((2LL * y + 1) * a.wysokosc / (2LL * wysokosc));
        for (int x = 0; x < szerokosc; ++x) {
            const auto sx = static_cast<int>((2LL * x + 1) * a.szerokosc / (2LL * szerokosc));
            std::copy_n(a.piksele.data() + (static_cast<std::size_t>(sy) * a.szerokosc + sx) * 3, 3,
                        b.piksele.data() + (static_cast<std::size_t>(y) * szerokosc + x) * 3);
        }
    }
    return b;
}

void SkalujObrazPierwotnie(int szerokosc, int wysokosc, const QString& zrodlo, const QString& cel)
{
    QFile wejscie(zrodlo);
    if (!wejscie.open(QIODevice::ReadOnly))
        return;
    const QByteArray dane = wejscie.readAll();
    const ObrazRgb a = Obroc(DekodujCaly(dane), OdczytajOrientacje(dane));
    const bool poziomy = a.szerokosc > a.wysokosc;
    const ObrazRgb b = Rozciagnij(a, poziomy ? szerokosc : wysokosc, poziomy ? wysokosc : szerokosc);
    QFile wyjscie(cel);
    if (wyjscie.open(QIODevice::WriteOnly))
        wyjscie.write(KodujJpeg(b));
}

bool Pudelko(const char* tekst, int& szerokosc, int& wysokosc)
{
    return std::sscanf(tekst, "%dx%d", &szerokosc, &wysokosc) == 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int mw = 0, mh = 0, ow = 0, oh = 0;
    if (argc < 5 || !Pudelko(argv[1], mw, mh) || !Pudelko(argv[2], ow, oh)) {
        std::fputs("kadrel-bench-sekwencyjny 100x75 520x390 KATALOG_WYJSCIA PLIK...\n", stderr);
        return 2;
    }
    const QString wyjscie = QString::fromLocal8Bit(argv[3]) + u'/';
    for (int i = 4; i < argc; ++i) {
        const QString zrodlo = QString::fromLocal8Bit(argv[i]);
        const QString nazwa = QFileInfo(zrodlo).fileName().toLower();
        SkalujObrazPierwotnie(mw, mh, zrodlo, wyjscie + QStringLiteral("maly_") + nazwa);
        SkalujObrazPierwotnie(ow, oh, zrodlo, wyjscie + QStringLiteral("duzy_") + nazwa);
    }
    return 0;
}
