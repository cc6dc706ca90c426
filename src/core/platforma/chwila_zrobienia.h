// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <cstdint>
#include <optional>

namespace kadrel {

// When a photo or a video was taken, as its file states it: the clock's reading, to the
// microsecond when the file gives fractions (a burst shoots several a second), and the clock's
// offset from UTC when the file gives one.
struct ChwilaZrobienia {
    QDateTime zegar;                  // the reading; its zone is not used
    int mikrosekundy = 0;             // beyond the reading's whole seconds
    std::optional<int> przesuniecie{}; // seconds east of UTC

    bool operator==(const ChwilaZrobienia&) const = default;
};

// The instant in microseconds since 1970 UTC; a reading without an offset is taken as the
// clock of that zone (the user's own, for a camera that keeps no zone).
std::int64_t MikrosekundyUtc(const ChwilaZrobienia& chwila, const QTimeZone& strefaBezPrzesuniecia);

} // namespace kadrel
