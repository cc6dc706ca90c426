// SPDX-License-Identifier: MIT
#include "core/obrazy/usrednianie.h"

#include "core/obrazy/orientacja.h"
#include "core/obrazy/probkowanie.h"

#include <algorithm>

namespace kadrel {

namespace {

// The output's sides in the source's own orientation.
Wymiary WymiarySiatki(int szerokoscPelna, int wysokoscPelna, int orientacja, Pudelko pudelko)
{
    const bool zamiana = ZamieniaBoki(orientacja);
    const int szerokoscPionowa = zamiana ? wysokoscPelna : szerokoscPelna;
    const int wysokoscPionowa = zamiana ? szerokoscPelna : wysokoscPelna;
    const Wymiary prosty = WymiaryWyjscia(szerokoscPionowa, wysokoscPionowa, pudelko.szerokosc, pudelko.wysokosc);
    const Wymiary dodatni{std::max(prosty.szerokosc, 0), std::max(prosty.wysokosc, 0)};
    return zamiana ? Wymiary{dodatni.wysokosc, dodatni.szerokosc} : dodatni;
}

int DlugoscWSkali(int dlugosc, int licznik)
{
    return static_cast<int>((std::int64_t{dlugosc} * licznik + 7) / 8);
}

} // namespace

int LicznikSkaliDct(int szerokosc, int wysokosc, int orientacja, const std::vector<Pudelko>& pudelka)
{
    int potrzebnaSzerokosc = 1;
    int potrzebnaWysokosc = 1;
    for (const Pudelko& pudelko : pudelka) {
        const Wymiary siatka = WymiarySiatki(szerokosc, wysokosc, orientacja, pudelko);
        potrzebnaSzerokosc = std::max(potrzebnaSzerokosc, siatka.szerokosc);
        potrzebnaWysokosc = std::max(potrzebnaWysokosc, siatka.wysokosc);
    }
    for (const int licznik : {1, 4}) {
        if (DlugoscWSkali(szerokosc, licznik) >= 2 * potrzebnaSzerokosc
            && DlugoscWSkali(wysokosc, licznik) >= 2 * potrzebnaWysokosc)
            return licznik;
    }
    return 8;
}

Usredniacz::Os Usredniacz::Podzial(int zrodlo, int cel)
{
    // Source pixel s spans [s * cel, (s + 1) * cel), output pixel d spans [d * zrodlo, (d + 1) * zrodlo).
    Os os;
    os.poczatek.reserve(static_cast<std::size_t>(zrodlo) + 1);
    for (int s = 0; s < zrodlo; ++s) {
        os.poczatek.push_back(static_cast<int>(os.udzialy.size()));
        if (cel <= 0)
            continue;
        const std::int64_t od = std::int64_t{s} * cel;
        const std::int64_t do_ = od + cel;
        for (std::int64_t d = od / zrodlo; d * zrodlo < do_; ++d) {
            const std::int64_t czesc = std::min(do_, (d + 1) * zrodlo) - std::max(od, d * zrodlo);
            os.udzialy.push_back({static_cast<int>(d), static_cast<std::uint32_t>(czesc)});
        }
    }
    os.poczatek.push_back(static_cast<int>(os.udzialy.size()));
    return os;
}

std::vector<Usredniacz::Zakres> Usredniacz::Zakresy(int zrodlo, int cel)
{
    // Output pixel d spans [d * zrodlo, (d + 1) * zrodlo), source pixel s spans [s * cel, (s + 1) * cel).
    std::vector<Zakres> zakresy;
    zakresy.reserve(static_cast<std::size_t>(cel));
    for (int d = 0; d < cel; ++d) {
        const std::int64_t od = std::int64_t{d} * zrodlo;
        const std::int64_t do_ = od + zrodlo;
        const std::int64_t pierwszy = od / cel;
        const std::int64_t ostatni = (do_ - 1) / cel;
        const auto czesc = [&](std::int64_t s) {
            return static_cast<std::uint32_t>(std::min(do_, (s + 1) * cel) - std::max(od, s * cel));
        };
        zakresy.push_back({static_cast<int>(pierwszy), static_cast<int>(ostatni), czesc(pierwszy), czesc(ostatni)});
    }
    return zakresy;
}

Usredniacz::Usredniacz(int szerokoscPelna, int wysokoscPelna, int szerokoscWierszy, int liczbaWierszy,
                       int orientacja, Pudelko pudelko)
    : orientacja_(orientacja)
{
    const Wymiary siatka = WymiarySiatki(szerokoscPelna, wysokoscPelna, orientacja, pudelko);
    szerokoscSiatki_ = siatka.szerokosc;
    wysokoscSiatki_ = siatka.wysokosc;
    if (szerokoscSiatki_ == 0 || wysokoscSiatki_ == 0 || szerokoscWierszy <= 0 || liczbaWierszy <= 0) {
        pionowo_ = Podzial(std::max(liczbaWierszy, 0), 0);
        return;
    }
    calosc_ = std::uint64_t(szerokoscWierszy) * std::uint64_t(liczbaWierszy);
    poziomo_ = Zakresy(szerokoscWierszy, szerokoscSiatki_);
    wagaWnetrza_ = static_cast<std::uint32_t>(szerokoscSiatki_);
    pionowo_ = Podzial(liczbaWierszy, wysokoscSiatki_);
    wiersz_.resize(static_cast<std::size_t>(szerokoscSiatki_) * 3);
    sumy_.assign(static_cast<std::size_t>(szerokoscSiatki_) * static_cast<std::size_t>(wysokoscSiatki_) * 3, 0);
}

void Usredniacz::DodajWiersz(int y, const std::uint8_t* wiersz)
{
    const auto ys = static_cast<std::size_t>(y);
    const int pierwszy = pionowo_.poczatek[ys];
    const int koniec = pionowo_.poczatek[ys + 1];
    if (pierwszy == koniec)
        return;
    std::uint32_t* cel = wiersz_.data();
    for (const Zakres& z : poziomo_) {
        const std::uint8_t* p = wiersz + static_cast<std::size_t>(z.pierwszy) * 3;
        std::uint32_t r = z.wagaPierwszego * p[0];
        std::uint32_t g = z.wagaPierwszego * p[1];
        std::uint32_t b = z.wagaPierwszego * p[2];
        if (z.ostatni != z.pierwszy) {
            std::uint32_t wr = 0, wg = 0, wb = 0;
            for (p += 3; p < wiersz + static_cast<std::size_t>(z.ostatni) * 3; p += 3) {
                wr += p[0];
                wg += p[1];
                wb += p[2];
            }
            r += wr * wagaWnetrza_ + z.wagaOstatniego * p[0];
            g += wg * wagaWnetrza_ + z.wagaOstatniego * p[1];
            b += wb * wagaWnetrza_ + z.wagaOstatniego * p[2];
        }
        cel[0] = r;
        cel[1] = g;
        cel[2] = b;
        cel += 3;
    }
    const std::size_t dlugosc = wiersz_.size();
    for (int i = pierwszy; i < koniec; ++i) {
        const Udzial& u = pionowo_.udzialy[static_cast<std::size_t>(i)];
        std::uint64_t* suma = sumy_.data() + static_cast<std::size_t>(u.cel) * dlugosc;
        for (std::size_t k = 0; k < dlugosc; ++k)
            suma[k] += std::uint64_t{u.waga} * wiersz_[k];
    }
}

ObrazRgb Usredniacz::Wynik()
{
    const bool zamiana = ZamieniaBoki(orientacja_);
    const Odbicia odbicia = OdbiciaOrientacji(orientacja_);
    ObrazRgb obraz;
    obraz.szerokosc = zamiana ? wysokoscSiatki_ : szerokoscSiatki_;
    obraz.wysokosc = zamiana ? szerokoscSiatki_ : wysokoscSiatki_;
    if (obraz.Pusty() || sumy_.empty())
        return obraz;
    obraz.piksele.resize(sumy_.size());
    for (int uy = 0; uy < obraz.wysokosc; ++uy) {
        for (int ux = 0; ux < obraz.szerokosc; ++ux) {
            int gx = zamiana ? uy : ux;
            int gy = zamiana ? ux : uy;
            if (odbicia.x)
                gx = szerokoscSiatki_ - 1 - gx;
            if (odbicia.y)
                gy = wysokoscSiatki_ - 1 - gy;
            const std::uint64_t* suma =
                sumy_.data() + (static_cast<std::size_t>(gy) * static_cast<std::size_t>(szerokoscSiatki_) + static_cast<std::size_t>(gx)) * 3;
            std::uint8_t* cel = obraz.piksele.data()
                                + (static_cast<std::size_t>(uy) * static_cast<std::size_t>(obraz.szerokosc) + static_cast<std::size_t>(ux)) * 3;
            for (int k = 0; k < 3; ++k)
                cel[k] = static_cast<std::uint8_t>((suma[k] + calosc_ / 2) / calosc_);
        }
    }
    sumy_ = {};
    return obraz;
}

} // namespace kadrel
