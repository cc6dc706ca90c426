// SPDX-License-Identifier: MIT
#include "core/obrazy/wczytaj_obraz.h"

#include "core/obrazy/heif_dekoder.h"
#include "core/obrazy/probkowanie.h"

#include <QThread>

#include <algorithm>

namespace kadrel {

namespace {

// Grey rows and palette indexes become RGB triples.
void NaRgb(const std::uint8_t* wiersz, int szerokosc, int skladowe, const std::vector<std::uint8_t>& paleta,
           std::uint8_t* cel)
{
    if (skladowe == 3) {
        std::copy_n(wiersz, static_cast<std::size_t>(szerokosc) * 3, cel);
        return;
    }
    // One byte per pixel: without a palette it is repeated as grey, with one it picks a triple, so
    // index 5 reads palette bytes 15 to 17.
    for (int x = 0; x < szerokosc; ++x) {
        const std::uint8_t wartosc = wiersz[x];
        for (int k = 0; k < 3; ++k)
            cel[x * 3 + k] = paleta.empty() ? wartosc : paleta[static_cast<std::size_t>(wartosc) * 3 + k];
    }
}

// Options must be set before this call, since it starts the decoder; the output size it then reads
// fixes the buffer, and rows are written until the decoder returns null.
ObrazRgb Wczytaj(DekoderJpeg& dekoder)
{
    dekoder.Rozpocznij();
    ObrazRgb obraz{dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(), {}};
    const std::size_t krok = static_cast<std::size_t>(obraz.szerokosc) * 3;
    obraz.piksele.resize(krok * static_cast<std::size_t>(obraz.wysokosc));
    const std::vector<std::uint8_t> paleta = dekoder.Paleta();
    std::size_t y = 0;
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        NaRgb(wiersz, obraz.szerokosc, dekoder.Skladowe(), paleta, obraz.piksele.data() + krok * y++);
    dekoder.Zakoncz();
    return obraz;
}

} // namespace

ObrazRgb WczytajObraz(const QString& sciezka, const LimityDekodowania& limity, const OpcjeDekodowania& opcje)
{
    DekoderJpeg dekoder(sciezka, limity);
    dekoder.UstawOpcje(opcje);
    return Wczytaj(dekoder);
}

ObrazRgb WczytajObraz(const QString& nazwa, const QByteArray& dane, const LimityDekodowania& limity)
{
    DekoderJpeg dekoder(nazwa, dane, limity);
    return Wczytaj(dekoder);
}

ObrazRgb WczytajHeif(const QString& sciezka, const LimityDekodowania& limity, const OpcjeDekodowania& opcje)
{
    DekoderHeif dekoder(sciezka, limity);
    // One picture for the window: a phone's tiles on every core.
    dekoder.UstawWatki(QThread::idealThreadCount());
    dekoder.Rozpocznij();
    // A scale below 1 counts as full size, which also keeps the divisions below from dividing by
    // zero.
    const int skala = std::max(opcje.skala, 1);
    // Rounded up, as libjpeg sizes a scaled decode.
    ObrazRgb obraz{(dekoder.Szerokosc() + skala - 1) / skala, (dekoder.Wysokosc() + skala - 1) / skala, {}};
    obraz.piksele.reserve(static_cast<std::size_t>(obraz.szerokosc) * static_cast<std::size_t>(obraz.wysokosc) * 3);
    int nastepny = 0;
    for (int y = 0; const std::uint8_t* wiersz = dekoder.CzytajWiersz(); ++y) {
        // Rows arrive in order and cannot be asked for again, so each is compared with the source
        // row of the next output row. Once the output is full the rest are still read, up to the
        // decoder's null, before Zakoncz.
        if (nastepny >= obraz.wysokosc || y != ZrodloProbki(nastepny, obraz.wysokosc, dekoder.Wysokosc()))
            continue;
        ++nastepny;
        for (int x = 0; x < obraz.szerokosc; ++x) {
            const std::uint8_t* p = wiersz + static_cast<std::size_t>(ZrodloProbki(x, obraz.szerokosc, dekoder.Szerokosc())) * 3;
            // libjpeg's weights of RGB in grey.
            const auto szary = static_cast<std::uint8_t>((19595u * p[0] + 38470u * p[1] + 7471u * p[2] + 32768u) >> 16);
            // The grey weights add up to 65536 and 32768 is half of that, so the shift rounds to
            // nearest and white stays 255. Grey is still stored as three equal bytes, as the
            // raster holds triples.
            for (int k = 0; k < 3; ++k)
                obraz.piksele.push_back(opcje.szarosc ? szary : p[k]);
        }
    }
    dekoder.Zakoncz();
    return obraz;
}

} // namespace kadrel
