// SPDX-License-Identifier: MIT
#pragma once

#include "core/filmy/film.h"
#include "core/platforma/katalog.h"

#include <QString>

#include <atomic>
#include <memory>

namespace kadrel {

// What a video's job on a worker and the run's own thread share while it works.
struct SygnalyPracy {
    std::atomic<float>* postep = nullptr;      // how far the job has come, 0 to 1
    const std::atomic<bool>* koniec = nullptr; // the run is ending: stop now
};

// The threads of one video's decoder and encoder while the other workers have photos of their
// own: enough for a transcode to go on beside them, few enough that its frames in flight stay
// in the budget. A video takes more once the pool has idle workers to lend.
inline constexpr int kWatkowFilmu = 4;

// How a run publishes its videos: at most this long a side when transcoded, on so many threads,
// telling and asking through sygnaly, which must outlive the options.
OpcjePublikacji OpcjePublikacjiFilmu(int najdluzszyBok, int watki, const SygnalyPracy& sygnaly);

// A video published into a new file of the gallery's folder that takes the name nazwa when the
// committer puts it in place; no file when the run ended meanwhile.
struct OpublikowanyFilm {
    std::shared_ptr<NowyPlik> plik;
    double dlugosc = 0; // seconds
};
OpublikowanyFilm OpublikujWGalerii(const QString& zrodlo, const Katalog& folder, const QString& nazwa,
                                   const OpcjePublikacji& opcje);

} // namespace kadrel
