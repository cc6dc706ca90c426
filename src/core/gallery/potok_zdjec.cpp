// SPDX-License-Identifier: MIT
#include "core/gallery/potok_zdjec.h"

#include "core/platform/awarie.h"
#include "core/platform/blad.h"
#include "core/platform/opis_bledu.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace {

// Works on the photos of a list in several threads and hands the results to the caller in list
// order. Workers start the largest photo of a window ahead of the commit point, except the first
// worker, which follows the list. Before its heavy work a photo reserves memory through Przydzial,
// and Odbierz gives back what its result still holds. The queue, the results and the count of
// memory taken are shared under mutex_, with separate conditions for new work, freed memory and a
// finished result. The caller is to take indices from 0 upwards, each once, since taking a result
// empties its place.
int LiczbaWatkow(int zadane)
{
    return zadane > 0 ? zadane : std::max(1, QThread::idealThreadCount());
}

// Among thousands of photos the user must learn which one failed; libjpeg's message alone
// ("JPEG error #55") does not say.
QString ZNazwaZdjecia(const QString& komunikat, const QString& sciezka)
{
    // Both texts go into one call of arg, so a "%1" inside a message or a path is left as it is.
    return komunikat.contains(sciezka) ? komunikat : QStringLiteral("%1 (%2)").arg(komunikat, sciezka);
}

// What a result keeps of the budget while it waits to be committed.
std::int64_t Trzymane(const ObrazyZdjecia& wynik)
{
    // Counts the preview's pixels and the compressed images, the bulky parts of a result; the
    // short texts are left out.
    std::int64_t bajty = static_cast<std::int64_t>(wynik.podglad.piksele.size());
    for (const QByteArray& jpeg : wynik.jpegi)
        bajty += jpeg.size();
    return bajty;
}

} // namespace

bool Przydzial::Zajmij(std::int64_t bajty)
{
    if (!potok_.Zajmij(i_, bajty))
        return false;
    // Added only after the pipeline has granted the memory, so Pracuj can later give back exactly
    // what this photo took, even over several requests.
    zajete_ += bajty;
    return true;
}

PotokZdjec::PotokZdjec(QList<ZadanieZdjecia> zadania, UstawieniaPotoku ustawienia, PracaNadZdjeciem praca)
    : zadania_(std::move(zadania)),
      ustawienia_(ustawienia),
      praca_(std::move(praca)),
      // Wide enough that a big photo enters long before its turn to be committed; the results
      // waiting inside it hold only their compressed images and thumbnails.
      okno_(std::max(64, 16 * LiczbaWatkow(ustawienia.watki))),
      rozpoczete_(static_cast<std::size_t>(zadania_.size()), false),
      wyniki_(static_cast<std::size_t>(zadania_.size())),
      trzymane_(static_cast<std::size_t>(zadania_.size()), 0)
{
    // No lock is needed yet, as no worker runs. The window has to be filled and the members set up
    // before UruchomWatki, because a worker uses them at once.
    Dopusc(std::min<int>(okno_, static_cast<int>(zadania_.size())));
    UruchomWatki();
}

void PotokZdjec::UruchomWatki()
{
    // Three photos on eight cores get three threads. An empty list still gets one, which sleeps
    // until the destructor wakes it.
    const int watki = std::min<int>(LiczbaWatkow(ustawienia_.watki), std::max<int>(1, static_cast<int>(zadania_.size())));
    watki_.reserve(static_cast<std::size_t>(watki));
    for (int i = 0; i < watki; ++i) {
        try {
            // An injected failure is thrown as the same exception as a real one, so both take the
            // path below.
            if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::UtworzWatek, QString::number(i)))
                throw std::system_error(awaria, std::generic_category());
            // The first worker goes through the list in order, so the photo at the commit point
            // always has a worker however long the largest photos ahead of it take.
            watki_.emplace_back([this, wKolejnosci = i == 0] { Pracuj(wKolejnosci); });
        } catch (const std::system_error& blad) {
            // A process limit on threads: those that started do the work.
            if (watki_.empty())
                throw Blad(QStringLiteral("Nie można uruchomić żadnego wątku roboczego: %1")
                               .arg(OpisBleduPolski(blad.code().value())));
            return;
        }
    }
}

PotokZdjec::~PotokZdjec()
{
    {
        const std::lock_guard blokada(mutex_);
        // Set under the mutex, so a worker that has just tested the flag cannot miss the wake-up
        // before it starts waiting. Both conditions are woken, for workers without a photo and for
        // those waiting for memory. A photo already being worked on is finished before its thread
        // can be joined.
        koniec_ = true;
    }
    jestPraca_.notify_all();
    zwolnienie_.notify_all();
    for (std::thread& watek : watki_)
        watek.join();
}

int PotokZdjec::Dopusc(int doIndeksu)
{
    const int przed = dopuszczone_;
    // The index is stored negated so that, of photos of equal size, the earlier one is taken
    // first: -3 is greater than -7.
    for (; dopuszczone_ < doIndeksu; ++dopuszczone_)
        kandydaci_.emplace(zadania_[dopuszczone_].rozmiar, -dopuszczone_);
    // The number of photos let in tells Odbierz whether there is anything to wake the workers for.
    return dopuszczone_ - przed;
}

// Photos before the commit point have been handed over already, so the search begins there and
// ends at the edge of the window. The caller must hold mutex_.
int PotokZdjec::PierwszyNierozpoczety() const
{
    for (int i = punktZatwierdzania_; i < dopuszczone_; ++i) {
        if (!rozpoczete_[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

int PotokZdjec::Wybierz(std::unique_lock<std::mutex>& blokada, bool wKolejnosci)
{
    for (;;) {
        if (koniec_)
            return -1;
        if (const int pierwszy = wKolejnosci ? PierwszyNierozpoczety() : -1; pierwszy >= 0) {
            // The photo stays in kandydaci_, as only the top can be removed; the mark makes the
            // other workers drop it when it comes up.
            rozpoczete_[static_cast<std::size_t>(pierwszy)] = true;
            return pierwszy;
        }
        while (!wKolejnosci && !kandydaci_.empty()) {
            const int i = -kandydaci_.top().second;
            kandydaci_.pop();
            if (!rozpoczete_[static_cast<std::size_t>(i)]) {
                rozpoczete_[static_cast<std::size_t>(i)] = true;
                return i;
            }
        }
        // Waiting releases the mutex, and the loop then tests everything anew, since another
        // worker may have taken the photo or the wake-up may have had no cause.
        jestPraca_.wait(blokada);
    }
}

// The mutex is held while a photo is chosen and its result stored, but not during the work itself,
// so the photos really run side by side.
void PotokZdjec::Pracuj(bool wKolejnosci)
{
    std::unique_lock blokada(mutex_);
    for (;;) {
        const int i = Wybierz(blokada, wKolejnosci);
        if (i < 0)
            return;
        blokada.unlock();
        Przydzial przydzial(*this, i);
        std::optional<ObrazyZdjecia> wynik = Wykonaj(i, przydzial);
        // What the result keeps stays taken until the committer has it; the rest goes back now.
        const std::int64_t trzymane = wynik ? Trzymane(*wynik) : 0;
        // Called before the mutex is locked again, because Zwolnij locks it itself. A photo that
        // reserved 80 MB and whose result holds 3 MB gives back 77 MB here, and Odbierz the other
        // 3 MB.
        Zwolnij(przydzial.zajete_ - trzymane);
        blokada.lock();
        // There is no result when the work gave up, as it does when Zajmij refuses memory at the
        // end; Wybierz then returns -1 and the thread finishes.
        if (!wynik)
            continue;
        trzymane_[static_cast<std::size_t>(i)] = trzymane;
        wyniki_[static_cast<std::size_t>(i)] = std::move(*wynik);
        // Odbierz waits only for the photo at the commit point. A result that is ready earlier
        // needs no signal, as Odbierz looks for it before it waits.
        if (i == punktZatwierdzania_)
            gotowe_.notify_one();
    }
}

std::optional<ObrazyZdjecia> PotokZdjec::Odbierz(int i, const std::function<bool()>& czekanie)
{
    std::unique_lock blokada(mutex_);
    punktZatwierdzania_ = i;
    // With a window of 64, asking for photo 10 lets in the photos up to index 73.
    if (Dopusc(std::min<int>(i + okno_, static_cast<int>(zadania_.size()))) > 0)
        jestPraca_.notify_all();
    // The worker of photo i may be waiting for memory as an ordinary photo; now that it is at the
    // commit point it may go on, and must be woken to notice.
    zwolnienie_.notify_all();
    const auto gotowy = [&] { return wyniki_[static_cast<std::size_t>(i)].has_value(); };
    // The wait is cut into steps of 40 ms so that czekanie is called regularly. It runs without
    // the mutex, so the workers are not held up, and its false ends the wait with the commit point
    // still at i.
    while (!gotowe_.wait_for(blokada, std::chrono::milliseconds(40), gotowy)) {
        blokada.unlock();
        if (!czekanie())
            return std::nullopt;
        blokada.lock();
    }
    ObrazyZdjecia wynik = std::move(*wyniki_[static_cast<std::size_t>(i)]);
    wyniki_[static_cast<std::size_t>(i)].reset();
    zajete_ -= trzymane_[static_cast<std::size_t>(i)];
    trzymane_[static_cast<std::size_t>(i)] = 0;
    // Moved on at once, so the next photo can pass the budget while the caller is still busy with
    // this result.
    punktZatwierdzania_ = i + 1;
    blokada.unlock();
    zwolnienie_.notify_all();
    jestPraca_.notify_one();
    return wynik;
}

bool PotokZdjec::Zajmij(int i, std::int64_t bajty)
{
    std::unique_lock blokada(mutex_);
    for (;;) {
        // The photo at the commit point gets its memory even above the budget. Otherwise one
        // larger than the whole budget, or one kept out by finished results behind it, would wait
        // forever, as those are freed only after it. With a budget of 2048 MB and 1900 MB taken,
        // another photo asking for 200 MB waits.
        if (i == punktZatwierdzania_ || zajete_ + bajty <= ustawienia_.budzetPamieci) {
            zajete_ += bajty;
            return true;
        }
        if (koniec_)
            return false;
        zwolnienie_.wait(blokada);
    }
}

void PotokZdjec::Zwolnij(std::int64_t bajty)
{
    {
        const std::lock_guard blokada(mutex_);
        zajete_ -= bajty;
    }
    // All are woken because they wait for different amounts: a single one might still not fit
    // while another would.
    zwolnienie_.notify_all();
}

// Turns an exception of the work into a result with powod and blad set, since one that left the
// thread would end the program. The caller thus learns of a failure when that photo's turn comes.
// An empty result of the work is passed on unchanged.
std::optional<ObrazyZdjecia> PotokZdjec::Wykonaj(int i, Przydzial& przydzial)
{
    const ZadanieZdjecia& zadanie = zadania_[i];
    ObrazyZdjecia wynik;
    try {
        return praca_(zadanie, przydzial);
    } catch (const Blad& blad) {
        wynik.powod = blad.Komunikat();
        wynik.blad = ZNazwaZdjecia(wynik.powod, zadanie.sciezkaZrodla);
    } catch (const std::bad_alloc&) {
        wynik.powod = QStringLiteral("Za mało pamięci, by przetworzyć zdjęcie %1").arg(zadanie.sciezkaZrodla);
        wynik.blad = wynik.powod;
    } catch (const std::exception& blad) {
        wynik.powod = QString::fromLocal8Bit(blad.what());
        wynik.blad = ZNazwaZdjecia(wynik.powod, zadanie.sciezkaZrodla);
    } catch (...) {
        wynik.powod = QStringLiteral("Nieznany błąd przy zdjęciu %1").arg(zadanie.sciezkaZrodla);
        wynik.blad = wynik.powod;
    }
    return wynik;
}
