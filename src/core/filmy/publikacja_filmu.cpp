// SPDX-License-Identifier: MIT
#include "core/filmy/film.h"
#include "core/filmy/przepakowanie.h"
#include "core/filmy/wejscie_filmu.h"
#include "core/platforma/blad.h"

#include <unistd.h>

#include <algorithm>
#include <thread>

namespace kadrel {

WynikPublikacji OpublikujFilm(const QString& zrodlo, int deskryptor, const OpcjePublikacji& opcje)
{
    const InformacjeOFilmie film = ZbadajFilm(zrodlo, opcje.limity);
    WejscieFilmu wejscie(zrodlo, opcje.limity, opcje.przerwano);
    if (::ftruncate(deskryptor, 0) != 0)
        throw Blad(QStringLiteral("Nie można zapisać filmu „%1”.").arg(wejscie.Nazwa()));
    return film.doPrzepakowania ? Przepakuj(wejscie, deskryptor, opcje) : Przekoduj(wejscie, deskryptor, opcje);
}

void WyciszBibliotekiFilmow()
{
    av_log_set_level(AV_LOG_QUIET);
}

namespace {

// Pictures of more than 8 bits (HDR video from phones) take two bytes a sample in the decoder.
double BajtyProbki(const InformacjeOFilmie& film)
{
    return film.bitowProbki > 8 ? 2 : 1;
}

} // namespace

std::int64_t PamiecKlatki(const InformacjeOFilmie& film)
{
    const double piksele = static_cast<double>(film.szerokosc) * film.wysokosc;
    return (std::int64_t{8} << 20) + film.probki * 100 + static_cast<std::int64_t>(piksele * (BajtyProbki(film) * 1.5 * 20 + 3 * 3));
}

// Measured with bench/filmy.sh (the peak resident memory above what the process held before the
// work, HEVC 1080p and 4K sources, 1, 4 and every core's threads, outputs of 520, 1920 and 3840
// pixels) and rounded up: libx264's look-ahead and reference frames at the output's size, the
// decoder's reference frames at the source's, both growing with the threads; for remuxing, the
// demuxer's index, the muxer's sample tables and the pass that moves the index to the front.
std::int64_t PamiecPublikacji(const InformacjeOFilmie& film, const OpcjePublikacji& opcje)
{
    constexpr std::int64_t kMiB = std::int64_t{1} << 20;
    const std::int64_t stale = 4 * kMiB + film.probki * 200 + film.bitow / 8 * 2;
    if (film.doPrzepakowania)
        return stale;
    const std::int64_t watki = opcje.watki > 0 ? opcje.watki : std::max(1u, std::thread::hardware_concurrency()) + 2;
    const RozmiarObrazu wyjscie = RozmiarPrzekodowanego(film.szerokosc, film.wysokosc, opcje.najdluzszyBok);
    const double megapikseleWejscia = static_cast<double>(film.szerokosc) * film.wysokosc / 1e6;
    const double megapikseleWyjscia = static_cast<double>(wyjscie.szerokosc) * wyjscie.wysokosc / 1e6;
    const double mib = 28 + megapikseleWejscia * BajtyProbki(film) * static_cast<double>(16 + 4 * watki) +
                       megapikseleWyjscia * static_cast<double>(170 + 20 * (watki - 1));
    return stale + static_cast<std::int64_t>(mib * static_cast<double>(kMiB));
}

} // namespace kadrel
