// SPDX-License-Identifier: MIT
#include "core/galeria/potok_zdjec.h"

#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/opis_bledu.h"
#include "core/platforma/pamiec_maszyny.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <climits>
#include <system_error>

namespace kadrel {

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
std::int64_t Trzymane(const ObrazyZdjecia& wynik)
{
    std::int64_t bajty = static_cast<std::int64_t>(wynik.podglad.piksele.size());
    for (const QByteArray& jpeg : wynik.jpegi)
        bajty += jpeg.size();
    return bajty;
}

} // namespace

bool Przydzial::Zajmij(std::int64_t bajty)
{
    if (!potok_.Zajmij(i_, bajty)) {
        odmowa_ = zajete_ + bajty;
        return false;
    }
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
      dopuszczone_(static_cast<std::size_t>(zadania_.size()), false),
      stan_(static_cast<std::size_t>(zadania_.size()), Stan::Czeka),
      potrzeba_(static_cast<std::size_t>(zadania_.size()), 0),
      wyniki_(static_cast<std::size_t>(zadania_.size())),
      trzymane_(static_cast<std::size_t>(zadania_.size()), 0)
{
    for (int i = 0; i < static_cast<int>(zadania_.size()); ++i) {
        pozostalaPraca_ += zadania_[i].rozmiar;
        dalsze_.emplace(zadania_[i].rozmiar, -i);
    }
    liczbaWatkow_ = std::min<int>(LiczbaWatkow(ustawienia_.watki), std::max<int>(1, static_cast<int>(zadania_.size())));
    // What a photo frees is free for the next one only if it leaves the process.
    OddawajZwolnionaPamiec();
    Dopusc(std::min<int>(okno_, static_cast<int>(zadania_.size())));
    DopuscDuze();
    UruchomWatki();
}

void PotokZdjec::UruchomWatki()
{
    watki_.reserve(static_cast<std::size_t>(liczbaWatkow_));
    for (int i = 0; i < liczbaWatkow_; ++i) {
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
            const std::lock_guard blokada(mutex_);
            liczbaWatkow_ = static_cast<int>(watki_.size());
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
    jestPraca_.notify_all();
    for (std::thread& watek : watki_)
        watek.join();
}

void PotokZdjec::Dopusc(int doIndeksu)
{
    for (; granicaOkna_ < doIndeksu; ++granicaOkna_) {
        if (!dopuszczone_[static_cast<std::size_t>(granicaOkna_)]) {
            dopuszczone_[static_cast<std::size_t>(granicaOkna_)] = true;
            kandydaci_.emplace(zadania_[granicaOkna_].rozmiar, -granicaOkna_);
        }
    }
}

// A photo that alone is at least one worker's share of the work left becomes the tail of the run
// unless it starts now, wherever it stands in the list.
void PotokZdjec::DopuscDuze()
{
    while (!dalsze_.empty()) {
        const auto [rozmiar, minusIndeks] = dalsze_.top();
        const auto i = static_cast<std::size_t>(-minusIndeks);
        if (!dopuszczone_[i] && rozmiar * liczbaWatkow_ < pozostalaPraca_)
            return;
        dalsze_.pop();
        if (!dopuszczone_[i]) {
            dopuszczone_[i] = true;
            kandydaci_.emplace(rozmiar, minusIndeks);
        }
    }
}

bool PotokZdjec::Miesci(int i, std::int64_t bajty) const
{
    if (i != punktZatwierdzania_)
        return bajty <= WolneDlaInnych();
    const int inne = zdjecWPracy_ - (stan_[static_cast<std::size_t>(i)] == Stan::WToku ? 1 : 0);
    return wPracy_ + wynikow_ + bajty <= ustawienia_.budzetPamieci || inne == 0;
}

std::int64_t PotokZdjec::WolneDlaInnych() const
{
    const auto punkt = static_cast<std::size_t>(punktZatwierdzania_);
    const std::int64_t rezerwa = punkt < stan_.size() && stan_[punkt] == Stan::Odlozone ? potrzeba_[punkt] : 0;
    return ustawienia_.budzetPamieci - wPracy_ - wynikow_ - rezerwa;
}

bool PotokZdjec::Wolne(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    return stan_[k] == Stan::Czeka || (stan_[k] == Stan::Odlozone && Miesci(i, potrzeba_[k]));
}

int PotokZdjec::PierwszyWolny() const
{
    for (int i = punktZatwierdzania_; i < granicaOkna_; ++i) {
        if (Wolne(i))
            return i;
    }
    return -1;
}

int PotokZdjec::NajwiekszyWolny()
{
    while (!kandydaci_.empty() && stan_[static_cast<std::size_t>(-kandydaci_.top().second)] != Stan::Czeka)
        kandydaci_.pop();
    const int nowy = kandydaci_.empty() ? -1 : -kandydaci_.top().second;
    // The largest put off that fits; the commit point's photo is taken before this is asked.
    int odlozony = -1;
    for (auto it = odlozone_.upper_bound({WolneDlaInnych(), INT_MAX}); it != odlozone_.begin() && odlozony < 0;) {
        --it;
        if (it->second != punktZatwierdzania_)
            odlozony = it->second;
    }
    if (nowy < 0 || odlozony < 0)
        return std::max(nowy, odlozony);
    return zadania_[odlozony].rozmiar > zadania_[nowy].rozmiar ? odlozony : nowy;
}

// Photos far smaller than a worker's share of the work left make no tail in whatever order they
// run; taken in list order, they are done as the committer comes to them, so it does not go on
// alone at the end with the photos that finished early.
int PotokZdjec::NajwiekszyLubPierwszyWolny()
{
    const int najwiekszy = NajwiekszyWolny();
    if (najwiekszy < 0 || zadania_[najwiekszy].rozmiar * 2 * liczbaWatkow_ >= pozostalaPraca_)
        return najwiekszy;
    const int pierwszy = PierwszyWolny();
    return pierwszy >= 0 ? pierwszy : najwiekszy;
}

int PotokZdjec::Wybierz(std::unique_lock<std::mutex>& blokada, bool wKolejnosci)
{
    for (;;) {
        if (koniec_)
            return -1;
        int i = -1;
        if (punktZatwierdzania_ < static_cast<int>(zadania_.size()) && Wolne(punktZatwierdzania_))
            i = punktZatwierdzania_;
        else
            i = wKolejnosci ? PierwszyWolny() : NajwiekszyLubPierwszyWolny();
        if (i >= 0) {
            const auto k = static_cast<std::size_t>(i);
            if (stan_[k] == Stan::Odlozone)
                odlozone_.erase({potrzeba_[k], i});
            stan_[k] = Stan::WToku;
            ++zdjecWPracy_;
            return i;
        }
        jestPraca_.wait(blokada);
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
        Przydzial przydzial(*this, i);
        std::optional<ObrazyZdjecia> wynik = Wykonaj(i, przydzial);
        blokada.lock();
        Zakoncz(i, przydzial, std::move(wynik));
    }
}

// What the result keeps stays taken until the committer has it; the rest goes back now. A photo
// given up waits, with what it needs, for room or for its turn.
void PotokZdjec::Zakoncz(int i, Przydzial& przydzial, std::optional<ObrazyZdjecia> wynik)
{
    const auto k = static_cast<std::size_t>(i);
    const std::int64_t trzymane = wynik ? Trzymane(*wynik) : 0;
    wPracy_ -= przydzial.zajete_;
    wynikow_ += trzymane;
    --zdjecWPracy_;
    bool obudz = !odlozone_.empty() && (przydzial.zajete_ > trzymane || zdjecWPracy_ == 0);
    if (!wynik) {
        stan_[k] = Stan::Odlozone;
        potrzeba_[k] = przydzial.odmowa_;
        odlozone_.emplace(potrzeba_[k], i);
    } else {
        stan_[k] = Stan::Gotowe;
        trzymane_[k] = trzymane;
        wyniki_[k] = std::move(*wynik);
        pozostalaPraca_ -= zadania_[i].rozmiar;
        const std::size_t kandydatow = kandydaci_.size();
        DopuscDuze();
        obudz = obudz || kandydaci_.size() > kandydatow;
        if (i == punktZatwierdzania_)
            gotowe_.notify_one();
    }
    if (obudz)
        jestPraca_.notify_all();
}

std::optional<ObrazyZdjecia> PotokZdjec::Odbierz(int i, const std::function<bool()>& czekanie)
{
    std::unique_lock blokada(mutex_);
    punktZatwierdzania_ = i;
    const std::size_t kandydatow = kandydaci_.size();
    Dopusc(std::min<int>(i + okno_, static_cast<int>(zadania_.size())));
    // The photo whose turn it is may go above the budget now, and new photos may have come in.
    if (kandydaci_.size() > kandydatow || stan_[static_cast<std::size_t>(i)] == Stan::Odlozone)
        jestPraca_.notify_all();
    const auto gotowy = [&] { return wyniki_[static_cast<std::size_t>(i)].has_value(); };
    while (!gotowe_.wait_for(blokada, std::chrono::milliseconds(40), gotowy)) {
        blokada.unlock();
        if (!czekanie())
            return std::nullopt;
        blokada.lock();
    }
    ObrazyZdjecia wynik = std::move(*wyniki_[static_cast<std::size_t>(i)]);
    wyniki_[static_cast<std::size_t>(i)].reset();
    wynikow_ -= trzymane_[static_cast<std::size_t>(i)];
    const bool zwolniono = trzymane_[static_cast<std::size_t>(i)] > 0;
    trzymane_[static_cast<std::size_t>(i)] = 0;
    punktZatwierdzania_ = i + 1;
    const bool obudz = !odlozone_.empty() && (zwolniono || punktZatwierdzania_ < static_cast<int>(zadania_.size()));
    blokada.unlock();
    if (obudz)
        jestPraca_.notify_all();
    return wynik;
}

bool PotokZdjec::Zajmij(int i, std::int64_t bajty)
{
    const std::lock_guard blokada(mutex_);
    if (koniec_ || !Miesci(i, bajty))
        return false;
    wPracy_ += bajty;
    return true;
}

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

} // namespace kadrel
