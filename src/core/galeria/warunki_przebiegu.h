// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/parametry_przebiegu.h"
#include "core/obrazy/skaluj_obraz.h"

#include <QString>

#include <cstdint>

namespace kadrel {

// What a run checks before it writes anything; each throws Blad with what the user must change.

// The settings pass SprawdzUstawienia and the list holds a photo.
void SprawdzKompletnosc(const KontrolaUstawien& kontrola, int liczbaZdjec);

// The gallery name becomes one folder inside the target folder and nothing else.
void SprawdzNazweGalerii(const QString& nazwa);

// A box that cannot be made, or whose images alone exceed the memory of a run, is a slip in the
// settings and not a fault of any photo.
struct PoleWymiaru {
    const char* nazwa; // the setting's name, as the message gives it
    const QString& wartosc; // as the user wrote it, trimmed
    Pudelko pudelko;
};
// dwukrotne: each box also makes an image of twice its size, which must fit as well.
void SprawdzPudelka(const PoleWymiaru& maly, const PoleWymiaru& duzy, bool dwukrotne, std::int64_t budzet,
                    Filtr filtr = Filtr::Najblizszy);

// The gallery would replace the photos it is made of.
void SprawdzZrodloPozaGaleria(const QString& katalogZrodlowy, const QString& katalogGalerii);

} // namespace kadrel
