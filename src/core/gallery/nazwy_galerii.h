// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The names of the files a gallery holds beside its pages' links to them; every writer and
// every link takes them from here. A photo's name is its lower-cased list name.
QString NazwaIndeksu();
QString NazwaMiniatury(const QString& zdjecie);
QString NazwaObrazu(const QString& zdjecie);
QString NazwaStronyZdjecia(int n);
QString NazwaStronyPokazu(int n);

// Temporary files are short and of the program's own pattern, whatever the photo's name, so a
// run can tell and remove what an interrupted one left: ".kadrel-<list position>-maly.tmp" (or
// -duzy), the background's ".kadrel-kopia.tmp", and the longer names of earlier versions,
// ".maly_<photo>.<list position>.tmp".
QString NazwaTymczasowaObrazu(int pozycja, const char* rodzaj);
QString NazwaTymczasowaKopii();
bool NazwaTymczasowaProgramu(const QString& nazwa);
