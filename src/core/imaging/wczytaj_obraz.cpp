// SPDX-License-Identifier: MIT
#include "core/imaging/wczytaj_obraz.h"

#include <algorithm>

namespace {

// Grey rows and palette indexes become RGB triples.
void NaRgb(const std::uint8_t* wiersz, int szerokosc, int skladowe, const std::vector<std::uint8_t>& paleta,
           std::uint8_t* cel)
{
    // Three components are already RGB, so the row is copied as it is. Otherwise there is one byte
    // per pixel, a grey level or a palette index.
    if (skladowe == 3) {
        std::copy_n(wiersz, static_cast<std::size_t>(szerokosc) * 3, cel);
        return;
    }
    // The palette holds RGB triples, so index 5 reads bytes 15 to 17. With an empty palette the
    // byte is a grey level and is repeated: 200 becomes 200, 200, 200.
    for (int x = 0; x < szerokosc; ++x) {
        const std::uint8_t wartosc = wiersz[x];
        for (int k = 0; k < 3; ++k)
            cel[x * 3 + k] = paleta.empty() ? wartosc : paleta[static_cast<std::size_t>(wartosc) * 3 + k];
    }
}

ObrazRgb Wczytaj(DekoderJpeg& dekoder)
{
    // The decoder is started before its output size is asked for, since the decoding options can
    // make that size differ from the size in the file.
    dekoder.Rozpocznij();
    ObrazRgb obraz{dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(), {}};
    const std::size_t krok = static_cast<std::size_t>(obraz.szerokosc) * 3;
    obraz.piksele.resize(krok * static_cast<std::size_t>(obraz.wysokosc));
    const std::vector<std::uint8_t> paleta = dekoder.Paleta();
    std::size_t y = 0;
    // Rows are packed without padding, so row y begins at krok * y; at a width of 100, row 2
    // begins at byte 600.
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        NaRgb(wiersz, obraz.szerokosc, dekoder.Skladowe(), paleta, obraz.piksele.data() + krok * y++);
    dekoder.Zakoncz();
    return obraz;
}

} // namespace

ObrazRgb WczytajObraz(const QString& sciezka, const LimityDekodowania& limity, const OpcjeDekodowania& opcje)
{
    DekoderJpeg dekoder(sciezka, limity);
    // The options have to be set before Wczytaj, which starts the decoder at once.
    dekoder.UstawOpcje(opcje);
    return Wczytaj(dekoder);
}

ObrazRgb WczytajObraz(const QString& nazwa, const QByteArray& dane, const LimityDekodowania& limity)
{
    DekoderJpeg dekoder(nazwa, dane, limity);
    return Wczytaj(dekoder);
}
