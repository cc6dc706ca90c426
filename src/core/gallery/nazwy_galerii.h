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

// Whether a name is one of the temporary files a run makes, or that earlier versions made
// (".kadrel-<position>-maly.tmp", ".kadrel-kopia.tmp", ".maly_<photo>.<position>.tmp"), so a run
// can tell and remove what an interrupted one left.
bool NazwaTymczasowaProgramu(const QString& nazwa);

// Whether a file name is one of those a run writes into a gallery folder: the images
// "maly_" / "duzy_" + a photo's name, the pages "zdj" / "ani" + N + ".htm", and the temporary
// names; what a tidy run may remove.
bool NazwaWzoruGalerii(const QString& nazwa);
