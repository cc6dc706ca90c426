#pragma once

#include <QString>

// The names of the files a gallery holds beside its pages' links to them; every writer and
// every link takes them from here. A photo's name is its lower-cased list name.
QString NazwaIndeksu();
QString NazwaMiniatury(const QString& zdjecie);
QString NazwaObrazu(const QString& zdjecie);
QString NazwaStronyZdjecia(int n);
QString NazwaStronyPokazu(int n);
