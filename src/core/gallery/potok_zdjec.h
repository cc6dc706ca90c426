// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/pamiec_galerii.h"
#include "core/imaging/obraz_rgb.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <vector>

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
};

// What a worker holds of the memory budget for its photo. The photo at the commit point may go
// above the budget, so one photo too big for it runs rather than never.
class Przydzial {
public:
    // Waits until the budget has room; false when the run ends meanwhile: give the photo up.
    bool Zajmij(std::int64_t bajty);

private:
    friend class PotokZdjec;
    Przydzial(class PotokZdjec& potok, int i) : potok_(potok), i_(i) {}
    PotokZdjec& potok_;
    int i_;
    std::int64_t zajete_ = 0;
};

// The work on one photo, on a worker thread; nothing given up returns no result.
using PracaNadZdjeciem = std::function<std::optional<ObrazyZdjecia>(const ZadanieZdjecia&, Przydzial&)>;

// What the photos in flight and the results waiting may hold together (a progressive photo's
// coefficient buffer in full, the output images).
struct UstawieniaPotoku {
    int watki = 0; // 0: every core
    std::int64_t budzetPamieci = std::int64_t{2} << 30;
};

// Runs the work on every photo on a pool of workers and hands the results over in list order.
// One worker takes the photos in list order: every photo before the one it takes has been
// started, so the photo at the commit point always has a worker and progress never waits behind
// photos far ahead. The others take the largest photo of a window ahead, so one big photo does
// not run alone at the end. Memory stays bounded on any folder. Whatever the work throws becomes
// that photo's error: nothing leaves a worker thread.
class PotokZdjec {
public:
    // Throws Blad when not even one worker thread can be started; fewer than asked do the work.
    PotokZdjec(QList<ZadanieZdjecia> zadania, UstawieniaPotoku ustawienia, PracaNadZdjeciem praca);
    ~PotokZdjec();
    PotokZdjec(const PotokZdjec&) = delete;
    PotokZdjec& operator=(const PotokZdjec&) = delete;

    // The result of photo i, waiting for it if needed; czekanie runs every few dozen
    // milliseconds meanwhile, so a window stays responsive, and ends the wait, with no result,
    // when it returns false. Photos are taken in list order.
    std::optional<ObrazyZdjecia> Odbierz(int i, const std::function<bool()>& czekanie);

private:
    friend class Przydzial;
    void UruchomWatki();
    void Pracuj(bool wKolejnosci);
    int Wybierz(std::unique_lock<std::mutex>& blokada, bool wKolejnosci); // -1: the end
    int PierwszyNierozpoczety() const; // -1: every photo let in has been started
    int Dopusc(int doIndeksu); // returns how many photos it let in
    std::optional<ObrazyZdjecia> Wykonaj(int i, Przydzial& przydzial);
    bool Zajmij(int i, std::int64_t bajty);
    void Zwolnij(std::int64_t bajty);

    const QList<ZadanieZdjecia> zadania_;
    const UstawieniaPotoku ustawienia_;
    const PracaNadZdjeciem praca_;
    const int okno_;

    std::mutex mutex_;
    std::condition_variable jestPraca_;  // workers: a photo to take, or the end
    std::condition_variable gotowe_;     // the committer: the photo it waits for is done
    std::condition_variable zwolnienie_; // workers waiting for memory: some was freed, or the commit point moved
    int punktZatwierdzania_ = 0;         // the photo the committer takes next
    std::priority_queue<std::pair<qint64, int>> kandydaci_; // (size, -index): largest, then earliest
    int dopuszczone_ = 0;
    std::vector<bool> rozpoczete_;
    std::vector<std::optional<ObrazyZdjecia>> wyniki_;
    std::vector<std::int64_t> trzymane_; // what each waiting result holds of the budget
    bool koniec_ = false;
    std::int64_t zajete_ = 0;

    std::vector<std::thread> watki_;
};
