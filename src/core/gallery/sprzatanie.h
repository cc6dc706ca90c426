// SPDX-License-Identifier: MIT
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Whether a file name is one of those a run writes into a gallery folder: the images
// "maly_" / "duzy_" + a photo's name, the pages "zdj" / "ani" + N + ".htm", and the images'
// temporary names.
bool NazwaWzoruGalerii(const QString& nazwa);

// Removes the regular files of the gallery's own patterns that are not among zapisane (names
// without folder), never a symlink, a subfolder or a file of any other name; returns the names
// removed, sorted.
QStringList SprzatnijGalerie(const QString& katalogGalerii, const QSet<QString>& zapisane);
