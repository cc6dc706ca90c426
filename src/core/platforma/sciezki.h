// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kadrel {

// Paths as the system has them are bytes, and old folders hold names that are not UTF-8
// (Windows-1250 from a zip, say). Inside the program a path is a QString that keeps every byte:
// well-formed UTF-8 as its characters, and each byte outside it as one of the code points
// U+DC80 to U+DCFF, which no well-formed text holds. Every call into the system takes the bytes
// back from here, so such a path names the same file, never another.

QString SciezkaZBajtow(const QByteArray& bajty);
QByteArray BajtySciezki(const QString& sciezka);

// Whether the path is all text, every byte of it well-formed UTF-8: only such a path can be
// written into a text file and read back as the same path.
bool SciezkaJestTekstem(const QString& sciezka);

// The path for a message: its stray bytes shown as \xNN.
QString SciezkaDoPokazania(const QString& sciezka);

// The working folder and the home folder, with their bytes kept.
QString KatalogBiezacy();
QString KatalogDomowy();

} // namespace kadrel
