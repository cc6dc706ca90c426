// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kadrel {

class BlokPamieci;

// A decoded photo handed over row by row, whatever its file format: the scalers take rows
// from any decoder through this.
class ZrodloWierszy {
public:
    virtual ~ZrodloWierszy() = default;

    // The full-size picture's sides, as the rows come (before any EXIF turning).
    virtual int Szerokosc() const = 0;
    virtual int Wysokosc() const = 0;
    // What the decoder itself holds while decoding.
    virtual std::int64_t PamiecDekodowania() const = 0;
    // The colour profile the pixels are in; empty for sRGB.
    virtual QByteArray ProfilIcc() const = 0;
    // Of PamiecDekodowania, the largest buffer, which may lie in a block lent by UzyjBloku: 0
    // when the decoder has none worth lending.
    virtual std::int64_t PamiecBloku() const { return 0; }
    // Before Rozpocznij: that buffer goes into the block, of at least PamiecBloku() bytes, which
    // must outlive the decode.
    virtual void UzyjBloku(BlokPamieci&) {}
    // Whether the decode can share its work among threads (UstawWatki), before Rozpocznij: how
    // many it may keep busy, the caller's among them.
    virtual bool WieleWatkow() const { return false; }
    virtual void UstawWatki(int) {}

    // Asks for rows at licznik/8 of the full size (1 to 8), before Rozpocznij; a decoder that
    // cannot scale keeps the full size, so the rows' size is read from SzerokoscWyjscia after.
    virtual void UstawSkaleDct(int licznik) = 0;
    virtual void Rozpocznij() = 0;
    virtual int SzerokoscWyjscia() const = 0;
    virtual int WysokoscWyjscia() const = 0;
    // The next row of SzerokoscWyjscia() RGB triples; nullptr after the last.
    virtual const std::uint8_t* CzytajWiersz() = 0;
    virtual void Zakoncz() = 0;
    // After Zakoncz: why the rows are not the whole picture (a file cut short, corrupt data), in
    // Polish; empty when they are.
    virtual QString Uszkodzenie() const = 0;
    // The colour (0xRRGGBB) under a photo's transparent pixels, before Rozpocznij; a format
    // without transparency has nothing to lay over it.
    virtual void UstawTlo(std::uint32_t) {}
    // Whether the rows were laid over that colour, so they change with it.
    virtual bool Przezroczyste() const { return false; }
};

} // namespace kadrel
