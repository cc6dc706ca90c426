// SPDX-License-Identifier: MIT
#include "core/filmy/dlugosc_filmu.h"

#include <cmath>

namespace kadrel {

// Rounds to whole seconds before splitting them, so 59.6 gives "1:00" and not "0:60"; zero,
// negative, infinite and NaN lengths give "0:00".
QString DlugoscFilmuTekstem(double sekundy)
{
    const long long calosc = std::isfinite(sekundy) && sekundy > 0 ? std::llround(sekundy) : 0;
    const auto dwie = [](long long liczba) { return QStringLiteral("%1").arg(liczba, 2, 10, QLatin1Char('0')); };
    if (calosc < 3600)
        return QString::number(calosc / 60) + u':' + dwie(calosc % 60);
    return QString::number(calosc / 3600) + u':' + dwie(calosc / 60 % 60) + u':' + dwie(calosc % 60);
}

} // namespace kadrel
