// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/pamiec_galerii.h"
#include "core/obrazy/obraz_rgb.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <set>
#include <thread>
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
};

// What a worker holds of the memory budget for its photo. The photo at the commit point runs
// alone when it needs more than there is, so one photo too big for the budget runs rather than
// never, and the photos in work never hold more than the budget together.
class Przydzial {
public:
    // Takes bajty of the budget for the photo. False when there is no room now, or the run ends:
    // the work gives the photo up, and the pool takes it up again once that much is free or when
    // its turn to be committed comes. A worker never waits for memory while other photos fit.
    bool Zajmij(std::int64_t bajty);

private:
    friend class PotokZdjec;
    Przydzial(class PotokZdjec& potok, int i) : potok_(potok), i_(i) {}
    PotokZdjec& potok_;
    int i_;
    std::int64_t zajete_ = 0;
    std::int64_t odmowa_ = 0; // what the photo asked for in all when there was no room; 0: none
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
// A free worker first takes the photo at the commit point when nobody has it. One worker takes
// the photos in list order: every photo before the one it takes has been started or put off for
// memory, so the photo at the commit point always has a worker and progress never waits behind
// photos far ahead. The others take the largest photo of a window ahead, so one big photo does
// not run alone at the end, as long as it is at least half a worker's share of the work left;
// smaller ones they too take in list order. A photo far beyond the window enters it at once when
// it alone is a worker's share of all the work left. A photo put off for memory is taken again,
// largest first, once it fits. Memory stays bounded on any folder. Whatever the work throws
// becomes that photo's error: nothing leaves a worker thread.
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
    enum class Stan : std::uint8_t { Czeka, WToku, Odlozone, Gotowe };

    void UruchomWatki();
    void Pracuj(bool wKolejnosci);
    int Wybierz(std::unique_lock<std::mutex>& blokada, bool wKolejnosci); // -1: the end
    int PierwszyWolny() const;   // in list order from the commit point; -1: none
    int NajwiekszyWolny();       // -1: none
    int NajwiekszyLubPierwszyWolny();
    bool Wolne(int i) const;     // not in work, and it may take what it needs now
    // Whether photo i may take bajty more of the budget now. The photo at the commit point, when
    // there is no room, waits until no other photo is in work and then runs alone, so a photo
    // bigger than the whole budget is made all the same; the others leave it what it asked for,
    // so it does not wait behind photos started after it.
    bool Miesci(int i, std::int64_t bajty) const;
    std::int64_t WolneDlaInnych() const;
    void Dopusc(int doIndeksu);
    void DopuscDuze();
    void Zakoncz(int i, Przydzial& przydzial, std::optional<ObrazyZdjecia> wynik);
    std::optional<ObrazyZdjecia> Wykonaj(int i, Przydzial& przydzial);
    bool Zajmij(int i, std::int64_t bajty);

    const QList<ZadanieZdjecia> zadania_;
    const UstawieniaPotoku ustawienia_;
    const PracaNadZdjeciem praca_;
    const int okno_;
    int liczbaWatkow_ = 0;

    std::mutex mutex_;
    std::condition_variable jestPraca_; // workers: a photo to take (memory freed, the commit point moved), or the end
    std::condition_variable gotowe_;    // the committer: the photo it waits for is done
    int punktZatwierdzania_ = 0;        // the photo the committer takes next
    using Kolejka = std::priority_queue<std::pair<qint64, int>>; // (size, -index): largest, then earliest
    Kolejka kandydaci_;                 // let in, perhaps started since
    Kolejka dalsze_;                    // not let in yet, perhaps let in early since
    int granicaOkna_ = 0;               // photos before it are let in
    std::vector<bool> dopuszczone_;
    qint64 pozostalaPraca_ = 0;         // the sizes of the photos without a result
    std::vector<Stan> stan_;
    std::set<std::pair<std::int64_t, int>> odlozone_; // (what it needs, index): put off for memory
    std::vector<std::int64_t> potrzeba_;
    std::vector<std::optional<ObrazyZdjecia>> wyniki_;
    std::vector<std::int64_t> trzymane_; // what each waiting result holds of the budget
    bool koniec_ = false;
    std::int64_t wPracy_ = 0;  // taken by the photos in work
    std::int64_t wynikow_ = 0; // held by the results waiting
    int zdjecWPracy_ = 0;

    std::vector<std::thread> watki_;
};

} // namespace kadrel
