// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/dane_strony.h"
#include "core/gallery/pamiec_galerii.h"
#include "core/imaging/jpeg_dekoder.h"
#include "core/imaging/obraz_rgb.h"
#include "core/imaging/skaluj_obraz.h"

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
    int numer = 0;         // N, its number in the gallery
    QString nazwa;         // the lower-cased name the gallery uses
    QString sciezkaZrodla; // the real file on disk
    QString opis;
    qint64 rozmiar = 0;    // of the source file: the bigger, the sooner it is started
};

// A photo's two images, made by a worker and waiting in memory to be written in list order, so
// a full disk stops the run where a one-photo-at-a-time run would stop.
struct GotoweZdjecie {
    QByteArray jpegMaly;
    QByteArray jpegDuzy;
    ObrazRgb miniatura;
    QString blad;              // empty when both images were made
    QString powod;             // the same without the photo's name
    bool zPamieci = false;     // both images on disk are still those of an earlier run
    QString uszkodzenie;       // why the images hold only what could be read of the photo; empty: whole
    WpisPamieci wpis;          // what the images are made from
    std::vector<GotowaStrona> strony; // its photo and slideshow pages, made by the worker too
};

// Makes a photo's pages; runs on the workers.
using PrzygotujStrony = std::function<std::vector<GotowaStrona>(const ZadanieZdjecia&)>;

struct UstawieniaPotoku {
    Pudelko maly;
    Pudelko duzy;
    int watki = 0; // 0: every core
    LimityDekodowania limity;
    // What the photos in flight and the results waiting may hold together: a progressive photo's
    // coefficient buffer in full, and the output images. The photo at the commit point may go
    // above it, so one photo too big for it runs alone.
    std::int64_t budzetPamieci = std::int64_t{2} << 30;
    Filtr filtr = Filtr::Najblizszy;
};

// What one photo's output images take while they are made: each raster and its JPEG.
std::int64_t PamiecWyjscia(const Pudelko& pudelko);

// Decodes every photo once on a pool of workers and hands the results over in list order.
// One worker takes the photos in list order, so the photo at the commit point has always been
// started and progress never waits behind photos far ahead. The others take the photo at the
// commit point when nobody has it yet, and otherwise the largest photo of a window ahead, so one
// big photo does not run alone at the end. Memory stays bounded on any folder.
class PotokZdjec {
public:
    // Throws Blad when not even one worker thread can be started; fewer than asked do the work.
    PotokZdjec(QList<ZadanieZdjecia> zadania, QString katalogGalerii, UstawieniaPotoku ustawienia,
               const PamiecGalerii& pamiec, PrzygotujStrony strony);
    ~PotokZdjec();
    PotokZdjec(const PotokZdjec&) = delete;
    PotokZdjec& operator=(const PotokZdjec&) = delete;

    // The result of photo i, waiting for it if needed; czekanie runs every few dozen
    // milliseconds meanwhile, so a window stays responsive. Photos are taken in list order.
    GotoweZdjecie Odbierz(int i, const std::function<void()>& czekanie);

private:
    void UruchomWatki();
    void Pracuj(bool wKolejnosci);
    int Wybierz(std::unique_lock<std::mutex>& blokada, bool wKolejnosci); // -1: the end
    int PierwszyNierozpoczety() const; // -1: every photo let in has been started
    int Dopusc(int doIndeksu); // returns how many photos it let in
    std::optional<GotoweZdjecie> Wykonaj(int i); // empty: given up for the photo at the commit point
    bool Przetworz(int i, GotoweZdjecie& wynik);
    bool ZPamieci(GotoweZdjecie& wynik, const QString& malyDocelowy);
    bool Zajmij(int i, std::int64_t bajty); // false: give the photo up for the one at the commit point
    void Zwolnij(std::int64_t bajty);

    const QList<ZadanieZdjecia> zadania_;
    const QString katalogGalerii_;
    const UstawieniaPotoku ustawienia_;
    const PamiecGalerii& pamiec_;
    const PrzygotujStrony strony_;
    const int okno_;

    std::mutex mutex_;
    std::condition_variable praca_;      // workers: a photo to take, or the end
    std::condition_variable gotowe_;     // the committer: the photo it waits for is done
    std::condition_variable zwolnienie_; // workers waiting for memory: some was freed, or the commit point moved
    int punktZatwierdzania_ = 0;         // the photo the committer takes next
    std::priority_queue<std::pair<qint64, int>> kandydaci_; // (size, -index): largest, then earliest
    int dopuszczone_ = 0;
    std::vector<bool> rozpoczete_;
    std::vector<std::optional<GotoweZdjecie>> wyniki_;
    std::vector<std::int64_t> trzymane_; // what each waiting result holds of the budget
    bool koniec_ = false;
    std::int64_t zajete_ = 0;

    std::vector<std::thread> watki_;
};
