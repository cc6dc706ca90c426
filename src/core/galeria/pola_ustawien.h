// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/ustawienia_galerii.h"

#include <QString>
#include <QStringList>

namespace kadrel {

// Setting a field of UstawieniaGalerii by its own name, as the command line does: texts as given,
// two-digit numbers as their text, colours as #RRGGBB, flags as T or N. Throws Blad for an
// unknown field or a value the field cannot hold.
void UstawPole(UstawieniaGalerii& ustawienia, const QString& nazwa, const QString& wartosc);

// The field's value in the same form.
QString TekstPola(const UstawieniaGalerii& ustawienia, const QString& nazwa);

enum class RodzajPola { Tekst, Liczba, Kolor, Flaga };
RodzajPola Rodzaj(const QString& nazwa);

QStringList NazwyPol();

} // namespace kadrel
