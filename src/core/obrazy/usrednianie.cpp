// SPDX-License-Identifier: MIT
#include "core/obrazy/usrednianie.h"

#include "core/obrazy/orientacja.h"
#include "core/obrazy/probkowanie.h"

#include <algorithm>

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
    if (DlugoscWSkali(szerokosc, 4) >= std::int64_t{kZapasPolowy} * potrzebnaSzerokosc
        && DlugoscWSkali(wysokosc, 4) >= std::int64_t{kZapasPolowy} * potrzebnaWysokosc)
        return 4;
    return 8;
}

std::int64_t Usredniacz::PamiecPudelka(int bokPudelka)
{
    // Per column: its range, the row's share and the row of sums, three colours each.
    const std::int64_t bok = std::max(bokPudelka, 0);
    return bok * (static_cast<std::int64_t>(sizeof(Zakres)) + 3 * 4 + 3 * 8);
}

std::int64_t Usredniacz::PamiecWspolna(int szerokoscWierszy)
{
    return (std::int64_t{std::max(szerokoscWierszy, 0)} + 1) * 3 * 4;
}

Usredniacz::Usredniacz(int szerokoscPelna, int wysokoscPelna, int szerokoscWierszy, int liczbaWierszy,
                       int orientacja, const std::vector<Pudelko>& pudelka)
    : orientacja_(orientacja), liczbaWierszy_(std::max(liczbaWierszy, 0))
{
    const bool zamiana = ZamieniaBoki(orientacja);
    const bool zrodlo = szerokoscWierszy > 0 && liczbaWierszy > 0;
    if (zrodlo) {
        calosc_ = std::uint64_t(szerokoscWierszy) * std::uint64_t(liczbaWierszy);
        narastajaco_.assign((static_cast<std::size_t>(szerokoscWierszy) + 1) * 3, 0);
    }
    wyjscia_.reserve(pudelka.size());
    for (const Pudelko& pudelko : pudelka) {
        Wyjscie& w = wyjscia_.emplace_back();
        const Wymiary siatka = WymiarySiatki(szerokoscPelna, wysokoscPelna, orientacja, pudelko);
        w.szerokosc = siatka.szerokosc;
        w.wysokosc = siatka.wysokosc;
        w.obraz.szerokosc = zamiana ? w.wysokosc : w.szerokosc;
        w.obraz.wysokosc = zamiana ? w.szerokosc : w.wysokosc;
        if (w.obraz.Pusty())
            continue;
        w.obraz.piksele.assign(static_cast<std::size_t>(w.szerokosc) * static_cast<std::size_t>(w.wysokosc) * 3, 0);
        if (!zrodlo)
            continue;
        // Output pixel d spans [d * S, (d + 1) * S), source pixel s spans [s * D, (s + 1) * D).
        const std::int64_t s = szerokoscWierszy;
        const std::int64_t d = w.szerokosc;
        w.poziomo.reserve(static_cast<std::size_t>(d));
        for (std::int64_t i = 0; i < d; ++i) {
            const std::int64_t od = i * s;
            const std::int64_t do_ = od + s;
            const std::int64_t pierwszy = od / d;
            const std::int64_t ostatni = (do_ - 1) / d;
            const auto czesc = [&](std::int64_t x) {
                return static_cast<std::uint32_t>(std::min(do_, (x + 1) * d) - std::max(od, x * d));
            };
            w.poziomo.push_back({static_cast<int>(pierwszy), static_cast<int>(ostatni), czesc(pierwszy), czesc(ostatni)});
        }
        w.wagaWnetrza = static_cast<std::uint32_t>(d);
        w.wiersz.resize(static_cast<std::size_t>(d) * 3);
        w.sumy.assign(static_cast<std::size_t>(d) * 3, 0);
    }
}

void Usredniacz::DodajWiersz(int y, const std::uint8_t* wiersz)
{
    if (narastajaco_.empty())
        return;
    // The running sums: entry 3 * x + k holds colour k of the pixels before x.
    std::uint32_t* p = narastajaco_.data() + 3;
    const std::uint8_t* koniec = wiersz + (narastajaco_.size() - 3);
    std::uint32_t r = 0, g = 0, b = 0;
    for (const std::uint8_t* z = wiersz; z < koniec; z += 3, p += 3) {
        r += z[0];
        g += z[1];
        b += z[2];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    for (Wyjscie& w : wyjscia_) {
        if (!w.poziomo.empty())
            Dodaj(w, y, wiersz);
    }
}

// Output row r spans [r * R, (r + 1) * R) of the source's rows, source row y spans [y * H, (y + 1) * H).
// Rows come in order, so once a later output row takes a share, the one before is whole.
void Usredniacz::Dodaj(Wyjscie& w, int y, const std::uint8_t* wiersz) const
{
    const std::uint32_t* p = narastajaco_.data();
    std::uint32_t* cel = w.wiersz.data();
    const std::uint32_t wnetrze = w.wagaWnetrza;
    for (const Zakres& z : w.poziomo) {
        const std::uint8_t* a = wiersz + static_cast<std::size_t>(z.pierwszy) * 3;
        const std::uint8_t* b = wiersz + static_cast<std::size_t>(z.ostatni) * 3;
        // A pixel wholly inside one source pixel has the same first and last; its inside is empty.
        const std::uint32_t* od = p + static_cast<std::size_t>(z.pierwszy) * 3 + 3;
        const std::uint32_t* do_ = p + static_cast<std::size_t>(std::max(z.ostatni, z.pierwszy + 1)) * 3;
        const std::uint32_t wagaOstatniego = z.ostatni != z.pierwszy ? z.wagaOstatniego : 0;
        for (std::size_t k = 0; k < 3; ++k)
            cel[k] = z.wagaPierwszego * a[k] + wnetrze * (do_[k] - od[k]) + wagaOstatniego * b[k];
        cel += 3;
    }
    const std::int64_t h = w.wysokosc;
    const std::int64_t r = liczbaWierszy_;
    const std::int64_t od = std::int64_t{y} * h;
    const std::int64_t do_ = od + h;
    const std::size_t dlugosc = w.sumy.size();
    for (std::int64_t linia = od / r; linia * r < do_; ++linia) {
        if (linia != w.biezacy) {
            Zapisz(w);
            w.biezacy = static_cast<int>(linia);
        }
        const std::uint64_t waga = static_cast<std::uint64_t>(std::min(do_, (linia + 1) * r) - std::max(od, linia * r));
        std::uint64_t* sumy = w.sumy.data();
        const std::uint32_t* udzial = w.wiersz.data();
        for (std::size_t i = 0; i < dlugosc; ++i)
            sumy[i] += waga * udzial[i];
    }
}

// Writes the output row being summed to its upright place and clears the sums.
void Usredniacz::Zapisz(Wyjscie& w) const
{
    const bool zamiana = ZamieniaBoki(orientacja_);
    const Odbicia odbicia = OdbiciaOrientacji(orientacja_);
    const int gy = odbicia.y ? w.wysokosc - 1 - w.biezacy : w.biezacy;
    const std::size_t szerokosc = static_cast<std::size_t>(w.obraz.szerokosc);
    const std::uint64_t polowa = calosc_ / 2;
    const std::uint64_t dzielnik = calosc_;
    // The rounded quotient from one multiplication, mended by one step either way: the sums stay
    // below 2^53, so the estimate is off by less than one.
    const double odwrotnosc = 1.0 / static_cast<double>(dzielnik);
    const auto podziel = [&](std::uint64_t suma) {
        const std::uint64_t licznik = suma + polowa;
        auto q = static_cast<std::uint64_t>(static_cast<double>(licznik) * odwrotnosc);
        if (q * dzielnik > licznik)
            --q;
        else if ((q + 1) * dzielnik <= licznik)
            ++q;
        return static_cast<std::uint8_t>(q);
    };
    for (int x = 0; x < w.szerokosc; ++x) {
        const int gx = odbicia.x ? w.szerokosc - 1 - x : x;
        const std::size_t ux = static_cast<std::size_t>(zamiana ? gy : gx);
        const std::size_t uy = static_cast<std::size_t>(zamiana ? gx : gy);
        std::uint8_t* piksel = w.obraz.piksele.data() + (uy * szerokosc + ux) * 3;
        std::uint64_t* suma = w.sumy.data() + static_cast<std::size_t>(x) * 3;
        for (int k = 0; k < 3; ++k) {
            piksel[k] = podziel(suma[k]);
            suma[k] = 0;
        }
    }
}

std::vector<ObrazRgb> Usredniacz::Wyniki()
{
    std::vector<ObrazRgb> obrazy;
    obrazy.reserve(wyjscia_.size());
    for (Wyjscie& w : wyjscia_) {
        if (!w.poziomo.empty())
            Zapisz(w);
        obrazy.push_back(std::move(w.obraz));
    }
    wyjscia_.clear();
    return obrazy;
}
