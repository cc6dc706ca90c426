// SPDX-License-Identifier: MIT
#include "core/filmy/pudelka_mp4.h"

#include <unistd.h>

#include <array>
#include <cstring>

namespace kadrel {

namespace {

// Walks the nested boxes of an MP4 or MOV file, either to judge it and add up its declared samples
// or to blank its user data in place. Every step rests on CzytajNaglowek, which checks a box
// against the end of its parent before its bounds are used, so a walk moves on by at least eight
// bytes per box and stays inside the parent. Przeglad recurses through containers and gathers one
// total, while ZwolnijW goes down only into moov and trak. Reads and writes give their own
// offsets, so the descriptor's file position does not matter.
constexpr int kNajwiecejPudelek = 200'000;

struct Naglowek {
    std::uint32_t typ = 0;
    std::int64_t poczatek = 0; // of the box
    std::int64_t tresc = 0;    // of what follows the header
    // One past the last byte, which is also where the next sibling starts.
    std::int64_t koniec = 0;
};

// Packs the letters big-endian, as Liczba reads the type field, so the two compare as plain
// integers: "free" gives 0x66726565.
constexpr std::uint32_t Typ(const char (&nazwa)[5])
{
    return (std::uint32_t(std::uint8_t(nazwa[0])) << 24) | (std::uint32_t(std::uint8_t(nazwa[1])) << 16) |
           (std::uint32_t(std::uint8_t(nazwa[2])) << 8) | std::uint32_t(std::uint8_t(nazwa[3]));
}

// Most significant byte first: 00 00 01 08 gives 264. ile may be at most 8, or the leading bytes
// are shifted out.
std::uint64_t Liczba(const std::uint8_t* bajty, int ile)
{
    std::uint64_t wartosc = 0;
    for (int i = 0; i < ile; ++i)
        wartosc = (wartosc << 8) | bajty[i];
    return wartosc;
}

bool Czytaj(int deskryptor, std::int64_t gdzie, std::uint8_t* cel, int ile)
{
    // pread may give fewer bytes than asked. The end of the file counts as failure, so true means
    // cel is filled whole.
    while (ile > 0) {
        const ssize_t przeczytane = ::pread(deskryptor, cel, static_cast<size_t>(ile), gdzie);
        if (przeczytane <= 0)
            return false;
        cel += przeczytane;
        gdzie += przeczytane;
        ile -= static_cast<int>(przeczytane);
    }
    return true;
}

std::optional<Naglowek> CzytajNaglowek(int deskryptor, std::int64_t gdzie, std::int64_t granica)
{
    std::array<std::uint8_t, 16> bajty{};
    if (granica - gdzie < 8 || !Czytaj(deskryptor, gdzie, bajty.data(), 8))
        return std::nullopt;
    Naglowek naglowek{.typ = static_cast<std::uint32_t>(Liczba(bajty.data() + 4, 4)), .poczatek = gdzie, .tresc = gdzie + 8};
    std::uint64_t rozmiar = Liczba(bajty.data(), 4);
    // Size 1 says that the real size is in the eight bytes after the type, which moves the content
    // to 16 bytes in. Size 0 stretches the box to granica.
    if (rozmiar == 1) {
        if (granica - gdzie < 16 || !Czytaj(deskryptor, gdzie + 8, bajty.data() + 8, 8))
            return std::nullopt;
        rozmiar = Liczba(bajty.data() + 8, 8);
        naglowek.tresc = gdzie + 16;
    } else if (rozmiar == 0) {
        rozmiar = static_cast<std::uint64_t>(granica - gdzie);
    }
    // Compared unsigned, so a 64-bit size with its top bit set is refused before the cast below
    // could make it negative. The lower bound refuses a size smaller than the header, such as 4,
    // with which a loop stepping to koniec could stand still.
    if (rozmiar < static_cast<std::uint64_t>(naglowek.tresc - gdzie) || rozmiar > static_cast<std::uint64_t>(granica - gdzie))
        return std::nullopt;
    naglowek.koniec = gdzie + static_cast<std::int64_t>(rozmiar);
    return naglowek;
}

bool Pojemnik(std::uint32_t typ)
{
    for (std::uint32_t pojemnik : {Typ("moov"), Typ("trak"), Typ("mdia"), Typ("minf"), Typ("stbl"), Typ("moof"), Typ("traf")}) {
        if (typ == pojemnik)
            return true;
    }
    return false;
}

// Where a box that counts samples keeps the count, after its header.
std::optional<int> PolozenieLicznika(std::uint32_t typ)
{
    if (typ == Typ("stsz") || typ == Typ("stz2"))
        return 8;
    if (typ == Typ("trun"))
        return 4;
    return std::nullopt;
}

// Both sums are shared by the whole recursion, so the box limit holds for the file and not for
// each level. After a false result they are partial.
struct Przeglad {
    int deskryptor;
    int pudelka = 0;
    std::int64_t probki = 0;

    bool Przejdz(std::int64_t od, std::int64_t granica, int poziom)
    {
        while (od < granica) {
            const auto naglowek = CzytajNaglowek(deskryptor, od, granica);
            if (!naglowek || ++pudelka > kNajwiecejPudelek)
                return false;
            if (Pojemnik(naglowek->typ)) {
                // A container met at level 8 is still entered and one at level 9 fails the walk,
                // which bounds the recursion.
                if (poziom > 8 || !Przejdz(naglowek->tresc, naglowek->koniec, poziom + 1))
                    return false;
            } else if (const auto licznik = PolozenieLicznika(naglowek->typ)) {
                std::array<std::uint8_t, 4> bajty{};
                // The four bytes of the count must lie inside the box: stsz needs 12 bytes after
                // its header, trun 8.
                if (naglowek->koniec - naglowek->tresc < *licznik + 4 || !Czytaj(deskryptor, naglowek->tresc + *licznik, bajty.data(), 4))
                    return false;
                probki += static_cast<std::int64_t>(Liczba(bajty.data(), 4));
            }
            od = naglowek->koniec;
        }
        return true;
    }
};

} // namespace

bool WygladaNaMp4(int deskryptor, std::int64_t rozmiarPliku)
{
    const auto naglowek = CzytajNaglowek(deskryptor, 0, rozmiarPliku);
    if (!naglowek)
        return false;
    for (std::uint32_t typ : {Typ("ftyp"), Typ("moov"), Typ("mdat"), Typ("free"), Typ("skip"), Typ("wide"), Typ("pnot")}) {
        if (naglowek->typ == typ)
            return true;
    }
    return false;
}

std::optional<std::int64_t> ProbkiFilmu(int deskryptor, std::int64_t rozmiarPliku)
{
    Przeglad przeglad{.deskryptor = deskryptor};
    if (!przeglad.Przejdz(0, rozmiarPliku, 0))
        return std::nullopt;
    // Zero is a valid answer, given when no counting box was met, and differs from nullopt.
    return przeglad.probki;
}

namespace {

bool Zwolnij(int deskryptor, const Naglowek& naglowek)
{
    std::array<std::uint8_t, 4096> zera{};
    const std::uint8_t wolne[4] = {'f', 'r', 'e', 'e'};
    // Only the type changes. The size field before it and a 64-bit size after it stay, so the box
    // keeps its length.
    if (::pwrite(deskryptor, wolne, 4, naglowek.poczatek + 4) != 4)
        return false;
    for (std::int64_t od = naglowek.tresc; od < naglowek.koniec;) {
        const auto ile = static_cast<size_t>(std::min<std::int64_t>(zera.size(), naglowek.koniec - od));
        const ssize_t zapisane = ::pwrite(deskryptor, zera.data(), ile, od);
        if (zapisane <= 0)
            return false;
        od += zapisane;
    }
    return true;
}

// Level 0 is the file, 1 the inside of moov, 2 the inside of a trak. A meta box at the top of the
// file is therefore left as it is.
bool ZwolnijW(int deskryptor, std::int64_t od, std::int64_t granica, int poziom)
{
    // Counted anew for each list of siblings, unlike the total in Przeglad.
    int pudelka = 0;
    while (od < granica) {
        const auto naglowek = CzytajNaglowek(deskryptor, od, granica);
        if (!naglowek || ++pudelka > kNajwiecejPudelek)
            return false;
        if (poziom > 0 && (naglowek->typ == Typ("udta") || naglowek->typ == Typ("meta"))) {
            if (!Zwolnij(deskryptor, *naglowek))
                return false;
        } else if ((poziom == 0 && naglowek->typ == Typ("moov")) || (poziom == 1 && naglowek->typ == Typ("trak"))) {
            if (!ZwolnijW(deskryptor, naglowek->tresc, naglowek->koniec, poziom + 1))
                return false;
        }
        od = naglowek->koniec;
    }
    return true;
}

} // namespace

bool ZwolnijDaneUzytkownika(int deskryptor, std::int64_t rozmiarPliku)
{
    return ZwolnijW(deskryptor, 0, rozmiarPliku, 0);
}

} // namespace kadrel
