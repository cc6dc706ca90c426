// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/ustawienia_galerii.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kadrel {

// The text of a page as its writers make it.

QString Wciecie(int n); // n blanks; none for n ≤ 0
QString KolorHtml(KolorRgb kolor); // "#" and six upper-case hexadecimal digits, red first

// A page's lines as the file holds them: Windows-1250, each line ended by CR LF, and a
// character outside the code page as a numeric character reference.
QByteArray BajtyStrony(const QStringList& linie);

// Replaces a page file by the given lines; throws Blad when not all of it reached the file:
// a gallery with missing lines is no gallery.
void ZapiszStrone(const QString& sciezka, const QStringList& linie);

} // namespace kadrel
