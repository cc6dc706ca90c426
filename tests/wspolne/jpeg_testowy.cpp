// SPDX-License-Identifier: MIT
#include "wspolne/jpeg_testowy.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <jpeglib.h>

namespace kadrel {

namespace {

// A minimal little-endian TIFF block with one IFD entry: Orientation (0x0112), SHORT, 1 value.
QByteArray BlokExif(int orientacja)
{
    // The lengths are given because the literals contain zero bytes, at which a plain append would
    // stop. The block comes to 32 bytes: 6 of identifier, 8 of TIFF header, 2 of entry count, 12
    // of entry and 4 of closing offset.
    QByteArray blok("Exif\0\0", 6);
    blok.append("II*\0", 4);
    // The directory's offset counts from "II", not from the start of the block: 8 is the length of
    // the TIFF header itself.
    blok.append("\x08\0\0\0", 4);
    blok.append("\x01\0", 2);
    blok.append("\x12\x01\x03\0\x01\0\0\0", 8);
    // The low byte goes first, so 6 is stored as 06 00. The two zero bytes after it fill the
    // entry's four-byte value field, and the last four say that no other directory follows.
    blok.append(static_cast<char>(orientacja & 0xFF)).append(static_cast<char>(orientacja >> 8));
    blok.append("\0\0", 2);
    blok.append("\0\0\0\0", 4);
    return blok;
}

// Encodes the rows that wiersz hands out one at a time, so a large flat picture needs one row.
QByteArray KodujWiersze(int szerokosc, int wysokosc, const OpcjeJpeg& opcje,
                        const std::function<const std::uint8_t*(JDIMENSION)>& wiersz)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr bledy{};
    // The standard handler prints the message and ends the process on a fatal error, so the
    // libjpeg calls below have no results to check.
    info.err = jpeg_std_error(&bledy);
    jpeg_create_compress(&info);
    unsigned char* bufor = nullptr;
    unsigned long rozmiar = 0;
    // libjpeg allocates the output buffer and enlarges it as needed. It stays the caller's to
    // free, and destroying the compressor does not release it.
    jpeg_mem_dest(&info, &bufor, &rozmiar);
    info.image_width = static_cast<JDIMENSION>(szerokosc);
    info.image_height = static_cast<JDIMENSION>(wysokosc);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. They also overwrite the
    // quality, colour and sampling settings, so those come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, opcje.jakosc, TRUE);
    if (opcje.szary) {
        // The input rows stay RGB; libjpeg keeps only their luma and writes one component.
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    } else {
        // Only the luma factors change, the chroma ones staying at 1. Thus 2 and 2 give 4:2:0,
        // while 1 and 1 give 4:4:4.
        info.comp_info[0].h_samp_factor = opcje.probkowaniePoziomo;
        info.comp_info[0].v_samp_factor = opcje.probkowaniePionowo;
    }
    // The list of scans is made for the components chosen by now, so this has to follow the colour
    // settings.
    if (opcje.progresywny)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // An orientation of 0 leaves the block out. A marker can be written only between
    // jpeg_start_compress and the first row.
    if (opcje.orientacja > 0) {
        const QByteArray exif = BlokExif(opcje.orientacja);
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()),
                          static_cast<unsigned int>(exif.size()));
    }
    // jpeg_write_scanlines advances next_scanline. The row handed out has to stay valid only until
    // that call returns, so the source may reuse one buffer.
    while (info.next_scanline < info.image_height) {
        JSAMPROW w = const_cast<JSAMPLE*>(wiersz(info.next_scanline));
        jpeg_write_scanlines(&info, &w, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The address and size are final only after jpeg_finish_compress, so the copy is made here,
    // before the buffer is freed.
    QByteArray wynik(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(rozmiar));
    std::free(bufor);
    return wynik;
}

} // namespace

ObrazRgb WzorTestowy(int szerokosc, int wysokosc)
{
    ObrazRgb obraz{szerokosc, wysokosc, {}};
    obraz.piksele.resize(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc) * 3);
    for (int y = 0; y < wysokosc; ++y) {
        for (int x = 0; x < szerokosc; ++x) {
            std::uint8_t* p = obraz.piksele.data() + (static_cast<std::size_t>(y) * szerokosc + x) * 3;
            // Red grows from left to right and green from top to bottom, so a turned or mirrored
            // picture differs from the original. At width 64, column 0 gives 0 and column 63 gives
            // 255. The max keeps a side of one pixel from dividing by zero.
            p[0] = static_cast<std::uint8_t>((x * 255) / std::max(1, szerokosc - 1));
            p[1] = static_cast<std::uint8_t>((y * 255) / std::max(1, wysokosc - 1));
            // Squares of 4×4 pixels alternate between 20 and 220: at the top row x = 3 gives 20
            // and x = 4 gives 220.
            p[2] = static_cast<std::uint8_t>(((x / 4 + y / 4) % 2) * 200 + 20);
        }
    }
    return obraz;
}

ObrazRgb WzorPierscieni(int szerokosc, int wysokosc)
{
    ObrazRgb obraz{szerokosc, wysokosc, {}};
    obraz.piksele.resize(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc) * 3);
    // At the far corner the rings are a quarter of a cycle per pixel.
    const double przekatna2 = double(szerokosc) * szerokosc + double(wysokosc) * wysokosc;
    // The phase is k * r², which grows by about 2 * k * r for each pixel outwards. With r equal to
    // the diagonal that is 0.5π, a quarter of a full turn.
    const double k = 0.25 * 3.14159265358979 / std::sqrt(przekatna2);
    for (int y = 0; y < wysokosc; ++y) {
        for (int x = 0; x < szerokosc; ++x) {
            std::uint8_t* p = obraz.piksele.data() + (static_cast<std::size_t>(y) * szerokosc + x) * 3;
            // The cosine spans 30 to 210 and the tints below add less than 40, so the values fit a
            // byte without clamping.
            const double jasnosc = 120 + 90 * std::cos(k * (double(x) * x + double(y) * y));
            p[0] = static_cast<std::uint8_t>(jasnosc + 40.0 * x / std::max(1, szerokosc));
            p[1] = static_cast<std::uint8_t>(jasnosc);
            p[2] = static_cast<std::uint8_t>(jasnosc + 40.0 * y / std::max(1, wysokosc));
        }
    }
    return obraz;
}

ObrazRgb WzorFotograficzny(int szerokosc, int wysokosc)
{
    std::vector<double> wartosci(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc) * 3, 128.0);
    // The fixed seed makes the same picture on each run. The order of the calls to losowa matters
    // too: another draw in between would change all the later waves.
    unsigned ziarno = 12345;
    const auto losowa = [&] {
        ziarno = ziarno * 1103515245u + 12345u;
        // The low 8 bits are dropped because in a generator of this kind they repeat after short
        // periods.
        return double((ziarno >> 8) & 0xFFFF) / 65535.0;
    };
    std::vector<double> cosX(static_cast<std::size_t>(szerokosc)), sinX(cosX.size());
    for (int fala = 0; fala < 60; ++fala) {
        const double czestosc = 0.003 * std::pow(1.12, fala); // up to 0.3 cycles per pixel
        const double kat = losowa() * 2 * M_PI;
        const double faza = losowa() * 2 * M_PI;
        // Finer waves are weaker, as in photographs: the first one, at 0.003 cycles, gets 1.2 /
        // 0.27, about 4.4.
        const double amplituda = 1.2 / (czestosc * 40 + 0.15);
        double skladowe[3];
        // The channels share the wave's shape but each takes 0.6 to 1 of its strength, so they
        // stay alike without being equal.
        for (double& s : skladowe)
            s = amplituda * (0.6 + 0.4 * losowa());
        const double kx = 2 * M_PI * czestosc * std::cos(kat);
        const double ky = 2 * M_PI * czestosc * std::sin(kat);
        for (int x = 0; x < szerokosc; ++x) {
            cosX[static_cast<std::size_t>(x)] = std::cos(kx * x + faza);
            sinX[static_cast<std::size_t>(x)] = std::sin(kx * x + faza);
        }
        for (int y = 0; y < wysokosc; ++y) {
            const double cy = std::cos(ky * y);
            const double sy = std::sin(ky * y);
            double* wiersz = wartosci.data() + static_cast<std::size_t>(y) * szerokosc * 3;
            for (int x = 0; x < szerokosc; ++x) {
                // cos(a + b) = cos a cos b - sin a sin b, with a from the column tables and b from
                // the row. The trigonometric functions are thus called once per column and once
                // per row, not for each pixel.
                const double c = cosX[static_cast<std::size_t>(x)] * cy - sinX[static_cast<std::size_t>(x)] * sy;
                for (int k = 0; k < 3; ++k)
                    wiersz[x * 3 + k] += skladowe[k] * c;
            }
        }
    }
    ObrazRgb obraz{szerokosc, wysokosc, std::vector<std::uint8_t>(wartosci.size())};
    // The sum of waves around 128 may leave the byte range, so it is clamped before the cast.
    for (std::size_t i = 0; i < wartosci.size(); ++i)
        obraz.piksele[i] = static_cast<std::uint8_t>(std::clamp(wartosci[i], 0.0, 255.0));
    return obraz;
}

QByteArray KodujTestowy(const ObrazRgb& obraz, const OpcjeJpeg& opcje)
{
    // Rows lie one after another with no padding, so row y starts at y * krok, and the encoder
    // reads them straight from the picture.
    const std::size_t krok = static_cast<std::size_t>(obraz.szerokosc) * 3;
    return KodujWiersze(obraz.szerokosc, obraz.wysokosc, opcje,
                        [&](JDIMENSION y) { return obraz.piksele.data() + y * krok; });
}

void ZapiszTestowy(const QString& sciezka, const ObrazRgb& obraz, const OpcjeJpeg& opcje)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(KodujTestowy(obraz, opcje)) < 0)
        throw std::runtime_error("cannot write test JPEG");
}

void ZapiszTestowy(const QString& sciezka, int szerokosc, int wysokosc, const OpcjeJpeg& opcje)
{
    ZapiszTestowy(sciezka, WzorTestowy(szerokosc, wysokosc), opcje);
}

ObrazRgb DekodujCaly(const QByteArray& jpeg, int licznikSkali)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr bledy{};
    // A fatal error ends the process here too, but data that stop early only raise a warning:
    // libjpeg supplies an end marker and still returns a picture of full size.
    info.err = jpeg_std_error(&bledy);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header sets default output parameters, so the colour space and scale must be
    // chosen after it and before decoding starts. Grey files come out as three equal channels.
    info.out_color_space = JCS_RGB;
    // The scale is in eighths and the sides round up: with 4, a width of 101 gives 51. The final
    // size is therefore taken from info after the start.
    info.scale_num = static_cast<unsigned int>(licznikSkali);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    ObrazRgb obraz{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
    obraz.piksele.resize(static_cast<std::size_t>(obraz.szerokosc) * static_cast<std::size_t>(obraz.wysokosc) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW wiersz = obraz.piksele.data() + static_cast<std::size_t>(info.output_scanline) * obraz.szerokosc * 3;
        jpeg_read_scanlines(&info, &wiersz, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return obraz;
}

QByteArray UcietyWSrodkuDanych(const QByteArray& jpeg)
{
    const std::vector<qsizetype> skany = PoczatkiSkanow(jpeg);
    // The cut falls halfway through the first scan. If it starts at byte 600 and the next at 700,
    // 650 bytes are kept; with no second scan in a file of 1000 bytes, 800 are. Data without a
    // scan make at(0) throw.
    const qsizetype koniec = skany.size() > 1 ? skany[1] : jpeg.size();
    return jpeg.left(skany.at(0) + (koniec - skany.at(0)) / 2);
}

ObrazRgb DekodujPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read JPEG");
    return DekodujCaly(plik.readAll());
}

ObrazRgb ObrocWedlugExif(const ObrazRgb& z, int orientacja)
{
    // Orientations 5 to 8 swap the sides. The loops go over the result and look up the source
    // pixel, so each target is filled exactly once; the value is expected to be at most 8.
    const bool zamiana = orientacja >= 5;
    const int w = z.szerokosc;
    const int h = z.wysokosc;
    ObrazRgb wynik{zamiana ? h : w, zamiana ? w : h, {}};
    wynik.piksele.resize(z.piksele.size());
    for (int uy = 0; uy < wynik.wysokosc; ++uy) {
        for (int ux = 0; ux < wynik.szerokosc; ++ux) {
            int sx = ux;
            int sy = uy;
            switch (orientacja) {
            case 2: sx = w - 1 - ux; break;
            case 3: sx = w - 1 - ux; sy = h - 1 - uy; break;
            case 4: sy = h - 1 - uy; break;
            case 5: sx = uy; sy = ux; break;             // transpose
            // For a 3×2 source the result's (0, 0) takes (0, 1), the bottom-left corner.
            case 6: sx = uy; sy = h - 1 - ux; break;     // turned a quarter clockwise
            case 7: sx = w - 1 - uy; sy = h - 1 - ux; break;
            case 8: sx = w - 1 - uy; sy = ux; break;     // turned a quarter anticlockwise
            default: break;
            }
            std::copy_n(z.piksele.data() + (static_cast<std::size_t>(sy) * w + sx) * 3, 3,
                        wynik.piksele.data() + (static_cast<std::size_t>(uy) * wynik.szerokosc + ux) * 3);
        }
    }
    return wynik;
}

ObrazRgb RozciagnijNajblizszym(const ObrazRgb& z, int szerokosc, int wysokosc)
{
    ObrazRgb wynik{szerokosc, wysokosc, {}};
    wynik.piksele.resize(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc) * 3);
    for (int y = 0; y < wysokosc; ++y) {
        // The centre of destination pixel y, (y + 0.5) * S / D, rounded down, in whole numbers.
        const auto sy = static_cast<int>((2LL * y + 1) * z.wysokosc / (2LL * wysokosc));
        for (int x = 0; x < szerokosc; ++x) {
            // Columns follow the same rule: 10 columns shrunk to 4 take 1, 3, 6 and 8. The index
            // stays below the source side, and the 64-bit product does not overflow for large
            // sides.
            const auto sx = static_cast<int>((2LL * x + 1) * z.szerokosc / (2LL * szerokosc));
            std::copy_n(z.piksele.data() + (static_cast<std::size_t>(sy) * z.szerokosc + sx) * 3, 3,
                        wynik.piksele.data() + (static_cast<std::size_t>(y) * szerokosc + x) * 3);
        }
    }
    return wynik;
}

RozmiarTestowy RozmiarWPudelku(int szerokosc, int wysokosc, int szerokoscPudelka, int wysokoscPudelka)
{
    // The box turns with the picture: its first side limits the width of a landscape, but the
    // height of a portrait or square. A 30×40 picture in a 200×100 box is thus fitted into 100×200
    // and becomes 100×133.
    const bool poziomy = szerokosc > wysokosc;
    const double w = poziomy ? szerokoscPudelka : wysokoscPudelka;
    const double h = poziomy ? wysokoscPudelka : szerokoscPudelka;
    // A box without area is returned as it is, before any scaling.
    if (w <= 0 || h <= 0)
        return {static_cast<int>(w), static_cast<int>(h)};
    // A very thin picture keeps at least one pixel: 1000×1 fitted to a width of 100 would
    // otherwise round to a height of 0.
    const auto bok = [](double dlugosc) { return std::max(1, static_cast<int>(std::lround(dlugosc))); };
    // The side with the smaller ratio touches the box and takes its exact length; the other is
    // computed from it. Pictures smaller than the box are enlarged.
    if (w / szerokosc <= h / wysokosc)
        return {static_cast<int>(w), bok(wysokosc * w / szerokosc)};
    return {bok(szerokosc * h / wysokosc), static_cast<int>(h)};
}

ObrazRgb DopasujNajblizszym(const ObrazRgb& obraz, int szerokoscPudelka, int wysokoscPudelka)
{
    const RozmiarTestowy r = RozmiarWPudelku(obraz.szerokosc, obraz.wysokosc, szerokoscPudelka, wysokoscPudelka);
    return RozciagnijNajblizszym(obraz, r.szerokosc, r.wysokosc);
}

ObrazRgb DopasujUsrednieniem(const ObrazRgb& obraz, int szerokoscPudelka, int wysokoscPudelka)
{
    const RozmiarTestowy r = RozmiarWPudelku(obraz.szerokosc, obraz.wysokosc, szerokoscPudelka, wysokoscPudelka);
    return UsrednijObszarami(obraz, r.szerokosc, r.wysokosc);
}

int NajwiekszaRoznica(const ObrazRgb& a, const ObrazRgb& b)
{
    // Bytes differ by at most 255, so 256 marks rasters of different sizes and fails any
    // comparison with a real limit, without an exception.
    if (a.szerokosc != b.szerokosc || a.wysokosc != b.wysokosc)
        return 256;
    int roznica = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i)
        roznica = std::max(roznica, std::abs(int{a.piksele[i]} - int{b.piksele[i]}));
    return roznica;
}

double SredniaRoznica(const ObrazRgb& a, const ObrazRgb& b)
{
    // Empty rasters also give 256 here, which avoids dividing zero by zero; NajwiekszaRoznica
    // gives 0 for them when the sides match.
    if (a.szerokosc != b.szerokosc || a.wysokosc != b.wysokosc || a.piksele.empty())
        return 256;
    double suma = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i)
        suma += std::abs(int{a.piksele[i]} - int{b.piksele[i]});
    return suma / static_cast<double>(a.piksele.size());
}

ObrazRgb UsrednijObszarami(const ObrazRgb& z, int szerokosc, int wysokosc)
{
    ObrazRgb wynik{szerokosc, wysokosc, std::vector<std::uint8_t>(static_cast<std::size_t>(szerokosc) * wysokosc * 3)};
    // Each result pixel covers kx by ky source pixels, and each of those counts by the area it
    // shares. From 5 columns to 2, kx is 2.5: the first result column takes columns 0 and 1 whole
    // and half of column 2.
    const double kx = double(z.szerokosc) / szerokosc;
    const double ky = double(z.wysokosc) / wysokosc;
    for (int oy = 0; oy < wysokosc; ++oy) {
        for (int ox = 0; ox < szerokosc; ++ox) {
            double suma[3] = {0, 0, 0};
            const double x0 = ox * kx, x1 = (ox + 1) * kx, y0 = oy * ky, y1 = (oy + 1) * ky;
            // The check against the source height matters when rounding puts y1 slightly past the
            // last row.
            for (int sy = int(y0); sy < z.wysokosc && sy < y1; ++sy) {
                const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = int(x0); sx < z.szerokosc && sx < x1; ++sx) {
                    const double w = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
                    for (int k = 0; k < 3; ++k)
                        suma[k] += w * z.piksele[(static_cast<std::size_t>(sy) * z.szerokosc + sx) * 3 + k];
                }
            }
            // Dividing by the covered area makes the weights add up to 1, so a flat colour stays
            // the same and the mean needs no clamping.
            for (int k = 0; k < 3; ++k)
                wynik.piksele[(static_cast<std::size_t>(oy) * szerokosc + ox) * 3 + k] =
                    static_cast<std::uint8_t>(std::lround(suma[k] / (kx * ky)));
        }
    }
    return wynik;
}

std::vector<qsizetype> PoczatkiSkanow(const QByteArray& jpeg)
{
    std::vector<qsizetype> poczatki;
    // Inside entropy-coded data a 0xFF byte is followed by 0 or a restart marker, so 0xFF 0xDA
    // is always a real marker.
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i) {
        // The casts are needed because char may be signed, and 0xFF would then compare as -1. The
        // position kept is that of the 0xFF byte.
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xDA)
            poczatki.push_back(i);
    }
    return poczatki;
}

QByteArray BombaSkanow(int szerokosc, int wysokosc, int powtorzen)
{
    // One grey row serves for the whole height, so the input's memory does not grow with wysokosc.
    const std::vector<std::uint8_t> szary(static_cast<std::size_t>(szerokosc) * 3, 128);
    const QByteArray jpeg =
        KodujWiersze(szerokosc, wysokosc, {.progresywny = true}, [&](JDIMENSION) { return szary.data(); });
    const qsizetype ostatni = PoczatkiSkanow(jpeg).back();
    // Takes the last scan from its marker up to the two-byte end marker. Its Huffman tables stand
    // before the marker and stay in force, so the copies decode without them.
    const QByteArray skan = jpeg.mid(ostatni, jpeg.size() - 2 - ostatni);
    QByteArray bomba = jpeg.left(jpeg.size() - 2);
    // Each copy adds few bytes but makes a decoder go over the picture again: a file of 10 scans
    // with 100 repeats holds 110. The end marker removed above is put back after the last copy.
    for (int i = 0; i < powtorzen; ++i)
        bomba.append(skan);
    return bomba.append("\xFF\xD9", 2);
}

} // namespace kadrel
