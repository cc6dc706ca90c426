// SPDX-License-Identifier: MIT
#include "core/filmy/obrot_filmu.h"

#include <cstring>

namespace kadrel {

namespace {

// Rounds a 16.16 number to -1, 0 or 1, so small inaccuracies in a matrix don't matter: 65536 gives
// 1, -65536 gives -1, and exactly half, 32768, gives 0.
int Znak(std::int32_t wartosc)
{
    constexpr std::int32_t kPol = 1 << 15;
    return wartosc > kPol ? 1 : wartosc < -kPol ? -1 : 0;
}

} // namespace

ObrotFilmu ObrotZMacierzy(const std::int32_t* macierz)
{
    if (!macierz)
        return {};
    // A point (p, q) of the stored picture is shown at (a·p + c·q, b·p + d·q), y pointing down.
    int a = Znak(macierz[0]);
    int b = Znak(macierz[1]);
    const int c = Znak(macierz[3]);
    const int d = Znak(macierz[4]);
    // Zero means the rounded matrix collapses the picture and describes no turn; a negative value
    // means it contains a mirroring.
    const int wyznacznik = a * d - b * c;
    if (wyznacznik == 0)
        return {};
    ObrotFilmu wynik;
    // Negating a and b takes the left-right mirroring out, leaving a pure turn. An upside-down
    // flip, a = 1 and d = -1, becomes a = d = -1: mirrored, then turned by 180 degrees.
    if (wyznacznik < 0) {
        wynik.odbicie = true;
        a = -a;
        b = -b;
    }
    if (a == 1 && d == 1)
        wynik.obrot = 0;
    else if (b == 1 && c == -1)
        wynik.obrot = 90;
    else if (a == -1 && d == -1)
        wynik.obrot = 180;
    else
        wynik.obrot = 270;
    return wynik;
}

ObrazRgb Obroc(const ObrazRgb& obraz, ObrotFilmu obrot)
{
    if (obrot.obrot == 0 && !obrot.odbicie)
        return obraz;
    const int w = obraz.szerokosc;
    const int h = obraz.wysokosc;
    const bool boki = obrot.obrot % 180 != 0;
    ObrazRgb wynik{.szerokosc = boki ? h : w, .wysokosc = boki ? w : h, .piksele = {}};
    wynik.piksele.resize(obraz.piksele.size());
    for (int y = 0; y < h; ++y) {
        for (int x0 = 0; x0 < w; ++x0) {
            // The mirroring is applied to the column before the turn, the order ObrotFilmu
            // defines; the pixel itself is still read from x0.
            const int x = obrot.odbicie ? w - 1 - x0 : x0;
            int nx = x;
            int ny = y;
            // For 90 degrees a 4x2 picture becomes 2x4: the top left pixel (0, 0) moves to (1, 0),
            // the top right (3, 0) to (1, 3).
            switch (obrot.obrot) {
            case 90: nx = h - 1 - y; ny = x; break;
            case 180: nx = w - 1 - x; ny = h - 1 - y; break;
            case 270: nx = y; ny = w - 1 - x; break;
            default: break;
            }
            std::memcpy(&wynik.piksele[(static_cast<std::size_t>(ny) * wynik.szerokosc + nx) * 3],
                        &obraz.piksele[(static_cast<std::size_t>(y) * w + x0) * 3], 3);
        }
    }
    return wynik;
}

} // namespace kadrel
