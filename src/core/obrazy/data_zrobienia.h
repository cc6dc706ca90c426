// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/chwila_zrobienia.h"

#include <QByteArray>

#include <optional>

namespace kadrel {

// When the photo was taken, by its EXIF block (from "Exif\0\0" on): DateTimeOriginal with
// OffsetTimeOriginal and SubSecTimeOriginal; failing that the time it was digitized, then the
// time of the file's last change, each with its own offset and fractions. Nothing without a
// readable time.
std::optional<ChwilaZrobienia> ChwilaZExif(const QByteArray& exif);

} // namespace kadrel
