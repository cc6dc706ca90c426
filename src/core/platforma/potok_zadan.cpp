// SPDX-License-Identifier: MIT
#include "core/platforma/potok_zadan.h"

#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/opis_bledu.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <climits>
#include <system_error>
#include <utility>

namespace kadrel {

namespace {

int LiczbaWatkow(int zadane)
{
    return zadane > 0 ? zadane : std::max(1, QThread::idealThreadCount());
}

} // namespace

bool Przydzial::Zajmij(std::int64_t bajty, std::int64_t blok)
{
    if (!potok_.Zajmij(*this, bajty, blok)) {
        const std::int64_t bloku = blok_ ? static_cast<std::int64_t>(blok_->Rozmiar()) : std::max<std::int64_t>(blok, 0);
        odmowa_ = zajete_ + bajty + bloku;
        return false;
    }
    zajete_ += bajty;
    return true;
}

int Przydzial::WolneWatki()
{
    const std::lock_guard blokada(potok_.mutex_);
    const int dodatkowe = potok_.Pozycz();
    pozyczone_ += dodatkowe;
    return pozyczone_;
}

PotokZadan::PotokZadan(std::vector<std::int64_t> koszty, UstawieniaPotoku ustawienia, PracaZadania praca)
    : koszty_(std::move(koszty)),
      ustawienia_(ustawienia),
      praca_(std::move(praca)),
      // Wide enough that a costly job enters long before its turn to be committed; the results
      // waiting inside it hold only what their jobs kept.
      okno_(std::max(64, 16 * LiczbaWatkow(ustawienia.watki))),
      zadan_(static_cast<int>(koszty_.size())),
      rdzeni_(LiczbaWatkow(ustawienia.watki)),
      dopuszczone_(koszty_.size(), false),
      stan_(koszty_.size(), Stan::Czeka),
      potrzeba_(koszty_.size(), 0),
      trzymane_(koszty_.size(), 0),
      bledy_(koszty_.size()),
      czekajacych_(zadan_)
{
    for (int i = 0; i < zadan_; ++i) {
        pozostalaPraca_ += koszty_[static_cast<std::size_t>(i)];
        dalsze_.emplace(koszty_[static_cast<std::size_t>(i)], -i);
    }
    liczbaWatkow_ = std::min(LiczbaWatkow(ustawienia_.watki), std::max(1, zadan_));
    Dopusc(std::min(okno_, zadan_));
    DopuscDuze();
    UruchomWatki();
}

void PotokZadan::UruchomWatki()
{
    watki_.reserve(static_cast<std::size_t>(liczbaWatkow_));
    for (int i = 0; i < liczbaWatkow_; ++i) {
        try {
            if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::UtworzWatek, QString::number(i)))
                throw std::system_error(awaria, std::generic_category());
            // The first worker goes through the jobs in order, so the job at the commit point
            // always has a worker however long the costliest jobs ahead of it take.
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

PotokZadan::~PotokZadan()
{
    {
        const std::lock_guard blokada(mutex_);
        koniec_ = true;
    }
    jestPraca_.notify_all();
    for (std::thread& watek : watki_)
        watek.join();
}

void PotokZadan::Dopusc(int doIndeksu)
{
    for (; granicaOkna_ < doIndeksu; ++granicaOkna_) {
        const auto k = static_cast<std::size_t>(granicaOkna_);
        if (!dopuszczone_[k]) {
            dopuszczone_[k] = true;
            kandydaci_.emplace(koszty_[k], -granicaOkna_);
        }
    }
}

// A job that alone is at least one worker's share of the work left becomes the tail of the run
// unless it starts now, wherever it stands in the order.
void PotokZadan::DopuscDuze()
{
    while (!dalsze_.empty()) {
        const auto [koszt, minusIndeks] = dalsze_.top();
        const auto i = static_cast<std::size_t>(-minusIndeks);
        if (!dopuszczone_[i] && koszt * liczbaWatkow_ < pozostalaPraca_)
            return;
        dalsze_.pop();
        if (!dopuszczone_[i]) {
            dopuszczone_[i] = true;
            kandydaci_.emplace(koszt, minusIndeks);
        }
    }
}

bool PotokZadan::Miesci(int i, std::int64_t bajty) const
{
    if (i != punktZatwierdzania_)
        return bajty <= WolneDlaInnych();
    const int inne = zadanWPracy_ - (stan_[static_cast<std::size_t>(i)] == Stan::WToku ? 1 : 0);
    return wPracy_ + wynikow_ + (wBlokach_ - wolnychBlokow_) + bajty <= ustawienia_.budzetPamieci || inne == 0;
}

// Blocks no job uses count as free: they go when the room is needed.
std::int64_t PotokZadan::WolneDlaInnych() const
{
    const auto punkt = static_cast<std::size_t>(punktZatwierdzania_);
    const std::int64_t rezerwa = punkt < stan_.size() && stan_[punkt] == Stan::Odlozone ? potrzeba_[punkt] : 0;
    return ustawienia_.budzetPamieci - wPracy_ - wynikow_ - (wBlokach_ - wolnychBlokow_) - rezerwa;
}

bool PotokZadan::Wolne(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    return stan_[k] == Stan::Czeka || (stan_[k] == Stan::Odlozone && Miesci(i, potrzeba_[k]));
}

int PotokZadan::PierwszyWolny() const
{
    for (int i = punktZatwierdzania_; i < granicaOkna_; ++i) {
        if (Wolne(i))
            return i;
    }
    return -1;
}

int PotokZadan::NajwiekszyWolny()
{
    while (!kandydaci_.empty() && stan_[static_cast<std::size_t>(-kandydaci_.top().second)] != Stan::Czeka)
        kandydaci_.pop();
    const int nowy = kandydaci_.empty() ? -1 : -kandydaci_.top().second;
    // The largest put off that fits; the commit point's job is taken before this is asked.
    int odlozony = -1;
    for (auto it = odlozone_.upper_bound({WolneDlaInnych(), INT_MAX}); it != odlozone_.begin() && odlozony < 0;) {
        --it;
        if (it->second != punktZatwierdzania_)
            odlozony = it->second;
    }
    if (nowy < 0 || odlozony < 0)
        return std::max(nowy, odlozony);
    return koszty_[static_cast<std::size_t>(odlozony)] > koszty_[static_cast<std::size_t>(nowy)] ? odlozony : nowy;
}

// Jobs far cheaper than a worker's share of the work left make no tail in whatever order they
// run; taken in order, they are done as the committer comes to them, so it does not go on alone
// at the end with the jobs that finished early.
int PotokZadan::NajwiekszyLubPierwszyWolny()
{
    const int najwiekszy = NajwiekszyWolny();
    if (najwiekszy < 0 || koszty_[static_cast<std::size_t>(najwiekszy)] * 2 * liczbaWatkow_ >= pozostalaPraca_)
        return najwiekszy;
    const int pierwszy = PierwszyWolny();
    return pierwszy >= 0 ? pierwszy : najwiekszy;
}

int PotokZadan::Wybierz(std::unique_lock<std::mutex>& blokada, bool wKolejnosci)
{
    for (;;) {
        if (koniec_)
            return -1;
        int i = -1;
        if (punktZatwierdzania_ < zadan_ && Wolne(punktZatwierdzania_))
            i = punktZatwierdzania_;
        else
            i = wKolejnosci ? PierwszyWolny() : NajwiekszyLubPierwszyWolny();
        if (i >= 0) {
            const auto k = static_cast<std::size_t>(i);
            if (stan_[k] == Stan::Odlozone)
                odlozone_.erase({potrzeba_[k], i});
            stan_[k] = Stan::WToku;
            ++zadanWPracy_;
            --czekajacych_;
            return i;
        }
        jestPraca_.wait(blokada);
    }
}

void PotokZadan::Pracuj(bool wKolejnosci)
{
    std::unique_lock blokada(mutex_);
    for (;;) {
        const int i = Wybierz(blokada, wKolejnosci);
        if (i < 0)
            return;
        blokada.unlock();
        Przydzial przydzial(*this, i);
        bool gotowe = true;
        try {
            gotowe = praca_(i, przydzial);
        } catch (...) {
            bledy_[static_cast<std::size_t>(i)] = std::current_exception();
        }
        blokada.lock();
        Zakoncz(i, przydzial, gotowe);
        // A block that no job uses any more is kept for the next; one made redundant goes now.
        std::unique_ptr<BlokPamieci> zbedny = std::move(przydzial.blok_);
        if (zbedny) {
            wolnychBlokow_ += static_cast<std::int64_t>(zbedny->Rozmiar());
            bloki_.emplace(static_cast<std::int64_t>(zbedny->Rozmiar()), std::move(zbedny));
        }
    }
}

// What the result keeps stays taken until it is taken; the rest goes back now. A job given up
// waits, with what it needs, for room or for its turn.
void PotokZadan::Zakoncz(int i, Przydzial& przydzial, bool gotowe)
{
    const auto k = static_cast<std::size_t>(i);
    const std::int64_t trzymane = gotowe ? przydzial.zatrzymane_ : 0;
    wPracy_ -= przydzial.zajete_;
    wynikow_ += trzymane;
    pozyczonych_ -= przydzial.pozyczone_;
    --zadanWPracy_;
    bool obudz = !odlozone_.empty() && (przydzial.zajete_ > trzymane || przydzial.blok_ || zadanWPracy_ == 0);
    if (!gotowe) {
        stan_[k] = Stan::Odlozone;
        ++czekajacych_;
        potrzeba_[k] = przydzial.odmowa_;
        odlozone_.emplace(potrzeba_[k], i);
    } else {
        stan_[k] = Stan::Gotowe;
        trzymane_[k] = trzymane;
        pozostalaPraca_ -= koszty_[k];
        const std::size_t kandydatow = kandydaci_.size();
        DopuscDuze();
        obudz = obudz || kandydaci_.size() > kandydatow;
        if (i == punktZatwierdzania_)
            gotowe_.notify_one();
    }
    if (obudz)
        jestPraca_.notify_all();
}

bool PotokZadan::Czekaj(int i, const std::function<bool()>& czekanie)
{
    std::unique_lock blokada(mutex_);
    punktZatwierdzania_ = i;
    const std::size_t kandydatow = kandydaci_.size();
    Dopusc(std::min(i + okno_, zadan_));
    // The job whose turn it is may go above the budget now, and new jobs may have come in.
    if (kandydaci_.size() > kandydatow || stan_[static_cast<std::size_t>(i)] == Stan::Odlozone)
        jestPraca_.notify_all();
    const auto gotowy = [&] { return stan_[static_cast<std::size_t>(i)] == Stan::Gotowe; };
    while (!gotowe_.wait_for(blokada, std::chrono::milliseconds(40), gotowy)) {
        blokada.unlock();
        if (!czekanie())
            return false;
        blokada.lock();
    }
    if (const std::exception_ptr blad = std::exchange(bledy_[static_cast<std::size_t>(i)], nullptr)) {
        blokada.unlock();
        Odebrano(i);
        std::rethrow_exception(blad);
    }
    return true;
}

void PotokZadan::Odebrano(int i)
{
    std::unique_lock blokada(mutex_);
    const auto k = static_cast<std::size_t>(i);
    wynikow_ -= trzymane_[k];
    const bool zwolniono = trzymane_[k] > 0;
    trzymane_[k] = 0;
    punktZatwierdzania_ = i + 1;
    const bool obudz = !odlozone_.empty() && (zwolniono || punktZatwierdzania_ < zadan_);
    blokada.unlock();
    if (obudz)
        jestPraca_.notify_all();
}

// The smallest block no job uses that holds blok bytes, when taking it fits; else a new one,
// when that fits. Blocks no job uses go, the largest first, while the pool would hold more than
// the budget; the caller unmaps them outside the lock.
bool PotokZadan::Zajmij(Przydzial& przydzial, std::int64_t bajty, std::int64_t blok)
{
    std::vector<std::unique_ptr<BlokPamieci>> zbedne;
    {
        const std::lock_guard blokada(mutex_);
        if (koniec_)
            return false;
        bool nowy = false;
        if (blok > 0 && !przydzial.blok_) {
            auto it = bloki_.lower_bound(blok);
            if (it != bloki_.end() && Miesci(przydzial.i_, bajty + it->first)) {
                wolnychBlokow_ -= it->first;
                przydzial.blok_ = std::move(it->second);
                bloki_.erase(it);
            } else if (Miesci(przydzial.i_, bajty + blok)) {
                nowy = true;
            } else {
                return false;
            }
        } else if (!Miesci(przydzial.i_, bajty)) {
            return false;
        }
        wPracy_ += bajty;
        wBlokach_ += nowy ? blok : 0;
        // A new block takes the place of one no job uses, so there are never more than workers.
        bool zastap = nowy;
        while (!bloki_.empty() && (zastap || wPracy_ + wynikow_ + wBlokach_ > ustawienia_.budzetPamieci)) {
            zastap = false;
            auto najwiekszy = std::prev(bloki_.end());
            wBlokach_ -= najwiekszy->first;
            wolnychBlokow_ -= najwiekszy->first;
            zbedne.push_back(std::move(najwiekszy->second));
            bloki_.erase(najwiekszy);
        }
        if (!nowy)
            return true;
    }
    zbedne.clear();
    try {
        przydzial.blok_ = std::make_unique<BlokPamieci>(static_cast<std::size_t>(blok));
    } catch (...) {
        const std::lock_guard blokada(mutex_);
        wPracy_ -= bajty;
        wBlokach_ -= blok;
        throw;
    }
    return true;
}

// The threads the pool may run that no job is left for (it starts no more workers than jobs),
// shared among the jobs in work and those still to start.
int PotokZadan::Pozycz()
{
    const int aktywne = zadanWPracy_ + czekajacych_;
    const int bezczynne = rdzeni_ - aktywne - pozyczonych_;
    if (bezczynne <= 0 || aktywne <= 0)
        return 0;
    const int dodatkowe = std::min(bezczynne, (rdzeni_ - aktywne) / aktywne);
    pozyczonych_ += dodatkowe;
    return dodatkowe;
}

} // namespace kadrel
