// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kadrel {

// Test videos made with libavcodec in a process of its own (koder_filmu.cpp), as cameras and
// phones store them: the stored picture's top-left quarter bright, frames that differ, 25 a second.
struct OpcjeFilmuTestowego {
    QString kodek = QStringLiteral("h264"); // or "hevc"
    QString kontener = QStringLiteral("mp4"); // or "mov"
    int szerokosc = 64;
    int wysokosc = 48;
    int klatek = 50;
    int czarnych = 0; // black frames at the start
    int obrot = 0;    // clockwise as shown, written as a display matrix
    bool dzwiek = false; // AAC, 48 kHz stereo
    bool polozenie = false; // a place (©xyz, ISO 6709 keys), maker, model with a serial number
    bool indeksZPrzodu = false; // moov before mdat
    int bitow = 8; // or 10 (Main 10, High 10)
};
void ZapiszFilm(const QString& sciezka, const OpcjeFilmuTestowego& opcje);

// Every frame of the picture decoded in turn from the start, with no seeking, converted from
// 4:2:0 BT.709 limited range by the textbook formula (each chroma sample for its 2×2 pixels),
// as stored (not turned).
struct KlatkaWzorcowa {
    double czas;
    ObrazRgb obraz;
};
std::vector<KlatkaWzorcowa> DekodujKlatki(const QString& sciezka);

// Turned 90° clockwise: the top-left corner goes to the top-right.
ObrazRgb ObrocZgodnieZZegarem(const ObrazRgb& obraz);

// What a reader of the file finds in it.
struct StrumienieFilmu {
    QStringList kodeki; // in stream order
    int szerokosc = 0;  // of the picture, as stored
    int wysokosc = 0;
    double obrotWLewo = 0; // av_display_rotation_get of the picture's matrix; 0 without one
    double czasTrwania = 0;
    int klatek = 0;
};
StrumienieFilmu CzytajStrumienie(const QString& sciezka);

// The paths of an MP4 file's boxes in file order ("moov", "moov/trak/mdia", "moov/udta/©xyz"
// as UTF-8), found by walking their sizes: the containers of ISO 14496-12 and QuickTime opened.
QStringList PudelkaMp4(const QByteArray& plik);

// Mean and largest difference of two rasters' samples; sides must match.
struct Roznica {
    double srednia;
    int najwieksza;
};
Roznica Porownaj(const ObrazRgb& a, const ObrazRgb& b);

} // namespace kadrel
