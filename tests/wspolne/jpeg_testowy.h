// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace kadrel {

// Test photographs made with libjpeg directly, and the straightforward reference the program's
// streaming scaler must agree with: a full-size decode, turned upright, sampled pixel by pixel.
// The tests and the bench share it; it needs no test framework.

struct OpcjeJpeg {
    bool progresywny = false;
    bool szary = false;
    int orientacja = 0; // 0: no EXIF block at all
    int jakosc = 95;
    // The brightness's sampling factors against the colour's (1 each): libjpeg's 2 x 2 is 4:2:0.
    int probkowaniePoziomo = 2;
    int probkowaniePionowo = 2;
};

// A picture whose every pixel differs from its neighbours, so a sampling off by one shows.
ObrazRgb WzorTestowy(int szerokosc, int wysokosc);

// Rings whose frequency grows towards the corners, as fine detail in a photo does: sampled
// without averaging it shows moiré.
ObrazRgb WzorPierscieni(int szerokosc, int wysokosc);

// Waves of many directions and frequencies, the finer the fainter, as the detail of a photograph
// falls off: what a scaler is to be judged on (the same picture for the same size).
ObrazRgb WzorFotograficzny(int szerokosc, int wysokosc);

QByteArray KodujTestowy(const ObrazRgb& obraz, const OpcjeJpeg& opcje = {});
void ZapiszTestowy(const QString& sciezka, const ObrazRgb& obraz, const OpcjeJpeg& opcje = {});
void ZapiszTestowy(const QString& sciezka, int szerokosc, int wysokosc, const OpcjeJpeg& opcje = {});

// A progressive file whose last scan is repeated: small on disk, a long decode without a bound.
QByteArray BombaSkanow(int szerokosc, int wysokosc, int powtorzen);
// The start of every scan (its SOS marker) in a JPEG file.
std::vector<qsizetype> PoczatkiSkanow(const QByteArray& jpeg);
// The file cut half-way through the data of its first scan, as a copy from a card that stopped.
QByteArray UcietyWSrodkuDanych(const QByteArray& jpeg);

// The whole picture, as libjpeg decodes it with its defaults into RGB, at licznikSkali/8 of its size.
ObrazRgb DekodujCaly(const QByteArray& jpeg, int licznikSkali = 8);
ObrazRgb DekodujPlik(const QString& sciezka);

// The picture as a viewer shows it for an EXIF orientation of 1 to 8.
ObrazRgb ObrocWedlugExif(const ObrazRgb& obraz, int orientacja);

// Nearest-pixel stretch into exactly szerokosc x wysokosc.
ObrazRgb RozciagnijNajblizszym(const ObrazRgb& obraz, int szerokosc, int wysokosc);

// The size a picture of szerokosc x wysokosc takes in a box: the box turned by a quarter for a
// picture that is not wider than high, then the largest size inside it with the picture's
// proportions, sides rounded to the nearest pixel (a half up) and at least 1. Worked out with
// one division in floating point, apart from the program's whole numbers.
struct RozmiarTestowy {
    int szerokosc = 0;
    int wysokosc = 0;
    bool operator==(const RozmiarTestowy&) const = default;
};
RozmiarTestowy RozmiarWPudelku(int szerokosc, int wysokosc, int szerokoscPudelka, int wysokoscPudelka);

// A picture (already upright) sampled by the nearest pixel, or averaged over areas, at the size
// it takes in the box.
ObrazRgb DopasujNajblizszym(const ObrazRgb& obraz, int szerokoscPudelka, int wysokoscPudelka);
ObrazRgb DopasujUsrednieniem(const ObrazRgb& obraz, int szerokoscPudelka, int wysokoscPudelka);

// The largest difference of one colour component between two rasters of one size.
int NajwiekszaRoznica(const ObrazRgb& a, const ObrazRgb& b);

// The mean absolute difference of the colour components; 256 for rasters of different sizes.
double SredniaRoznica(const ObrazRgb& a, const ObrazRgb& b);

// Every output pixel the mean of the source area it covers, border pixels weighted by the part
// inside: the box filter the averaging scaler is measured against.
ObrazRgb UsrednijObszarami(const ObrazRgb& obraz, int szerokosc, int wysokosc);

} // namespace kadrel
