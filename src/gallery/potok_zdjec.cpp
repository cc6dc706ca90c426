#include "gallery/potok_zdjec.h"

#include "platform/blad.h"

#include <QFile>

#include <algorithm>
#include <chrono>

namespace {

int LiczbaWatkow(int zadane)
{
    return zadane > 0 ? zadane : std::max(1, QThread::idealThreadCount());
}

} // namespace

PotokZdjec::PotokZdjec(QList<ZadanieZdjecia> zadania, QString katalogGalerii, Pudelko maly, Pudelko duzy, int watki,
                       LimityDekodowania limity)
    : zadania_(std::move(zadania)),
      katalogGalerii_(std::move(katalogGalerii)),
      maly_(maly),
      duzy_(duzy),
      limity_(limity),
      // Enough photos ahead to keep every worker busy while one waits to be committed,
      // few enough that the decoders in flight bound the memory.
      okno_(2 * LiczbaWatkow(watki)),
      wyniki_(static_cast<std::size_t>(zadania_.size())),
      odebrane_(static_cast<std::size_t>(zadania_.size()), false)
{
    pula_.setMaxThreadCount(LiczbaWatkow(watki));
    ZlecKolejne(std::min<int>(okno_, static_cast<int>(zadania_.size())));
}

PotokZdjec::~PotokZdjec()
{
    przerwane_ = true;
    pula_.waitForDone();
    for (std::size_t i = 0; i < wyniki_.size(); ++i) {
        if (wyniki_[i] && !odebrane_[i]) {
            QFile::remove(wyniki_[i]->tymczasowyMaly);
            QFile::remove(wyniki_[i]->tymczasowyDuzy);
        }
    }
}

QString PotokZdjec::NazwaTymczasowa(const QString& katalogGalerii, const QString& nazwa, int pozycja)
{
    return katalogGalerii + u'.' + nazwa + u'.' + QString::number(pozycja) + QStringLiteral(".tmp");
}

void PotokZdjec::ZlecKolejne(int doIndeksu)
{
    for (; zlecone_ < doIndeksu; ++zlecone_) {
        const int i = zlecone_;
        pula_.start([this, i] {
            GotoweZdjecie wynik = przerwane_ ? GotoweZdjecie{} : Przetworz(zadania_[i]);
            const std::lock_guard blokada(mutex_);
            wyniki_[static_cast<std::size_t>(i)] = std::move(wynik);
            gotowe_.notify_all();
        });
    }
}

GotoweZdjecie PotokZdjec::Odbierz(int i, const std::function<void()>& czekanie)
{
    ZlecKolejne(std::min<int>(i + okno_, static_cast<int>(zadania_.size())));
    std::unique_lock blokada(mutex_);
    while (!wyniki_[static_cast<std::size_t>(i)]) {
        if (!gotowe_.wait_for(blokada, std::chrono::milliseconds(40),
                              [&] { return wyniki_[static_cast<std::size_t>(i)].has_value(); })) {
            blokada.unlock();
            czekanie();
            blokada.lock();
        }
    }
    odebrane_[static_cast<std::size_t>(i)] = true;
    return std::move(*wyniki_[static_cast<std::size_t>(i)]);
}

GotoweZdjecie PotokZdjec::Przetworz(const ZadanieZdjecia& zadanie) const
{
    GotoweZdjecie wynik;
    const QString malyDocelowy = katalogGalerii_ + QStringLiteral("maly_") + zadanie.nazwa;
    const QString duzyDocelowy = katalogGalerii_ + QStringLiteral("duzy_") + zadanie.nazwa;
    try {
        auto obrazy = SkalujPlik(zadanie.sciezkaZrodla, {maly_, duzy_}, limity_);
        wynik.tymczasowyMaly = NazwaTymczasowa(katalogGalerii_, QStringLiteral("maly_") + zadanie.nazwa, zadanie.pozycja);
        ZapiszPlikObrazu(wynik.tymczasowyMaly, obrazy[0].jpeg, malyDocelowy);
        wynik.malyGotowy = true;
        wynik.tymczasowyDuzy = NazwaTymczasowa(katalogGalerii_, QStringLiteral("duzy_") + zadanie.nazwa, zadanie.pozycja);
        ZapiszPlikObrazu(wynik.tymczasowyDuzy, obrazy[1].jpeg, duzyDocelowy);
        wynik.miniatura = std::move(obrazy[0].obraz);
    } catch (const Blad& blad) {
        wynik.blad = blad.komunikat();
    } catch (const std::bad_alloc&) {
        wynik.blad = QStringLiteral("Za mało pamięci, by przetworzyć zdjęcie %1").arg(zadanie.sciezkaZrodla);
    }
    if (!wynik.blad.isEmpty())
        QFile::remove(wynik.tymczasowyDuzy);
    return wynik;
}
