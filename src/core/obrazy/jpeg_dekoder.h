// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/zrodlo_wierszy.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kadrel {

// Bounds that keep one hostile file from taking all memory or time.
struct LimityDekodowania {
    std::int64_t maksPikseli = 300'000'000;
    int maksSkanow = 500;
    // The blocks that all scans together may visit: a small file can repeat refinement scans
    // over a huge image and keep a core busy for minutes. A scan visits every block of the
    // components it holds; besides this bound, the scans may pass over the image 128 times.
    std::int64_t maksBlokowSkanow = 120'000'000;
};

// How a picture for display is decoded. The defaults are those of a gallery's images: full
// size, 24-bit colour, the accurate inverse DCT and block smoothing.
struct OpcjeDekodowania {
    bool szarosc = false;    // decode to grey
    bool osiemBitow = false; // quantise to 236 colours
    bool szybko = false;     // fast integer inverse DCT (and ordered dithering for 8 bits)
    int skala = 1;           // 1, 2, 4 or 8: decode at 1/skala of the full size
    bool wygladzanie = true; // libjpeg's block smoothing

    bool operator==(const OpcjeDekodowania&) const = default;
};

// A JPEG decoded row by row into 8-bit RGB, so the full-size raster never exists at once.
// Errors are raised as Blad: "Nie można otworzyć pliku …" for a file that cannot be opened,
// "JPEG error #%d" with libjpeg's message code and the reason in Polish, or the program's own
// refusals (too many pixels, too many scans) naming the file. The header is read by the
// constructor. Damaged image data is no error: libjpeg fills in what is missing, and
// Uszkodzenie says why the picture is not whole.
class DekoderJpeg : public ZrodloWierszy {
public:
    // Decodes bytes already in memory; sciezka only names them in messages.
    DekoderJpeg(const QString& sciezka, const QByteArray& dane, const LimityDekodowania& limity);
    // Streams the file, so the compressed photo is not held in memory either.
    DekoderJpeg(const QString& sciezka, const LimityDekodowania& limity);
    ~DekoderJpeg() override;
    DekoderJpeg(const DekoderJpeg&) = delete;
    DekoderJpeg& operator=(const DekoderJpeg&) = delete;

    int Szerokosc() const override;
    int Wysokosc() const override;
    bool Progresywny() const;
    // What libjpeg itself will hold while decoding: the whole-image coefficient buffer of a
    // progressive file, a few rows of a baseline one.
    std::int64_t PamiecDekodowania() const override;
    // The whole-image coefficient buffer of a progressive or multi-scan file, to the byte;
    // 0 for a baseline one. Lent a block, libjpeg keeps the buffer there instead of allocating it.
    std::int64_t PamiecBloku() const override;
    void UzyjBloku(BlokPamieci& blok) override;
    // The RGB profile of the APP2 "ICC_PROFILE" chunks, whole and sound; empty otherwise (none,
    // a chunk missing, or a profile of another colour space, which the RGB rows do not match).
    QByteArray ProfilIcc() const override;

    // Changes how the rows come out; before Rozpocznij only.
    void UstawOpcje(const OpcjeDekodowania& opcje);
    // Decodes at licznik/8 of the full size (1 to 8) through libjpeg's DCT scaling; before
    // Rozpocznij only. A progressive file is then read only as far as the coefficients the
    // scaled transform reads are whole, which gives the same rows.
    void UstawSkaleDct(int licznik) override;

    // Starts decompression; then CzytajWiersz gives rows 0 to height-1 in order, each of
    // SzerokoscWyjscia() pixels of Skladowe() bytes (1 for grey or a colour index).
    void Rozpocznij() override;
    int SzerokoscWyjscia() const override;
    int WysokoscWyjscia() const override;
    int Skladowe() const;
    // The palette of an 8-bit decode: index → red, green, blue; empty otherwise.
    std::vector<std::uint8_t> Paleta() const;
    const std::uint8_t* CzytajWiersz() override;
    void Zakoncz() override;
    QString Uszkodzenie() const override;

private:
    struct Stan;
    void Przygotuj(const LimityDekodowania& limity);
    [[noreturn]] void ZglosBlad();
    std::unique_ptr<Stan> stan_;
    QString sciezka_;
};

} // namespace kadrel
