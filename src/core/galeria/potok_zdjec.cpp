// SPDX-License-Identifier: MIT
#include "core/galeria/potok_zdjec.h"

#include "core/platforma/blad.h"

namespace kadrel {

namespace {

// Among thousands of photos the user must learn which one failed; libjpeg's message alone
// ("JPEG error #55") does not say.
QString ZNazwaZdjecia(const QString& komunikat, const QString& sciezka)
{
    // A message that already holds the path is kept as it is, so the path is not shown twice.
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

// One cost per photo at the same index, so job i of the pool is photo i of the list.
std::vector<std::int64_t> Koszty(const QList<ZadanieZdjecia>& zadania)
{
    std::vector<std::int64_t> koszty;
    koszty.reserve(static_cast<std::size_t>(zadania.size()));
    for (const ZadanieZdjecia& zadanie : zadania)
        koszty.push_back(zadanie.rozmiar);
    return koszty;
}

} // namespace

// Members are initialised in the order they are declared: the list is moved in before its size and
// costs are read, and the pool comes last because its workers call Zrob, which needs the other
// three.
PotokZdjec::PotokZdjec(QList<ZadanieZdjecia> zadania, UstawieniaPotoku ustawienia, PracaNadZdjeciem praca)
    : zadania_(std::move(zadania)),
      praca_(std::move(praca)),
      wyniki_(static_cast<std::size_t>(zadania_.size())),
      potok_(Koszty(zadania_), ustawienia, [this](int i, Przydzial& przydzial) { return Zrob(i, przydzial); })
{
}

// False means the work gave up and the slot stays empty; a failed photo still returns true, with
// its error as the result.
bool PotokZdjec::Zrob(int i, Przydzial& przydzial)
{
    const ZadanieZdjecia& zadanie = zadania_[i];
    ObrazyZdjecia wynik;
    try {
        std::optional<ObrazyZdjecia> zrobione = praca_(zadanie, przydzial);
        if (!zrobione)
            return false;
        wynik = std::move(*zrobione);
    } catch (const Blad& blad) {
        wynik.powod = blad.Komunikat();
        wynik.blad = ZNazwaZdjecia(wynik.powod, zadanie.sciezkaZrodla);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is a std::exception, so its handler has to stand before the general one.
        wynik.powod = QStringLiteral("Za mało pamięci, by przetworzyć zdjęcie %1").arg(zadanie.sciezkaZrodla);
        wynik.blad = wynik.powod;
    } catch (const std::exception& blad) {
        wynik.powod = QString::fromLocal8Bit(blad.what());
        wynik.blad = ZNazwaZdjecia(wynik.powod, zadanie.sciezkaZrodla);
    } catch (...) {
        wynik.powod = QStringLiteral("Nieznany błąd przy zdjęciu %1").arg(zadanie.sciezkaZrodla);
        wynik.blad = wynik.powod;
    }
    // Measured before the move below, which would leave nothing to count.
    przydzial.Zatrzymaj(Trzymane(wynik));
    wyniki_[static_cast<std::size_t>(i)] = std::move(wynik);
    return true;
}

std::optional<ObrazyZdjecia> PotokZdjec::Odbierz(int i, const std::function<bool()>& czekanie)
{
    if (!potok_.Czekaj(i, czekanie))
        return std::nullopt;
    std::optional<ObrazyZdjecia> wynik = std::move(wyniki_[static_cast<std::size_t>(i)]);
    // A moved-from optional still holds a value, so only the reset empties the slot, before the
    // pool hears that the photo was taken.
    wyniki_[static_cast<std::size_t>(i)].reset();
    potok_.Odebrano(i);
    return wynik;
}

} // namespace kadrel
