// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/szczeble.h"

#include <algorithm>
#include <cmath>

namespace kadrel::nowoczesne {

// Works out the sizes a photo's images are made at, from fixed ladders of long sides. Szczeble
// walks either ladder upwards, so both must stay ascending; ZnakSzczebli writes the same ladders
// and the quality into a word that changes whenever they do.
const QList<int>& DlugosciObrazow()
{
    static const QList<int> dlugosci{640, 1024, 1280, 1600, 2000, 2400};
    return dlugosci;
}

const QList<int>& DlugosciMiniatur()
{
    static const QList<int> dlugosci{400, 800};
    return dlugosci;
}

QList<Wymiary> Szczeble(const Wymiary& zrodlo, const QList<int>& dlugosci)
{
    const int dluzszy = std::max(zrodlo.szerokosc, zrodlo.wysokosc);
    QList<Wymiary> wynik;
    if (dluzszy <= 0)
        return wynik;
    const auto pudelko = [&](int bok) {
        // A very narrow photo keeps at least one pixel: 3000 by 1 at 640 would round to 0.
        const int krotszy = std::max(1, static_cast<int>(std::lround(static_cast<double>(bok)
                                                                        * std::min(zrodlo.szerokosc, zrodlo.wysokosc)
                                                                        / dluzszy)));
        return zrodlo.szerokosc >= zrodlo.wysokosc ? Wymiary{bok, krotszy} : Wymiary{krotszy, bok};
    };
    for (const int bok : dlugosci) {
        if (bok >= dluzszy)
            break;
        // With a long side of 1100, 1024 * 115 / 100 = 1177 exceeds it, so the result is 640 and
        // 1100. The last step is exempt because no own size follows it for a larger photo.
        if (bok * 115 / 100 > dluzszy && bok < dlugosci.last())
            break;
        wynik << pudelko(bok);
    }
    if (dlugosci.isEmpty() || dluzszy <= dlugosci.last())
        wynik << pudelko(dluzszy);
    return wynik;
}

QByteArray ZnakSzczebli()
{
    const auto slowo = [](const QList<int>& dlugosci) {
        QByteArrayList liczby;
        for (const int bok : dlugosci)
            liczby << QByteArray::number(bok);
        return liczby.join(',');
    };
    return slowo(DlugosciObrazow()) + '/' + slowo(DlugosciMiniatur()) + "/q" + QByteArray::number(kJakoscObrazow);
}

} // namespace kadrel::nowoczesne
