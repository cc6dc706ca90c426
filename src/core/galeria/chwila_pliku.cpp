// SPDX-License-Identifier: MIT
#include "core/galeria/chwila_pliku.h"

#include "core/filmy/film.h"
#include "core/obrazy/data_zrobienia.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/platforma/blad.h"
#include "core/zdjecia/lista_plikow.h"

namespace kadrel {

// Finds when a file was taken by choosing the reader from its name: EXIF for a photo, the
// container's creation time for a video. A video's moment has offset 0 and microseconds from whole
// milliseconds (250 ms gives 250000), and Blad from probing it becomes an empty result.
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
