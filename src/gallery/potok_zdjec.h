#pragma once

#include "imaging/jpeg_dekoder.h"
#include "imaging/obraz_rgb.h"
#include "imaging/skaluj_obraz.h"

#include <QList>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

struct ZadanieZdjecia {
    int pozycja = 0;       // k, the photo's position in the list
    QString nazwa;         // the lower-cased name the gallery uses
    QString sciezkaZrodla; // the real file on disk
    QString opis;
};

// A photo's two images, made by a worker and waiting under temporary names to be put in place.
struct GotoweZdjecie {
    QString tymczasowyMaly;
    QString tymczasowyDuzy;
    ObrazRgb miniatura;
    QString blad;              // empty when both images were made
    bool malyGotowy = false;   // on a failure: the thumbnail had been made before it
};

// Decodes every photo once on a pool of workers, a bounded number ahead of the one being
// committed, and hands the results over in list order.
class PotokZdjec {
public:
    PotokZdjec(QList<ZadanieZdjecia> zadania, QString katalogGalerii, Pudelko maly, Pudelko duzy, int watki,
               LimityDekodowania limity);
    // Waits for the workers and removes the temporary files of results nobody took.
    ~PotokZdjec();
    PotokZdjec(const PotokZdjec&) = delete;
    PotokZdjec& operator=(const PotokZdjec&) = delete;

    // The result of photo i, waiting for it if needed; czekanie runs every few dozen
    // milliseconds meanwhile, so a window stays responsive.
    GotoweZdjecie Odbierz(int i, const std::function<void()>& czekanie);

    static QString NazwaTymczasowa(const QString& katalogGalerii, const QString& nazwa, int pozycja);

private:
    void ZlecKolejne(int doIndeksu);
    GotoweZdjecie Przetworz(const ZadanieZdjecia& zadanie) const;

    const QList<ZadanieZdjecia> zadania_;
    const QString katalogGalerii_;
    const Pudelko maly_;
    const Pudelko duzy_;
    const LimityDekodowania limity_;
    const int okno_;

    std::mutex mutex_;
    std::condition_variable gotowe_;
    std::vector<std::optional<GotoweZdjecie>> wyniki_;
    std::vector<bool> odebrane_;
    int zlecone_ = 0;
    std::atomic<bool> przerwane_{false};

    QThreadPool pula_;
};
