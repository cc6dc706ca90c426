// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace kadrel {

// A raster of 8-bit RGB triples, rows top to bottom without padding.
struct ObrazRgb {
    int szerokosc = 0;
    int wysokosc = 0;
    std::vector<std::uint8_t> piksele;

    bool Pusty() const { return szerokosc <= 0 || wysokosc <= 0; }
    bool operator==(const ObrazRgb&) const = default;
};

} // namespace kadrel
