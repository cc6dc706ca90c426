#pragma once

#include "gallery/dane_strony.h"
#include "gallery/pamiec_galerii.h"
#include "imaging/jpeg_dekoder.h"
#include "imaging/obraz_rgb.h"
#include "imaging/skaluj_obraz.h"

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

// A photo's two images, made by a worker and waiting under temporary names to be put in place.
struct GotoweZdjecie {
    QString tymczasowyMaly;
    QString tymczasowyDuzy;
    ObrazRgb miniatura;
    QString blad;              // empty when both images were made
    QString powod;             // the same without the photo's name
    bool bladZapisu = false;   // the failure was writing an image, not reading the photo
    bool malyGotowy = false;   // on a failure: the thumbnail had been made before it
    bool zPamieci = false;     // both images on disk are still those of an earlier run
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
    Filtr filtr = Filtr::Najblizszy;
    // What the decoders in flight may hold together; a progressive photo's coefficient buffer
    // counts in full. One photo above it runs alone.
    std::int64_t budzetPamieci = std::int64_t{2} << 30;
};

// Decodes every photo once on a pool of workers and hands the results over in list order.
// Workers run at most a window of photos ahead of the one being committed, the largest first,
// so one big photo does not run alone at the end while memory stays bounded on any folder.
class PotokZdjec {
public:
    PotokZdjec(QList<ZadanieZdjecia> zadania, QString katalogGalerii, UstawieniaPotoku ustawienia,
               const PamiecGalerii& pamiec, PrzygotujStrony strony);
    // Stops the workers and removes the temporary files of results nobody took.
    ~PotokZdjec();
    PotokZdjec(const PotokZdjec&) = delete;
    PotokZdjec& operator=(const PotokZdjec&) = delete;

    // The result of photo i, waiting for it if needed; czekanie runs every few dozen
    // milliseconds meanwhile, so a window stays responsive.
    GotoweZdjecie Odbierz(int i, const std::function<void()>& czekanie);

private:
    void Pracuj();
    int Dopusc(int doIndeksu); // returns how many photos it let in
    GotoweZdjecie Przetworz(const ZadanieZdjecia& zadanie);
    bool ZPamieci(GotoweZdjecie& wynik, const QString& malyDocelowy);
    void Zajmij(std::int64_t bajty);
    void Zwolnij(std::int64_t bajty);

    const QList<ZadanieZdjecia> zadania_;
    const QString katalogGalerii_;
    const UstawieniaPotoku ustawienia_;
    const PamiecGalerii& pamiec_;
    const PrzygotujStrony strony_;
    const int okno_;

    std::mutex mutex_;
    std::condition_variable praca_;  // workers: a photo to take, or the end
    std::condition_variable gotowe_; // the committer: the photo it waits for is done
    int czekaNa_ = -1;
    std::priority_queue<std::pair<qint64, int>> kandydaci_; // (size, -index): largest, then earliest
    int dopuszczone_ = 0;
    std::vector<std::optional<GotoweZdjecie>> wyniki_;
    std::vector<bool> odebrane_;
    bool koniec_ = false;

    std::mutex mutexBudzetu_;
    std::condition_variable zwolnienie_;
    std::int64_t zajete_ = 0;

    std::vector<std::thread> watki_;
};
