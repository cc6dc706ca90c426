// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace kadrel {

// A JPEG carries its ICC profile in APP2 segments of at most 64 KiB, each "ICC_PROFILE\0", its
// sequence number and the number of chunks, then its part of the profile.
inline constexpr char kZnacznikIcc[] = "ICC_PROFILE";
inline constexpr int kNaglowekKawalkaIcc = 14;

// The chunks as they come, in any order; a hostile file may send thousands of segments, so
// only one profile's worth (255 chunks at most) is ever held.
class KawalkiIcc {
public:
    // Where the chunk's bytes go, or nullptr when it is not kept (a number out of range, a
    // repeated one, a count that disagrees with the earlier chunks').
    std::uint8_t* Miejsce(int numer, int liczba, std::size_t dlugosc);
    // The chunks joined in order when every one came; empty otherwise.
    QByteArray Profil() const;

private:
    int liczba_ = 0;
    std::vector<std::vector<std::uint8_t>> kawalki_;
    std::vector<bool> sa_;
};

// Whether the bytes are an ICC profile whose size field agrees and whose colour space is RGB:
// only such a profile describes the RGB images the program writes (a CMYK or grey photo's
// profile does not).
bool ProfilRgb(const QByteArray& profil);

// A profile equivalent to a HEIF nclx colour description (the code points of ITU-T H.273 for
// the primaries and the transfer), made with LittleCMS; empty when the description is sRGB's or
// leaves both unspecified, as a browser then shows the pixels right without a profile.
QByteArray ProfilZNclx(int barwyPodstawowe, int przejscie);

} // namespace kadrel
