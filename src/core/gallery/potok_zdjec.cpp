// SPDX-License-Identifier: MIT
#include "core/gallery/potok_zdjec.h"

#include "core/gallery/nazwy_galerii.h"
#include "core/imaging/orientacja.h"
#include "core/imaging/wczytaj_obraz.h"
#include "core/platform/awarie.h"
#include "core/platform/blad.h"
#include "core/platform/opis_bledu.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace {

int LiczbaWatkow(int zadane)
{
    return zadane > 0 ? zadane : std::max(1, QThread::idealThreadCount());
}

// Among thousands of photos the user must learn which one failed; libjpeg's message alone
// ("JPEG error #55") does not say.
QString ZNazwaZdjecia(const QString& komunikat, const QString& sciezka)
{
    return komunikat.contains(sciezka) ? komunikat : QStringLiteral("%1 (%2)").arg(komunikat, sciezka);
}

// What a result keeps of the budget while it waits to be committed.
std::int64_t Trzymane(const GotoweZdjecie& wynik)
{
    return std::int64_t{wynik.jpegMaly.size()} + std::int64_t{wynik.jpegDuzy.size()}
           + static_cast<std::int64_t>(wynik.miniatura.piksele.size());
}

} // namespace

std::int64_t PamiecWyjscia(const Pudelko& pudelko)
{
    return 2 * std::int64_t{std::max(pudelko.szerokosc, 0)} * std::int64_t{std::max(pudelko.wysokosc, 0)} * 3;
}

PotokZdjec::PotokZdjec(QList<ZadanieZdjecia> zadania, QString katalogGalerii, UstawieniaPotoku ustawienia,
                       const PamiecGalerii& pamiec, PrzygotujStrony strony)
    : zadania_(std::move(zadania)),
      katalogGalerii_(std::move(katalogGalerii)),
      ustawienia_(ustawienia),
      pamiec_(pamiec),
      strony_(std::move(strony)),
      // Wide enough that a big photo enters long before its turn to be committed; the results
      // waiting inside it hold only their compressed images and thumbnails.
      okno_(std::max(64, 16 * LiczbaWatkow(ustawienia.watki))),
      rozpoczete_(static_cast<std::size_t>(zadania_.size()), false),
      wyniki_(static_cast<std::size_t>(zadania_.size())),
      trzymane_(static_cast<std::size_t>(zadania_.size()), 0)
{
    Dopusc(std::min<int>(okno_, static_cast<int>(zadania_.size())));
    UruchomWatki();
}

void PotokZdjec::UruchomWatki()
{
    const int watki = std::min<int>(LiczbaWatkow(ustawienia_.watki), std::max<int>(1, static_cast<int>(zadania_.size())));
    watki_.reserve(static_cast<std::size_t>(watki));
    for (int i = 0; i < watki; ++i) {
        try {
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
        koniec_ = true;
    }
    praca_.notify_all();
    zwolnienie_.notify_all();
    for (std::thread& watek : watki_)
        watek.join();
}

int PotokZdjec::Dopusc(int doIndeksu)
{
    const int przed = dopuszczone_;
    for (; dopuszczone_ < doIndeksu; ++dopuszczone_)
        kandydaci_.emplace(zadania_[dopuszczone_].rozmiar, -dopuszczone_);
    return dopuszczone_ - przed;
}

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
        const int punkt = punktZatwierdzania_;
        int pierwszy = -1;
        if (wKolejnosci)
            pierwszy = PierwszyNierozpoczety();
        else if (punkt < dopuszczone_ && !rozpoczete_[static_cast<std::size_t>(punkt)])
            pierwszy = punkt;
        if (pierwszy >= 0) {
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
        praca_.wait(blokada);
    }
}

void PotokZdjec::Pracuj(bool wKolejnosci)
{
    std::unique_lock blokada(mutex_);
    for (;;) {
        const int i = Wybierz(blokada, wKolejnosci);
        if (i < 0)
            return;
        blokada.unlock();
        std::optional<GotoweZdjecie> wynik = Wykonaj(i);
        blokada.lock();
        if (!wynik)
            continue;
        trzymane_[static_cast<std::size_t>(i)] = Trzymane(*wynik);
        wyniki_[static_cast<std::size_t>(i)] = std::move(*wynik);
        if (i == punktZatwierdzania_)
            gotowe_.notify_one();
    }
}

GotoweZdjecie PotokZdjec::Odbierz(int i, const std::function<void()>& czekanie)
{
    std::unique_lock blokada(mutex_);
    punktZatwierdzania_ = i;
    if (Dopusc(std::min<int>(i + okno_, static_cast<int>(zadania_.size()))) > 0)
        praca_.notify_all();
    zwolnienie_.notify_all();
    const auto gotowy = [&] { return wyniki_[static_cast<std::size_t>(i)].has_value(); };
    while (!gotowe_.wait_for(blokada, std::chrono::milliseconds(40), gotowy)) {
        blokada.unlock();
        czekanie();
        blokada.lock();
    }
    GotoweZdjecie wynik = std::move(*wyniki_[static_cast<std::size_t>(i)]);
    wyniki_[static_cast<std::size_t>(i)].reset();
    zajete_ -= trzymane_[static_cast<std::size_t>(i)];
    trzymane_[static_cast<std::size_t>(i)] = 0;
    punktZatwierdzania_ = i + 1;
    blokada.unlock();
    zwolnienie_.notify_all();
    praca_.notify_one();
    return wynik;
}

bool PotokZdjec::Zajmij(int i, std::int64_t bajty)
{
    std::unique_lock blokada(mutex_);
    for (;;) {
        if (i == punktZatwierdzania_ || zajete_ + bajty <= ustawienia_.budzetPamieci) {
            zajete_ += bajty;
            return true;
        }
        const int punkt = punktZatwierdzania_;
        // Every worker may be waiting here while the photo the committer needs has no worker.
        if (koniec_ || (punkt < dopuszczone_ && !rozpoczete_[static_cast<std::size_t>(punkt)])) {
            rozpoczete_[static_cast<std::size_t>(i)] = false;
            kandydaci_.emplace(zadania_[i].rozmiar, -i);
            return false;
        }
        zwolnienie_.wait(blokada);
    }
}

void PotokZdjec::Zwolnij(std::int64_t bajty)
{
    {
        const std::lock_guard blokada(mutex_);
        zajete_ -= bajty;
    }
    zwolnienie_.notify_all();
}

bool PotokZdjec::ZPamieci(GotoweZdjecie& wynik, const QString& malyDocelowy)
{
    if (!pamiec_.Aktualne(wynik.wpis))
        return false;
    wynik.zPamieci = true;
    try {
        wynik.miniatura = WczytajObraz(malyDocelowy, ustawienia_.limity);
    } catch (const Blad&) {
        // A thumbnail of 0 bytes (a box with a side of 0) has no picture to show.
    }
    Zwolnij(-Trzymane(wynik));
    return true;
}

std::optional<GotoweZdjecie> PotokZdjec::Wykonaj(int i)
{
    const ZadanieZdjecia& zadanie = zadania_[i];
    GotoweZdjecie wynik;
    // Nothing may leave a worker thread: it would end the program.
    try {
        if (!Przetworz(i, wynik))
            return std::nullopt;
        if (wynik.blad.isEmpty())
            wynik.strony = strony_(zadanie);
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

bool PotokZdjec::Przetworz(int i, GotoweZdjecie& wynik)
{
    const ZadanieZdjecia& zadanie = zadania_[i];
    const QString malyDocelowy = katalogGalerii_ + NazwaMiniatury(zadanie.nazwa);
    const QString duzyDocelowy = katalogGalerii_ + NazwaObrazu(zadanie.nazwa);
    wynik.wpis = {zadanie.nazwa,         zadanie.sciezkaZrodla,      OdczytajStan(zadanie.sciezkaZrodla),
                  ustawienia_.maly,      ustawienia_.duzy,           OdczytajStan(malyDocelowy),
                  OdczytajStan(duzyDocelowy),  ustawienia_.filtr};
    if (ZPamieci(wynik, malyDocelowy))
        return true;
    const int orientacja = OdczytajOrientacjePliku(zadanie.sciezkaZrodla);
    DekoderJpeg dekoder(zadanie.sciezkaZrodla, ustawienia_.limity);
    const std::int64_t pamiec =
        dekoder.PamiecDekodowania() + PamiecWyjscia(ustawienia_.maly) + PamiecWyjscia(ustawienia_.duzy);
    if (!Zajmij(i, pamiec))
        return false;
    // What the result keeps stays taken until the committer has it.
    struct Rezerwacja {
        PotokZdjec* potok;
        std::int64_t bajty;
        ~Rezerwacja() { potok->Zwolnij(bajty); }
    } rezerwacja{this, pamiec};
    std::vector<Przeskalowany> obrazy = SkalujZDekodera(dekoder, orientacja, {ustawienia_.maly, ustawienia_.duzy}, ustawienia_.filtr);
    wynik.jpegMaly = std::move(obrazy[0].jpeg);
    wynik.jpegDuzy = std::move(obrazy[1].jpeg);
    wynik.miniatura = std::move(obrazy[0].obraz);
    wynik.uszkodzenie = dekoder.Uszkodzenie();
    rezerwacja.bajty = pamiec - Trzymane(wynik);
    return true;
}
