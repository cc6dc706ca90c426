// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/chwila_zrobienia.h"

#include <QString>

#include <optional>

namespace kadrel {

// When a file of the list was taken: a video's creation time (in UTC, from its header), a
// photo's EXIF time (from its first bytes or its HEIF boxes; no pixel is decoded). Nothing for a
// file without one or that cannot be read.
std::optional<ChwilaZrobienia> ChwilaZrobieniaPliku(const QString& sciezka, bool heif);

} // namespace kadrel
