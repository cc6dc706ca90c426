// SPDX-License-Identifier: MIT
#include "core/zdjecia/kolejnosc_dat.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace kadrel {

// Sorts positions instead of the entries themselves, so the caller can apply the order to its own
// parallel list. Each time is converted to UTC microseconds once, before the sort. Entries timed
// 30, none and 10 give 2, 0, 1.
std::vector<int> KolejnoscWedlugDaty(const std::vector<WpisKolejnosci>& wpisy, const QTimeZone& strefaBezPrzesuniecia)
{
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setNumericMode(true);
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::optional<std::int64_t>> chwile;
    chwile.reserve(wpisy.size());
    for (const WpisKolejnosci& wpis : wpisy)
        chwile.push_back(wpis.chwila ? std::optional(MikrosekundyUtc(*wpis.chwila, strefaBezPrzesuniecia)) : std::nullopt);
    std::vector<int> kolejnosc(wpisy.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
        if (chwile[a].has_value() != chwile[b].has_value())
            return chwile[a].has_value();
        if (chwile[a] && *chwile[a] != *chwile[b])
            return *chwile[a] < *chwile[b];
        const int nazwy = porzadek.compare(wpisy[a].nazwa, wpisy[b].nazwa);
        // The collator holds names differing only in letter case equal; the plain comparison then
        // decides, so the order does not depend on how the files were listed.
        return nazwy != 0 ? nazwy < 0 : wpisy[a].nazwa < wpisy[b].nazwa;
    });
    return kolejnosc;
}

} // namespace kadrel
