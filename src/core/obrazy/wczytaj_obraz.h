// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/obraz_rgb.h"

#include <QString>

namespace kadrel {

// A whole JPEG file as a raster at its own size, as stored (no EXIF turning): for showing small
// pictures such as a gallery's thumbnails. Throws Blad as the decoder does.
ObrazRgb WczytajObraz(const QString& sciezka, const LimityDekodowania& limity = {},
                      const OpcjeDekodowania& opcje = {});
// The same of a file's bytes already read; nazwa only names them in messages.
ObrazRgb WczytajObraz(const QString& nazwa, const QByteArray& dane, const LimityDekodowania& limity);

// A HEIC or HEIF file for display, upright as libheif turns it: at 1/skala of its size by
// nearest sampling, in grey when asked; the other options are a JPEG decoder's and do not apply.
ObrazRgb WczytajHeif(const QString& sciezka, const LimityDekodowania& limity = {}, const OpcjeDekodowania& opcje = {});

} // namespace kadrel
