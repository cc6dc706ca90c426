// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"

#include <cstdint>

namespace kadrel {

// How a video's picture is turned to be shown: first mirrored left to right when odbicie, then
// turned obrot degrees clockwise.
struct ObrotFilmu {
    int obrot = 0;
    bool odbicie = false;
};

// From a display matrix (nine 16.16 and 2.30 numbers, as FFmpeg hands it); a matrix that turns
// by no multiple of 90 degrees, or none at all, leaves the picture as it is.
ObrotFilmu ObrotZMacierzy(const std::int32_t* macierz);

ObrazRgb Obroc(const ObrazRgb& obraz, ObrotFilmu obrot);

} // namespace kadrel
