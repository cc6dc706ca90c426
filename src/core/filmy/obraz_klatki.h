// SPDX-License-Identifier: MIT
#pragma once

#include "core/filmy/zasoby_av.h"
#include "core/obrazy/obraz_rgb.h"

#include <QString>

namespace kadrel {

// A decoded frame as the program's RGB raster, at its stored size: its colours converted by the
// matrix and range the frame states (BT.709 for an unstated picture of 720 lines or more, BT.601
// below, as players assume). Throws Blad naming the file.
ObrazRgb ObrazZKlatki(const AVFrame& ramka, const QString& nazwa);

// Nearly every pixel is close to black: a fade, a covered lens, not a dark scene with a light in it.
bool Czarny(const ObrazRgb& obraz);

// The swscale colour matrix for a frame.
int PrzestrzenBarw(const AVFrame& ramka);

} // namespace kadrel
