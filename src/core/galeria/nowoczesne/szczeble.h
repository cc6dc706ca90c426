// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/probkowanie.h"

#include <QByteArray>
#include <QList>

namespace kadrel::nowoczesne {

// The long sides of the large images and of the thumbnails these pages offer. Neighbouring steps
// are close enough that the file a browser picks for the screens of today is within about 10 %
// of the width it shows and at most half as wide again.
const QList<int>& DlugosciObrazow();
const QList<int>& DlugosciMiniatur();

// The sizes made of a photo of the given upright size: every step shorter than its long side,
// then the photo's own size when it is below the largest step (a step within 15 % of it gives
// way to it); never larger than the photo. Each keeps the photo's shape: its long side the step,
// the other side rounded to the nearest pixel.
QList<Wymiary> Szczeble(const Wymiary& zrodlo, const QList<int>& dlugosci);

// The JPEG quality of these pages' images: at 75 the large images of real photos take 0.56 of
// their bytes at 90 for 3 dB of PSNR less, and an upright photo's page reaches a 3× phone on a
// slow network in 2 s instead of 4 (bench/README.md).
inline constexpr int kJakoscObrazow = 75;

// Both ladders and the quality as one word ("640,1024/400,800/q75"): what a photo's images were
// made by, so a record of other ladders is no record of these images.
QByteArray ZnakSzczebli();

} // namespace kadrel::nowoczesne
