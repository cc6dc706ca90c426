// SPDX-License-Identifier: MIT
#pragma once

namespace kadrel {

// A picture's size in pixels.
struct Wymiary {
    int szerokosc = 0;
    int wysokosc = 0;

    bool operator==(const Wymiary&) const = default;
};

} // namespace kadrel
