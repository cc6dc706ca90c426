// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kadrel {

// What the photo's EXIF block says of how it was taken, in the Polish form of one line:
// "24 grudnia 2026, 14:05 · Canon EOS R6 · 50 mm · f/1,8 · 1/250 s · ISO 400". Only the parts
// the photo has; empty when it has none. No position is ever read.
QString LiniaDanychZdjecia(const QByteArray& exif);

} // namespace kadrel
