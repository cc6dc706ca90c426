// SPDX-License-Identifier: MIT
#include "core/platforma/chwila_zrobienia.h"

namespace kadrel {

// Reads the clock as if it were UTC and subtracts the offset, so 12:00 with przesuniecie 3600
// gives 11:00 UTC; without an offset the given zone converts it.
std::int64_t MikrosekundyUtc(const ChwilaZrobienia& chwila, const QTimeZone& strefaBezPrzesuniecia)
{
    const QDateTime jakUtc(chwila.zegar.date(), chwila.zegar.time(), QTimeZone::utc());
    std::int64_t sekundy = jakUtc.toSecsSinceEpoch();
    if (chwila.przesuniecie)
        sekundy -= *chwila.przesuniecie;
    else
        sekundy = QDateTime(chwila.zegar.date(), chwila.zegar.time(), strefaBezPrzesuniecia).toSecsSinceEpoch();
    return sekundy * 1'000'000 + chwila.mikrosekundy;
}

} // namespace kadrel
