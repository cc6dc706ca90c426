// SPDX-License-Identifier: MIT
#include "core/galeria/chwila_pliku.h"

#include "core/filmy/film.h"
#include "core/obrazy/data_zrobienia.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/platforma/blad.h"

namespace kadrel {

bool NazwaFilmu(const QString& nazwa)
{
    for (const char* rozszerzenie : {".mp4", ".m4v", ".mov"}) {
        if (nazwa.endsWith(QLatin1String(rozszerzenie), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<ChwilaZrobienia> ChwilaZrobieniaPliku(const QString& sciezka, bool heif)
{
    if (!NazwaFilmu(sciezka))
        return ChwilaZExif(CzytajMetadane(sciezka, heif).exif);
    try {
        const std::optional<QDateTime> utworzenie = ZbadajFilm(sciezka).utworzenie;
        if (!utworzenie)
            return std::nullopt;
        return ChwilaZrobienia{.zegar = *utworzenie, .mikrosekundy = utworzenie->time().msec() * 1000, .przesuniecie = 0};
    } catch (const Blad&) {
        return std::nullopt;
    }
}

} // namespace kadrel
