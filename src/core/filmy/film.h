// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace kadrel {

// Videos of a phone's or camera's folder (MP4, MOV), read in-process through FFmpeg's libraries.
// Every function throws Blad with a Polish reason naming the file when the file is not a video,
// is damaged or cut short, or goes beyond the limits; one bad file fails alone.

// What a video may demand before it is refused, so a hostile file cannot exhaust memory or time.
struct LimityFilmu {
    std::int64_t najwiecejPikseli = std::int64_t{8192} * 4352; // of one frame as stored (8K)
    int najdluzszyBok = 16384;
    // The samples of all tracks: the demuxer's index holds about 100 bytes for each.
    std::int64_t najwiecejProbek = std::int64_t{4} << 20;
    // How long reading may go on without the file giving anything new.
    std::chrono::milliseconds bezPostepu{15'000};
};

struct InformacjeOFilmie {
    QString kontener{};   // "mp4" or "mov", by the file's brand
    QString kodekObrazu{}; // FFmpeg's name: "h264", "hevc", ...
    QString kodekDzwieku{}; // empty for a silent video
    int szerokosc = 0;    // as stored
    int wysokosc = 0;
    int bitowProbki = 8;  // of the picture's samples: 10 for HDR video from phones
    // The turn the display matrix gives: first a mirror (left to right) when odbicie, then
    // obrot degrees clockwise (0, 90, 180, 270).
    int obrot = 0;
    bool odbicie = false;
    double czasTrwania = 0; // seconds
    std::optional<QDateTime> utworzenie{}; // when it was recorded, in UTC, when the file says
    std::int64_t probki = 0;             // of all tracks
    std::int64_t bitow = 0;              // per second, of the whole file
    // H.264 of 4:2:0 8-bit pictures (what every browser plays) with AAC or no sound: published
    // without re-encoding.
    bool doPrzepakowania = false;

    int SzerokoscWyswietlana() const { return obrot % 180 ? wysokosc : szerokosc; }
    int WysokoscWyswietlana() const { return obrot % 180 ? szerokosc : wysokosc; }
};

// Reads the file's header only (its boxes and the codecs' parameters), decoding nothing.
InformacjeOFilmie ZbadajFilm(const QString& sciezka, const LimityFilmu& limity = {});

struct KlatkaFilmu {
    ObrazRgb obraz; // upright: the display matrix applied
    double czas = 0; // of the frame, in seconds from the start
};

// The still that stands for the video: the first frame from about a tenth of the way in that is
// not black (a fade-in, a hand over the lens), looked for from the tenths after it too; when
// every one is black, the frame at a tenth.
KlatkaFilmu KlatkaFilmuZPliku(const QString& sciezka, const LimityFilmu& limity = {});

struct OpcjePublikacji {
    // The longest side of a transcoded video's picture, as shown; a smaller one is kept.
    // A remuxed video keeps its size.
    int najdluzszyBok = 1920;
    int watki = 0; // threads of the decoder and the encoder; 0: the library's choice (every core)
    LimityFilmu limity{};
    // Seconds of the video done and in all, as the work goes on.
    std::function<void(double zrobione, double calosc)> postep{};
    // Asked between packets: true stops the work promptly.
    std::function<bool()> przerwano{};
};

enum class SposobPublikacji { Przepakowanie, Przekodowanie };

struct WynikPublikacji {
    SposobPublikacji sposob = SposobPublikacji::Przepakowanie;
    bool przerwany = false; // stopped: what the descriptor holds is no video
    int szerokosc = 0;      // of the published picture, as shown (the turn applied)
    int wysokosc = 0;
    double czasTrwania = 0;
};

// Writes the video for the web: an MP4 with its index at the front, H.264 with AAC or no sound,
// one picture and at most one sound track, and nothing of the source's metadata but the turn
// (no place, no dates, no maker's or user's boxes). A video that already is so is remuxed as it
// is; any other is transcoded with libx264 (CRF 23, preset medium) and AAC (128 kbit/s, at most
// stereo). The descriptor is a regular file open for reading and writing, written from its start
// (the second pass that puts the index in front reads it back); the caller owns it.
WynikPublikacji OpublikujFilm(const QString& zrodlo, int deskryptor, const OpcjePublikacji& opcje);

// What KlatkaFilmuZPliku holds at most for this video: the decoder's reference frames on its one
// thread, the frame converted to RGB, the still and its turned copy.
std::int64_t PamiecKlatki(const InformacjeOFilmie& film);

// For a program's main(): FFmpeg's own messages on standard error off (its failures come back as
// the Blad of the call). It changes the libraries' log level for the whole process, so the core
// never calls it itself.
void WyciszBibliotekiFilmow();

// What OpublikujFilm holds at most for this video, buffers of the libraries included: for the
// memory budget of the run.
std::int64_t PamiecPublikacji(const InformacjeOFilmie& film, const OpcjePublikacji& opcje);

} // namespace kadrel
