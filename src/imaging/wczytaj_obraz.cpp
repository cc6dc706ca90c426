/*
 * Decodes a whole JPEG into one contiguous RGB buffer, sized from the decoder's dimensions before
 * the first row is read.
 */
#include "imaging/wczytaj_obraz.h"

#include <algorithm>

ObrazRgb WczytajObraz(const QString& sciezka, const LimityDekodowania& limity)
{
    DekoderJpeg dekoder(sciezka, limity);
    ObrazRgb obraz{dekoder.szerokosc(), dekoder.wysokosc(), {}};
    const std::size_t krok = static_cast<std::size_t>(obraz.szerokosc) * 3;
    // Rows are packed without padding: at 4 pixels wide, krok is 12 and row 2 starts at byte 24.
    obraz.piksele.resize(krok * static_cast<std::size_t>(obraz.wysokosc));
    dekoder.rozpocznij();
    std::size_t y = 0;
    while (const std::uint8_t* wiersz = dekoder.czytajWiersz())
        std::copy_n(wiersz, krok, obraz.piksele.data() + krok * y++);
    dekoder.zakoncz();
    return obraz;
}
