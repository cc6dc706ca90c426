// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/blok_pamieci.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <set>
#include <thread>
#include <vector>

namespace kadrel {

// What a job holds of the memory budget. The job at the commit point runs alone when it needs
// more than there is, so one job too big for the budget runs rather than never, and the jobs in
// work never hold more than the budget together.
class Przydzial {
public:
    // Takes bajty of the budget for the job and, when blok is more than 0, one of the pool's
    // reusable blocks of at least blok bytes, counted in the budget for as long as the pool keeps
    // it. False when there is no room now, or the run ends: the job gives up, and the pool takes
    // it up again once that much is free or when its turn to be committed comes. A worker never
    // waits for memory while other jobs fit.
    bool Zajmij(std::int64_t bajty, std::int64_t blok = 0);
    // The block taken by Zajmij; nullptr when none was asked for.
    BlokPamieci* Blok() const { return blok_.get(); }
    // Of what the job took, what its result keeps until it is taken; the rest goes back when the
    // job ends.
    void Zatrzymaj(std::int64_t bajty) { zatrzymane_ = bajty; }
    // Threads the job may keep busy besides its own: while fewer jobs are left than the pool may
    // run threads, those with nothing to take are shared among the jobs in work and those still to
    // start. 0 otherwise.
    int WolneWatki();

private:
    friend class PotokZadan;
    Przydzial(class PotokZadan& potok, int i) : potok_(potok), i_(i) {}
    PotokZadan& potok_;
    int i_;
    std::int64_t zajete_ = 0;
    std::int64_t odmowa_ = 0; // what the job asked for in all when there was no room; 0: none
    std::int64_t zatrzymane_ = 0;
    std::unique_ptr<BlokPamieci> blok_;
    int pozyczone_ = 0;
};

// The work on one job, on a worker thread: true when it is done, false when it gave up for
// memory. What it throws is thrown again to the one who waits for it.
using PracaZadania = std::function<bool(int zadanie, Przydzial&)>;

// What the jobs in flight and the results waiting may hold together.
struct UstawieniaPotoku {
    int watki = 0; // 0: every core
    std::int64_t budzetPamieci = std::int64_t{2} << 30;
};

// Runs jobs on a pool of workers; their results are taken in order. Each job has a cost, its
// share of all the work: the pool knows nothing else of what a job does. A free worker first
// takes the job at the commit point when nobody has it. One worker takes the jobs in order:
// every job before the one it takes has been started or put off for memory, so the job at the
// commit point always has a worker. The others take the costliest job of a window ahead, so one
// big job does not run alone at the end, as long as it is at least half a worker's share of the
// work left; cheaper ones they too take in order. A job far beyond the window enters it at once
// when it alone is a worker's share of all the work left. A job put off for memory is taken
// again, costliest first, once it fits. Memory stays bounded whatever the jobs.
class PotokZadan {
public:
    // Throws Blad when not even one worker thread can be started; fewer than asked do the work.
    PotokZadan(std::vector<std::int64_t> koszty, UstawieniaPotoku ustawienia, PracaZadania praca);
    ~PotokZadan();
    PotokZadan(const PotokZadan&) = delete;
    PotokZadan& operator=(const PotokZadan&) = delete;

    // Waits for job i, the next in order; czekanie runs every few dozen milliseconds meanwhile,
    // so a window stays responsive, and ends the wait when it returns false. True once job i is
    // done; then its result is the caller's, and Odebrano(i) gives back what it kept.
    bool Czekaj(int i, const std::function<bool()>& czekanie);
    void Odebrano(int i);

private:
    friend class Przydzial;
    enum class Stan : std::uint8_t { Czeka, WToku, Odlozone, Gotowe };
    using Kolejka = std::priority_queue<std::pair<std::int64_t, int>>; // (cost, -index): costliest, then earliest

    void UruchomWatki();
    void Pracuj(bool wKolejnosci);
    int Wybierz(std::unique_lock<std::mutex>& blokada, bool wKolejnosci); // -1: the end
    int PierwszyWolny() const;
    int NajwiekszyWolny();
    int NajwiekszyLubPierwszyWolny();
    bool Wolne(int i) const; // not in work, and it may take what it needs now
    // Whether job i may take bajty more of the budget now. The job at the commit point, when
    // there is no room, waits until no other job is in work and then runs alone; the others
    // leave it what it asked for, so it does not wait behind jobs started after it.
    bool Miesci(int i, std::int64_t bajty) const;
    std::int64_t WolneDlaInnych() const;
    void Dopusc(int doIndeksu);
    void DopuscDuze();
    void Zakoncz(int i, Przydzial& przydzial, bool gotowe);
    bool Zajmij(Przydzial& przydzial, std::int64_t bajty, std::int64_t blok);
    std::unique_ptr<BlokPamieci> WezBlok(std::int64_t blok, std::int64_t& nowy);
    int Pozycz();

    const std::vector<std::int64_t> koszty_;
    const UstawieniaPotoku ustawienia_;
    const PracaZadania praca_;
    const int okno_;
    const int zadan_;
    const int rdzeni_; // the threads asked for
    int liczbaWatkow_ = 0;

    std::mutex mutex_;
    std::condition_variable jestPraca_; // workers: a job to take (memory freed, the commit point moved), or the end
    std::condition_variable gotowe_;    // the committer: the job it waits for is done
    int punktZatwierdzania_ = 0;
    Kolejka kandydaci_;   // let in, perhaps started since
    Kolejka dalsze_;      // not let in yet, perhaps let in early since
    int granicaOkna_ = 0; // jobs before it are let in
    std::vector<bool> dopuszczone_;
    std::int64_t pozostalaPraca_ = 0; // the costs of the jobs not done
    std::vector<Stan> stan_;
    std::set<std::pair<std::int64_t, int>> odlozone_; // (what it needs, index): put off for memory
    std::vector<std::int64_t> potrzeba_;
    std::vector<std::int64_t> trzymane_; // what each waiting result holds of the budget
    std::vector<std::exception_ptr> bledy_;
    bool koniec_ = false;
    std::int64_t wPracy_ = 0;  // taken by the jobs in work, their blocks apart
    std::int64_t wynikow_ = 0; // held by the results waiting
    std::int64_t wBlokach_ = 0; // every block the pool keeps, in use or not
    std::int64_t wolnychBlokow_ = 0; // of them, the blocks no job uses
    std::multimap<std::int64_t, std::unique_ptr<BlokPamieci>> bloki_; // no job uses them, by size
    int zadanWPracy_ = 0;
    int czekajacych_ = 0; // jobs not yet started
    int pozyczonych_ = 0;

    std::vector<std::thread> watki_;
};

} // namespace kadrel
