// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/model_indeksu.h"
#include "core/galeria/parametry_przebiegu.h"

namespace kadrel {

// The look of the pages a run of these settings writes.
inline WygladStron Wyglad(const UstawieniaGalerii& ustawienia = {})
{
    return ParametryZUstawien(ustawienia, {}).wyglad;
}

// The model of a page of the default gallery's name, as the run hands it to a renderer.
inline DaneStrony DaneGalerii(const QString& sciezka, const QString& powiazana, const QString& obraz, int n, int m,
                              const QString& opis = {}, ZestawObrazow zestaw = {})
{
    return *DopasujDaneStrony({.sciezka = sciezka,
                               .stronaPowiazana = powiazana,
                               .tytul = QStringLiteral("Galeria zdjęć"),
                               .naglowek = QStringLiteral("Galeria zdjęć"),
                               .obraz = obraz,
                               .N = n,
                               .M = m,
                               .opis = opis,
                               .zestaw = std::move(zestaw)});
}

// The index of a gallery of one folder in a table of so many columns.
inline ModelIndeksu Indeks(const WygladStron& wyglad, int kolumny)
{
    return {.tytul = wyglad.nazwaGalerii, .kolumny = kolumny};
}

// The photo's cell among m photos.
inline KomorkaIndeksu KomorkaZdjecia(int n, int m)
{
    return {.numer = n, .dalej = n < m};
}

} // namespace kadrel
