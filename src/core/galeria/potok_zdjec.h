// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/pamiec_galerii.h"
#include "core/obrazy/obraz_rgb.h"
#include "core/platforma/katalog.h"
#include "core/platforma/potok_zadan.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kadrel {

struct ZadanieZdjecia {
    int pozycja = 0;       // k, the photo's position in the list
    QString nazwa;         // the lower-cased name the gallery uses
    QString sciezkaZrodla; // the real file on disk
    QString opis;
    qint64 rozmiar = 0;    // of the source file: the bigger, the sooner it is started
    QString opisZMetadanych{}; // the caption the photo carries, as the list read it
    QString daneZdjecia{}; // the photo-data line of its page, as the worker read it
    int album = 0;         // in a gallery of albums, the album whose photo it is, in the run's order
};

// A photo's images as a worker made them, waiting in memory as their JPEG bytes to be written
// in list order, so a full disk stops the run where a one-photo-at-a-time run would stop.
struct ObrazyZdjecia {
    std::vector<QByteArray> jpegi; // one per box of the run, in its order
    ObrazRgb podglad;              // the thumbnail, only for a caller that shows it
    QString blad;                  // empty when the images were made
    QString powod;                 // the same without the photo's name
    bool zPamieci = false;         // the images on disk are still those of an earlier run
    QString uszkodzenie;           // why the images hold only what could be read of the photo; empty: whole
    WpisPamieci wpis;              // what the images are made from
    QString daneZdjecia;           // the photo-data line, when the run writes one
    bool przezroczyste = false;    // laid over the pages' background, so the images follow its colour
    std::shared_ptr<NowyPlik> film; // a video's published file, under its temporary name until committed
};

// The work on one photo, on a worker thread; nothing given up returns no result.
using PracaNadZdjeciem = std::function<std::optional<ObrazyZdjecia>(const ZadanieZdjecia&, Przydzial&)>;

// The photos of a run as jobs of the pool, each costing its file's size, their images handed
// over in list order. Whatever the work throws becomes that photo's error: nothing leaves a
// worker thread.
class PotokZdjec {
public:
    // Throws Blad when not even one worker thread can be started; fewer than asked do the work.
    PotokZdjec(QList<ZadanieZdjecia> zadania, UstawieniaPotoku ustawienia, PracaNadZdjeciem praca);

    // The result of photo i, waiting for it if needed; czekanie runs every few dozen
    // milliseconds meanwhile, so a window stays responsive, and ends the wait, with no result,
    // when it returns false. Photos are taken in list order.
    std::optional<ObrazyZdjecia> Odbierz(int i, const std::function<bool()>& czekanie);

private:
    bool Zrob(int i, Przydzial& przydzial);

    const QList<ZadanieZdjecia> zadania_;
    const PracaNadZdjeciem praca_;
    std::vector<std::optional<ObrazyZdjecia>> wyniki_;
    PotokZadan potok_; // last: its workers stop before the results go
};

} // namespace kadrel
