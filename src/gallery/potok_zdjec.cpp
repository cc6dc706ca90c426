/*
 * Runs a pool of threads that turn photos into two temporary image files and their pages, and
 * hands the results to one calling thread. Dopusc lets photos into a heap, Pracuj takes the
 * largest, works on it unlocked and stores the result in the slot of its index, and Odbierz widens
 * the window and waits for one slot. mutex_ guards the heap and the slots, while mutexBudzetu_
 * guards just the memory count. Each index can be asked for once, because its result is moved out.
 */
#include "gallery/potok_zdjec.h"

#include "imaging/orientacja.h"
#include "imaging/wczytaj_obraz.h"
#include "platform/blad.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <chrono>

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

QString NazwaTymczasowa(const QString& katalogGalerii, const QString& nazwa, int pozycja)
{
    // The list position keeps two rows with the same file apart, as in ".maly_a.jpg.3.tmp". The
    // file lies in the gallery folder, next to the one it will replace.
    return katalogGalerii + u'.' + nazwa + u'.' + QString::number(pozycja) + QStringLiteral(".tmp");
}

} // namespace

PotokZdjec::PotokZdjec(QList<ZadanieZdjecia> zadania, QString katalogGalerii, UstawieniaPotoku ustawienia,
                       const PamiecGalerii& pamiec, PrzygotujStrony strony)
    : zadania_(std::move(zadania)),
      katalogGalerii_(std::move(katalogGalerii)),
      ustawienia_(ustawienia),
      pamiec_(pamiec),
      strony_(std::move(strony)),
      // Wide enough that a big photo enters long before its turn to be committed; the results
      // waiting inside it hold only their thumbnails.
      okno_(std::max(64, 16 * LiczbaWatkow(ustawienia.watki))),
      wyniki_(static_cast<std::size_t>(zadania_.size())),
      odebrane_(static_cast<std::size_t>(zadania_.size()), false)
{
    // No lock is needed yet, as no worker has started. Three photos on eight cores get three
    // threads, and an empty list still gets one, which sleeps until the destructor wakes it.
    Dopusc(std::min<int>(okno_, static_cast<int>(zadania_.size())));
    const int watki = std::min<int>(LiczbaWatkow(ustawienia.watki), std::max<int>(1, static_cast<int>(zadania_.size())));
    watki_.reserve(static_cast<std::size_t>(watki));
    for (int i = 0; i < watki; ++i)
        watki_.emplace_back([this] { Pracuj(); });
}

PotokZdjec::~PotokZdjec()
{
    {
        // The flag is set under the lock, so a worker between its check and its sleep cannot miss
        // the wake-up. A photo already being processed is finished; queued ones are dropped.
        const std::lock_guard blokada(mutex_);
        koniec_ = true;
    }
    praca_.notify_all();
    for (std::thread& watek : watki_)
        watek.join();
    for (std::size_t i = 0; i < wyniki_.size(); ++i) {
        // A slot still counts as filled after its result was moved out, so odebrane_ tells whose
        // files now belong to the caller.
        if (wyniki_[i] && !odebrane_[i]) {
            QFile::remove(wyniki_[i]->tymczasowyMaly);
            QFile::remove(wyniki_[i]->tymczasowyDuzy);
        }
    }
}

// Callers hold mutex_, except the constructor. The index is stored negated because the heap gives
// the largest pair: with equal sizes at 3 and 5, -3 beats -5 and the earlier photo goes first.
int PotokZdjec::Dopusc(int doIndeksu)
{
    const int przed = dopuszczone_;
    for (; dopuszczone_ < doIndeksu; ++dopuszczone_)
        kandydaci_.emplace(zadania_[dopuszczone_].rozmiar, -dopuszczone_);
    return dopuszczone_ - przed;
}

void PotokZdjec::Pracuj()
{
    std::unique_lock blokada(mutex_);
    for (;;) {
        praca_.wait(blokada, [this] { return koniec_ || !kandydaci_.empty(); });
        if (koniec_)
            return;
        const int i = -kandydaci_.top().second;
        kandydaci_.pop();
        blokada.unlock();
        GotoweZdjecie wynik = Przetworz(zadania_[i]);
        if (wynik.blad.isEmpty())
            wynik.strony = strony_(zadania_[i]);
        blokada.lock();
        wyniki_[static_cast<std::size_t>(i)] = std::move(wynik);
        // The caller is woken only for the photo it waits for; a result finished earlier is found
        // by the check in Odbierz.
        if (i == czekaNa_)
            gotowe_.notify_one();
    }
}

GotoweZdjecie PotokZdjec::Odbierz(int i, const std::function<void()>& czekanie)
{
    std::unique_lock blokada(mutex_);
    // With a window of 64, taking photo 0 lets in nothing new and taking photo 1 lets in index 64.
    // One worker is woken for each photo admitted.
    for (int nowe = Dopusc(std::min<int>(i + okno_, static_cast<int>(zadania_.size()))); nowe > 0; --nowe)
        praca_.notify_one();
    czekaNa_ = i;
    const auto gotowy = [&] { return wyniki_[static_cast<std::size_t>(i)].has_value(); };
    while (!gotowe_.wait_for(blokada, std::chrono::milliseconds(40), gotowy)) {
        // The lock is released during the callback, or the workers could not store their results
        // while it runs.
        blokada.unlock();
        czekanie();
        blokada.lock();
    }
    czekaNa_ = -1;
    odebrane_[static_cast<std::size_t>(i)] = true;
    return std::move(*wyniki_[static_cast<std::size_t>(i)]);
}

void PotokZdjec::Zajmij(std::int64_t bajty)
{
    std::unique_lock blokada(mutexBudzetu_);
    // With 2 GiB allowed and 1.5 GiB held, a request for 1 GiB waits. The test for 0 lets in a
    // photo larger than the whole budget, which would otherwise wait forever.
    zwolnienie_.wait(blokada, [&] { return zajete_ == 0 || zajete_ + bajty <= ustawienia_.budzetPamieci; });
    zajete_ += bajty;
}

void PotokZdjec::Zwolnij(std::int64_t bajty)
{
    {
        const std::lock_guard blokada(mutexBudzetu_);
        zajete_ -= bajty;
    }
    // Waiting photos need different amounts, so each must check again whether it fits now.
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
    return true;
}

GotoweZdjecie PotokZdjec::Przetworz(const ZadanieZdjecia& zadanie)
{
    GotoweZdjecie wynik;
    const QString malyDocelowy = katalogGalerii_ + QStringLiteral("maly_") + zadanie.nazwa;
    const QString duzyDocelowy = katalogGalerii_ + QStringLiteral("duzy_") + zadanie.nazwa;
    // The source's state is read before decoding. If the file changes meanwhile, the entry holds
    // the old state and the next run makes the photo again.
    wynik.wpis = {zadanie.nazwa,         zadanie.sciezkaZrodla,      OdczytajStan(zadanie.sciezkaZrodla),
                  ustawienia_.maly,      ustawienia_.duzy,           OdczytajStan(malyDocelowy),
                  OdczytajStan(duzyDocelowy),  ustawienia_.filtr};
    if (ZPamieci(wynik, malyDocelowy))
        return wynik;
    bool zapis = false;
    try {
        const int orientacja = OdczytajOrientacje(CzytajPoczatekPliku(zadanie.sciezkaZrodla));
        DekoderJpeg dekoder(zadanie.sciezkaZrodla, ustawienia_.limity);
        std::vector<Przeskalowany> obrazy;
        {
            struct Rezerwacja {
                PotokZdjec* potok;
                std::int64_t bajty;
                ~Rezerwacja() { potok->Zwolnij(bajty); }
            };
            const std::int64_t pamiec = dekoder.pamiecDekodowania();
            // Reserved before the guard exists, so the guard gives back only what was granted. The
            // block ends before the files are written, so writing does not hold the budget.
            Zajmij(pamiec);
            const Rezerwacja rezerwacja{this, pamiec};
            obrazy = SkalujZDekodera(dekoder, orientacja, {ustawienia_.maly, ustawienia_.duzy}, ustawienia_.filtr);
        }
        zapis = true;
        // The name is stored before the write, so a partly written file can still be found and
        // removed.
        wynik.tymczasowyMaly = NazwaTymczasowa(katalogGalerii_, QStringLiteral("maly_") + zadanie.nazwa, zadanie.pozycja);
        ZapiszPlikObrazu(wynik.tymczasowyMaly, obrazy[0].jpeg, malyDocelowy);
        wynik.malyGotowy = true;
        wynik.tymczasowyDuzy = NazwaTymczasowa(katalogGalerii_, QStringLiteral("duzy_") + zadanie.nazwa, zadanie.pozycja);
        ZapiszPlikObrazu(wynik.tymczasowyDuzy, obrazy[1].jpeg, duzyDocelowy);
        wynik.miniatura = std::move(obrazy[0].obraz);
    } catch (const Blad& blad) {
        wynik.powod = blad.komunikat();
        wynik.blad = ZNazwaZdjecia(blad.komunikat(), zadanie.sciezkaZrodla);
    } catch (const std::bad_alloc&) {
        wynik.powod = QStringLiteral("Za mało pamięci, by przetworzyć zdjęcie %1").arg(zadanie.sciezkaZrodla);
        wynik.blad = wynik.powod;
    } catch (const std::exception& blad) {
        // Nothing may leave a worker thread: it would end the program.
        wynik.powod = QString::fromLocal8Bit(blad.what());
        wynik.blad = ZNazwaZdjecia(wynik.powod, zadanie.sciezkaZrodla);
    }
    wynik.bladZapisu = zapis && !wynik.blad.isEmpty();
    // Only the large file goes here. The thumbnail stays for ZatwierdzObrazy, which puts it in
    // place if it was finished.
    if (!wynik.blad.isEmpty() && !wynik.tymczasowyDuzy.isEmpty())
        QFile::remove(wynik.tymczasowyDuzy);
    return wynik;
}
