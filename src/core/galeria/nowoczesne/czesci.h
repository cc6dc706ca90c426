// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/nowoczesne/styl.h"
#include "core/galeria/nowoczesne/typy.h"

#include <QString>

// The pieces the three modern pages share.
namespace kadrel::nowoczesne {

// From "<!DOCTYPE html>" to "<body>": the title, the style sheet of the kind, and dodatki at the
// end of the head.
QString Glowa(const Wyglad& wyglad, RodzajStrony rodzaj, const QString& tytul, const QString& dodatki = {});

// An image of the set: src the file nearest a mid-sized screen's, srcset every file, the largest
// file's width and height (its shape, so nothing moves while it loads), alt; atrybuty follow,
// each with its leading blank.
QString Obraz(const ZestawObrazow& zestaw, const QString& alt, const QString& rozmiary, const QString& atrybuty = {});

// The file a browser without srcset shows: the largest whose long side is at most 1280.
const Plik& PlikZastepczy(const ZestawObrazow& zestaw);

// The photo's shape for the style sheet: "--a:1.5000;--w:2400px", the width that of its largest file.
QString Ksztalt(const ZestawObrazow& zestaw);

// The albums above as a <nav> of links; nothing for none.
QString NawigacjaSciezki(const Sciezka& sciezka);

// A control whose face is a sign or an icon: its name for screen readers and the pointer.
QString Przycisk(const QString& adres, const QString& id, const QString& nazwa, const QString& twarz);

// Inline icons, drawn in the text's colour and hidden from screen readers.
QString IkonaPokazu();
QString IkonaWstrzymania();
QString IkonaSiatki();
QString IkonaZamkniecia();

QString Liczba(double wartosc); // at most four decimals, no trailing zeros

} // namespace kadrel::nowoczesne
