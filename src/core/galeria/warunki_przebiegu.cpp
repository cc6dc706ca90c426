// SPDX-License-Identifier: MIT
#include "core/galeria/warunki_przebiegu.h"

#include "core/galeria/obrazy_zdjecia.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

#include <algorithm>

namespace kadrel {

namespace {

// A JPEG side holds at most this many pixels.
constexpr int kNajwiekszyBokJpeg = 65500;

} // namespace

void SprawdzKompletnosc(const KontrolaUstawien& kontrola, int liczbaZdjec)
{
    // Only the first gap is reported, so a user with several learns of them one run at a time.
    const std::optional<BrakUstawien> brak = PierwszyBrak(kontrola, liczbaZdjec);
    if (!brak)
        return;
    // An empty list has its own message, since there is no settings field to name.
    if (brak->rodzaj == BrakUstawien::Rodzaj::BrakZdjec)
        throw Blad(QStringLiteral("Lista zdjęć jest pusta: nie ma z czego wygenerować galerii."));
    throw Blad(QStringLiteral("Nie ustawiono pola %1 ustawień galerii.").arg(brak->pole));
}

void SprawdzNazweGalerii(const QString& nazwa)
{
    // A slash would make the name a path through several folders, and "." and ".." would lead to
    // the target folder itself and to its parent.
    if (nazwa.contains(u'/') || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        throw Blad(QStringLiteral("Nazwa galerii „%1” nie może zawierać znaku „/” ani być „.” lub „..”.")
                       .arg(WartoscDoKomunikatu(nazwa)));
}

void SprawdzPudelka(const PoleWymiaru& maly, const PoleWymiaru& duzy, bool dwukrotne, std::int64_t budzet, Filtr filtr)
{
    // With doubled images the limit for a box is halved, to 65500 / 2 = 32750. Dividing the limit
    // instead of doubling the side also keeps a huge side from overflowing int.
    const int krotnosc = dwukrotne ? 2 : 1;
    for (const PoleWymiaru* pole : {&maly, &duzy}) {
        if (std::max(pole->pudelko.szerokosc, pole->pudelko.wysokosc) > kNajwiekszyBokJpeg / krotnosc)
            throw Blad(QStringLiteral("Ustawienie %1=%2 jest za duże: bok obrazu JPEG może mieć najwyżej %3 pikseli.")
                           .arg(QString::fromLatin1(pole->nazwa), WartoscDoKomunikatu(pole->wartosc))
                           .arg(kNajwiekszyBokJpeg / krotnosc));
    }
    // The memory for one box, with that of its doubled image when there is one.
    const auto pamiec = [filtr, dwukrotne](const Pudelko& pudelko) {
        return PamiecWyjscia(pudelko, filtr) + (dwukrotne ? PamiecWyjscia(Dwukrotne(pudelko), filtr) : 0);
    };
    // The small and the large images are counted together, so two boxes that would each fit alone
    // can still be refused. A need equal to the budget passes.
    const std::int64_t potrzeba = pamiec(maly.pudelko) + pamiec(duzy.pudelko);
    if (potrzeba <= budzet)
        return;
    // The message names the setting whose images take more memory, the large box when both take
    // the same.
    const PoleWymiaru& winne = pamiec(maly.pudelko) > pamiec(duzy.pudelko) ? maly : duzy;
    // The need is rounded up to whole MiB and the budget down, so the message never shows the two
    // as equal: one byte over a budget of 100 MiB reads as 101 against 100.
    throw Blad(QStringLiteral("Ustawienie %1=%2 jest za duże: obrazy jednego zdjęcia potrzebują %3 MiB pamięci, "
                              "a przebieg może zająć najwyżej %4 MiB (tę granicę zmienia opcja --pamiec "
                              "programu kadrel-cli).")
                   .arg(QString::fromLatin1(winne.nazwa), WartoscDoKomunikatu(winne.wartosc))
                   .arg((potrzeba + (1 << 20) - 1) >> 20)
                   .arg(budzet >> 20));
}

void SprawdzZrodloPozaGaleria(const QString& katalogZrodlowy, const QString& katalogGalerii)
{
    // Both paths go in through one arg call, so a "%2" within a folder name is not taken for a
    // place to fill.
    if (TenSamWpis(katalogZrodlowy, katalogGalerii))
        throw Blad(QStringLiteral("Katalog galerii %1 jest katalogiem źródłowym %2: galeria zastąpiłaby zdjęcia. "
                                  "Wybierz inny katalog docelowy albo inną nazwę galerii.")
                       .arg(katalogGalerii, katalogZrodlowy));
}

} // namespace kadrel
