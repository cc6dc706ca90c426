// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/pliki.h"

#include <QChar>
#include <QDate>
#include <QString>

namespace kadrel {

// The small file and text routines the list and the descriptions file are built on.
// On this platform the file-name part of a path is the text after its last "/".

QString MaleLitery(const QString& tekst);
QString PierwszaWielka(const QString& tekst);
QString RozszerzeniePliku(const QString& sciezka);
QString NazwaBezRozszerzenia(const QString& sciezka);

// The utility routines' name of the one deletion.
inline constexpr auto& SkasujPlik = UsunPlik;
bool KopiujPlik(const QString& zrodlo, const QString& cel);

// A copy beside the file, the suffix put before the extension: opisy.txt + "_pon" → opisy_pon.txt.
// The name part is lower-cased; the folder keeps its case. The earlier copy of that name is
// replaced only by a whole new one (KopiujAtomowo); when no copy could be made, *powod tells
// why. Tells whether a copy exists afterwards.
bool KopiaZapasowa(const QString& sciezka, const QString& przyrostek, QString* powod = nullptr);

// The day's full weekday name, first letter capital: "Piątek".
QString DzienTygodnia(const QDate& dzien);

QChar BezPolskiegoZnaku(QChar znak);
QString BezPolskichZnakow(const QString& tekst);

} // namespace kadrel
