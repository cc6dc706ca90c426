// SPDX-License-Identifier: MIT
#include "core/obrazy/usrednianie.h"

#include "core/obrazy/orientacja.h"
#include "core/obrazy/probkowanie.h"

#include <algorithm>
#include <utility>

namespace kadrel {

namespace {

__extension__ using Iloczyn = unsigned __int128;

// The output's sides in the source's own orientation.
Wymiary WymiarySiatki(int szerokoscPelna, int wysokoscPelna, int orientacja, Pudelko pudelko)
{
    // The box applies to the upright picture, so the sides are swapped before fitting and swapped
    // back after. A stored 6000 × 4000 photo that lies on its side is fitted as 4000 × 6000; if
    // that gives 400 × 600, the grid is 600 × 400.
    const bool zamiana = ZamieniaBoki(orientacja);
    const int szerokoscPionowa = zamiana ? wysokoscPelna : szerokoscPelna;
    const int wysokoscPionowa = zamiana ? szerokoscPelna : wysokoscPelna;
    const Wymiary prosty = WymiaryWyjscia(szerokoscPionowa, wysokoscPionowa, pudelko.szerokosc, pudelko.wysokosc);
    const Wymiary dodatni{std::max(prosty.szerokosc, 0), std::max(prosty.wysokosc, 0)};
    return zamiana ? Wymiary{dodatni.wysokosc, dodatni.szerokosc} : dodatni;
}

// Rounds up, as libjpeg does for a scaled decode: 1001 at 1/8 gives 1008 / 8 = 126.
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
    // Per column: where it ends, the row's share and two rows of sums, three colours each.
    const std::int64_t bok = std::max(bokPudelka, 0);
    return bok * (static_cast<std::int64_t>(sizeof(Granica)) + 3 * 4 + 2 * 3 * 8);
}

std::int64_t Usredniacz::PamiecWspolna(int szerokoscWierszy)
{
    return (std::int64_t{std::max(szerokoscWierszy, 0)} + 2) * 3 * (4 + 2);
}

Usredniacz::Usredniacz(int szerokoscPelna, int wysokoscPelna, int szerokoscWierszy, int liczbaWierszy,
                       int orientacja, const std::vector<Pudelko>& pudelka)
    : orientacja_(orientacja), liczbaWierszy_(std::max(liczbaWierszy, 0))
{
    const bool zamiana = ZamieniaBoki(orientacja);
    wyjscia_.resize(pudelka.size());
    for (std::size_t i = 0; i < pudelka.size(); ++i) {
        Wyjscie& w = wyjscia_[i];
        const Wymiary siatka = WymiarySiatki(szerokoscPelna, wysokoscPelna, orientacja, pudelka[i]);
        w.szerokosc = siatka.szerokosc;
        w.wysokosc = siatka.wysokosc;
        w.obraz.szerokosc = zamiana ? w.wysokosc : w.szerokosc;
        w.obraz.wysokosc = zamiana ? w.szerokosc : w.wysokosc;
        if (w.obraz.Pusty())
            continue;
        w.obraz.piksele.assign(static_cast<std::size_t>(w.szerokosc) * static_cast<std::size_t>(w.wysokosc) * 3, 0);
        w.sumy.assign(static_cast<std::size_t>(w.szerokosc) * 3, 0);
    }
    if (szerokoscWierszy <= 0 || liczbaWierszy <= 0)
        return;
    // One pixel more than the row, so the pixel after the last may be read with a weight of 0.
    narastajaco_.assign((static_cast<std::size_t>(szerokoscWierszy) + 2) * 3, 0);
    pasmo_.resize(static_cast<std::size_t>(szerokoscWierszy) * 3);
    linie_.assign(pudelka.size(), 0);
    for (std::size_t i = 0; i < wyjscia_.size(); ++i) {
        if (!wyjscia_[i].obraz.Pusty() && !ZPodwojnego(i))
            ZWierszy(wyjscia_[i], szerokoscWierszy);
    }
    // A box made from another has four times its weight in each pixel, however deep the chain.
    for (bool zmiana = true; zmiana;) {
        zmiana = false;
        for (Wyjscie& w : wyjscia_) {
            for (const std::size_t pochodny : w.pochodne) {
                Wyjscie& v = wyjscia_[pochodny];
                if (w.dzielnik != 0 && v.dzielnik == 0) {
                    v.dzielnik = 4 * w.dzielnik;
                    zmiana = true;
                }
            }
        }
    }
}

// Box i is made from the sums of a box of twice its sides, when there is one.
bool Usredniacz::ZPodwojnego(std::size_t i)
{
    Wyjscie& w = wyjscia_[i];
    const auto wiekszy = std::find_if(wyjscia_.begin(), wyjscia_.end(), [&w](const Wyjscie& v) {
        return v.szerokosc == 2 * std::int64_t{w.szerokosc} && v.wysokosc == 2 * std::int64_t{w.wysokosc};
    });
    if (wiekszy == wyjscia_.end())
        return false;
    wiekszy->pochodne.push_back(i);
    w.dzielnik = 0;
    return true;
}

// A box summed from the rows: where each of its pixels ends along a row, source pixel s spanning
// [s * D, (s + 1) * D) and output pixel d ending at (d + 1) * S.
void Usredniacz::ZWierszy(Wyjscie& w, int szerokoscWierszy) const
{
    const std::int64_t d = w.szerokosc;
    w.dlugoscPiksela = static_cast<std::uint32_t>(d);
    w.dzielnik = std::uint64_t(szerokoscWierszy) * std::uint64_t(liczbaWierszy_);
    w.granice.reserve(static_cast<std::size_t>(d));
    for (std::int64_t x = 1; x <= d; ++x) {
        const std::int64_t koniec = x * szerokoscWierszy;
        w.granice.push_back({static_cast<std::uint32_t>(koniec / d), static_cast<std::uint32_t>(koniec % d)});
    }
    w.wiersz.resize(static_cast<std::size_t>(d) * 3);
    w.nastepne.assign(w.sumy.size(), 0);
}

void Usredniacz::DodajWiersz(int y, const std::uint8_t* wiersz)
{
    if (narastajaco_.empty())
        return;
    if (!Wnetrze(y)) {
        ZamknijPasmo();
        DodajSam(y, wiersz);
        return;
    }
    if (wierszyPasma_ > 0 && (linie_ != liniePasma_ || wierszyPasma_ == kWierszyPasma))
        ZamknijPasmo();
    if (wierszyPasma_ == 0)
        liniePasma_ = linie_;
    DodajDoPasma(wiersz);
}

// Whether source row y lies wholly inside one output row of every box summed from the rows;
// linie_ then holds those rows. Output row r spans [r * R, (r + 1) * R), source row y spans
// [y * H, (y + 1) * H).
bool Usredniacz::Wnetrze(int y)
{
    bool wnetrze = true;
    const std::int64_t r = liczbaWierszy_;
    for (std::size_t i = 0; i < wyjscia_.size(); ++i) {
        const std::int64_t h = wyjscia_[i].wysokosc;
        if (wyjscia_[i].granice.empty())
            continue;
        linie_[i] = std::int64_t{y} * h / r;
        wnetrze = wnetrze && ((std::int64_t{y} + 1) * h - 1) / r == linie_[i];
    }
    return wnetrze;
}

void Usredniacz::DodajDoPasma(const std::uint8_t* wiersz)
{
    std::uint16_t* pasmo = pasmo_.data();
    const std::size_t ile = pasmo_.size();
    if (wierszyPasma_ == 0) {
        for (std::size_t i = 0; i < ile; ++i)
            pasmo[i] = wiersz[i];
    } else {
        for (std::size_t i = 0; i < ile; ++i)
            pasmo[i] = static_cast<std::uint16_t>(pasmo[i] + wiersz[i]);
    }
    ++wierszyPasma_;
}

// Each row of the band lies wholly inside the same output row of each box: it counts there by its
// whole height.
void Usredniacz::ZamknijPasmo()
{
    if (wierszyPasma_ == 0)
        return;
    Narastajaco(pasmo_.data());
    for (std::size_t i = 0; i < wyjscia_.size(); ++i) {
        Wyjscie& w = wyjscia_[i];
        if (w.granice.empty())
            continue;
        DoliczUdzialy(i, liniePasma_[i], static_cast<std::uint64_t>(w.wysokosc));
    }
    wierszyPasma_ = 0;
}

// A row on the border of two output rows of some box counts in each by the part of it inside.
void Usredniacz::DodajSam(int y, const std::uint8_t* wiersz)
{
    Narastajaco(wiersz);
    const std::int64_t r = liczbaWierszy_;
    for (std::size_t i = 0; i < wyjscia_.size(); ++i) {
        Wyjscie& w = wyjscia_[i];
        if (w.granice.empty())
            continue;
        const std::int64_t h = w.wysokosc;
        const std::int64_t od = std::int64_t{y} * h;
        const std::int64_t do_ = od + h;
        const std::int64_t linia = od / r;
        if (linia == (do_ - 1) / r) {
            DoliczUdzialy(i, linia, static_cast<std::uint64_t>(h));
            continue;
        }
        if (linia + 1 == (do_ - 1) / r) {
            const auto pierwsza = static_cast<std::uint64_t>((linia + 1) * r - od);
            DoliczDwa(i, linia, pierwsza, static_cast<std::uint64_t>(h) - pierwsza);
            continue;
        }
        // A box taller than the rows: the row spans several output rows.
        Udzialy(w);
        for (std::int64_t kolejna = linia; kolejna * r < do_; ++kolejna)
            Dolicz(i, kolejna, static_cast<std::uint64_t>(std::min(do_, (kolejna + 1) * r) - std::max(od, kolejna * r)));
    }
}

// The running sums: entry 3 * x + k holds colour k of the pixels before x; one pixel more holds
// the whole row again.
template <typename Probka>
void Usredniacz::Narastajaco(const Probka* wiersz)
{
    std::uint32_t* p = narastajaco_.data() + 3;
    const Probka* koniec = wiersz + (narastajaco_.size() - 6);
    std::uint32_t r = 0, g = 0, b = 0;
    for (const Probka* z = wiersz; z < koniec; z += 3, p += 3) {
        r += z[0];
        g += z[1];
        b += z[2];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// Each output pixel's share of what the running sums hold: the sum up to where it ends, a point
// inside source pixel x in the units of the box, is D * P[x] + czesc * (P[x + 1] - P[x]), less the
// same where it starts. In 32 bits modulo 2^32: the difference, a pixel's share, is far below it.
void Usredniacz::Udzialy(Wyjscie& w)
{
    const std::uint32_t* p = narastajaco_.data();
    std::uint32_t* cel = w.wiersz.data();
    const std::uint32_t dlugosc = w.dlugoscPiksela;
    std::uint32_t przed[3] = {0, 0, 0};
    for (const Granica& g : w.granice) {
        const std::uint32_t* a = p + static_cast<std::size_t>(g.piksel) * 3;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t doKonca = dlugosc * a[k] + g.czesc * (a[k + 3] - a[k]);
            cel[k] = doKonca - przed[k];
            przed[k] = doKonca;
        }
        cel += 3;
    }
}

// Adds the shares, by waga, to output row linia of box i; rows come in order, so once a later
// output row takes a share, the one before is whole.
void Usredniacz::Dolicz(std::size_t i, std::int64_t linia, std::uint64_t waga)
{
    Wyjscie& w = NaWiersz(i, linia);
    std::uint64_t* sumy = w.sumy.data();
    const std::uint32_t* udzial = w.wiersz.data();
    for (std::size_t k = 0; k < w.sumy.size(); ++k)
        sumy[k] += waga * udzial[k];
}

// The same for shares that go to one output row only, without keeping them.
void Usredniacz::DoliczUdzialy(std::size_t i, std::int64_t linia, std::uint64_t waga)
{
    Wyjscie& w = NaWiersz(i, linia);
    const std::uint32_t* p = narastajaco_.data();
    std::uint64_t* sumy = w.sumy.data();
    const std::uint32_t dlugosc = w.dlugoscPiksela;
    std::uint32_t przed[3] = {0, 0, 0};
    for (const Granica& g : w.granice) {
        const std::uint32_t* a = p + static_cast<std::size_t>(g.piksel) * 3;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t doKonca = dlugosc * a[k] + g.czesc * (a[k + 3] - a[k]);
            sumy[k] += waga * (doKonca - przed[k]);
            przed[k] = doKonca;
        }
        sumy += 3;
    }
}

// The shares of a row on the border of output rows linia and linia + 1, by waga and nastepnej.
void Usredniacz::DoliczDwa(std::size_t i, std::int64_t linia, std::uint64_t waga, std::uint64_t nastepnej)
{
    Wyjscie& w = NaWiersz(i, linia);
    const std::uint32_t* p = narastajaco_.data();
    std::uint64_t* sumy = w.sumy.data();
    std::uint64_t* dalej = w.nastepne.data();
    const std::uint32_t dlugosc = w.dlugoscPiksela;
    std::uint32_t przed[3] = {0, 0, 0};
    for (const Granica& g : w.granice) {
        const std::uint32_t* a = p + static_cast<std::size_t>(g.piksel) * 3;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t doKonca = dlugosc * a[k] + g.czesc * (a[k + 3] - a[k]);
            const std::uint32_t udzial = doKonca - przed[k];
            sumy[k] += waga * udzial;
            dalej[k] += nastepnej * udzial;
            przed[k] = doKonca;
        }
        sumy += 3;
        dalej += 3;
    }
}

// Makes linia the output row being summed: the rows before it are written, each taking the sums
// already made for the next.
Usredniacz::Wyjscie& Usredniacz::NaWiersz(std::size_t i, std::int64_t linia)
{
    Wyjscie& w = wyjscia_[i];
    while (w.biezacy < linia) {
        Zapisz(i);
        ++w.biezacy;
        std::swap(w.sumy, w.nastepne);
    }
    return w;
}

// Writes the output row being summed to its upright place, hands its sums to the boxes made from
// it and clears them.
void Usredniacz::Zapisz(std::size_t indeks)
{
    Wyjscie& w = wyjscia_[indeks];
    const bool zamiana = ZamieniaBoki(orientacja_);
    const Odbicia odbicia = OdbiciaOrientacji(orientacja_);
    const int gy = odbicia.y ? w.wysokosc - 1 - w.biezacy : w.biezacy;
    const std::size_t szerokosc = static_cast<std::size_t>(w.obraz.szerokosc);
    const std::uint64_t dzielnik = w.dzielnik;
    const std::uint64_t polowa = dzielnik / 2;
    // The rounded quotient from one multiplication by the reciprocal, mended by one step: the
    // sums stay below 2^53, so the estimate is at most one short.
    const std::uint64_t odwrotnosc = ~std::uint64_t{0} / dzielnik;
    const auto podziel = [&](std::uint64_t suma) {
        const std::uint64_t licznik = suma + polowa;
        auto q = static_cast<std::uint64_t>((static_cast<Iloczyn>(licznik) * odwrotnosc) >> 64);
        if ((q + 1) * dzielnik <= licznik)
            ++q;
        return static_cast<std::uint8_t>(q);
    };
    // The row's pixels lie upright at equal steps: along a row, or down a column when the sides swap.
    const auto pierwszy = static_cast<std::ptrdiff_t>(odbicia.x ? w.szerokosc - 1 : 0);
    const std::ptrdiff_t poczatek = zamiana ? pierwszy * static_cast<std::ptrdiff_t>(szerokosc) + gy
                                            : static_cast<std::ptrdiff_t>(gy) * static_cast<std::ptrdiff_t>(szerokosc) + pierwszy;
    const std::ptrdiff_t krok = (zamiana ? static_cast<std::ptrdiff_t>(szerokosc) : 1) * (odbicia.x ? -3 : 3);
    std::uint8_t* piksele = w.obraz.piksele.data();
    const std::uint64_t* suma = w.sumy.data();
    std::ptrdiff_t miejsce = poczatek * 3;
    for (int x = 0; x < w.szerokosc; ++x, miejsce += krok, suma += 3) {
        for (int k = 0; k < 3; ++k)
            piksele[miejsce + k] = podziel(suma[k]);
    }
    for (const std::size_t pochodny : w.pochodne) {
        Wyjscie& v = wyjscia_[pochodny];
        const std::uint64_t* z = w.sumy.data();
        for (std::size_t i = 0; i < v.sumy.size(); i += 3, z += 6) {
            for (std::size_t k = 0; k < 3; ++k)
                v.sumy[i + k] += z[k] + z[k + 3];
        }
        if (w.biezacy % 2 == 1) {
            v.biezacy = w.biezacy / 2;
            Zapisz(pochodny);
        }
    }
    std::fill(w.sumy.begin(), w.sumy.end(), 0);
}

std::vector<ObrazRgb> Usredniacz::Wyniki()
{
    if (!narastajaco_.empty())
        ZamknijPasmo();
    for (std::size_t i = 0; i < wyjscia_.size(); ++i) {
        if (!wyjscia_[i].granice.empty()) {
            NaWiersz(i, wyjscia_[i].wysokosc - 1);
            Zapisz(i);
        }
    }
    std::vector<ObrazRgb> obrazy;
    obrazy.reserve(wyjscia_.size());
    for (Wyjscie& w : wyjscia_)
        obrazy.push_back(std::move(w.obraz));
    wyjscia_.clear();
    return obrazy;
}

} // namespace kadrel
