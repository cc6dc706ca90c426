// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/chwila_zrobienia.h"

#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace kadrel {

// One file of a list ordered by the time it was taken: a photo or a video, with a time or none.
struct WpisKolejnosci {
    QString nazwa;
    std::optional<ChwilaZrobienia> chwila;
};

// The positions of the entries in the order they were taken, earliest first: by the instant
// (offsets applied, so a trip across time zones keeps its order, and fractions of a second, so
// a burst keeps its own), equal instants by name, then the files without a time by name; names
// in the list's natural order (foto2 before foto10).
std::vector<int> KolejnoscWedlugDaty(const std::vector<WpisKolejnosci>& wpisy, const QTimeZone& strefaBezPrzesuniecia);

} // namespace kadrel
