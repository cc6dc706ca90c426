// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/potok_zdjec.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/katalog.h"

#include <atomic>
#include <optional>
#include <vector>

namespace kadrel {

// What a video's job on a worker and the run's own thread share while it works.
struct SygnalyPracy {
    std::atomic<float>* postep = nullptr;      // how far the job has come, 0 to 1
    const std::atomic<bool>* koniec = nullptr; // the run is ending: stop now
};

// The threads of one video's decoder and encoder: enough for a transcode to go on beside the
// photos of the other workers, few enough that its frames in flight stay in the budget.
inline constexpr int kWatkowFilmu = 4;

// How a run makes a video's images and its published file.
struct UstawieniaFilmu {
    std::vector<Pudelko> pudelka; // of its images, in the order of NazwyObrazow
    Filtr filtr = Filtr::Najblizszy;
    bool podglad = false;  // the thumbnail's raster kept for a window that shows it
    int najdluzszyBok = 0; // of a transcoded video's picture
};

// The work on one video, on a worker: its still frame made into the images a photo gets, then
// the video published into a new file of the gallery's folder (ObrazyZdjecia::film), which the
// committer puts in place. wynik holds the video's entry as the run records it. Nothing when the
// budget has no room now, or when the run ends meanwhile.
std::optional<ObrazyZdjecia> ZrobObrazyFilmu(const ZadanieZdjecia& zadanie, const UstawieniaFilmu& ustawienia,
                                             const Katalog& folder, ObrazyZdjecia wynik, Przydzial& przydzial,
                                             const SygnalyPracy& sygnaly);

} // namespace kadrel
