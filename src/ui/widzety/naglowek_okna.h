// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace kadrel {

// The white header band of the program's dialogs: a bold title, a line under it and an icon,
// followed by the horizontal bevel. Returns the height it takes.
int DodajNaglowekOkna(QWidget* okno, int szerokosc, int wysokosc, const QString& tytul, const QString& podtytul,
                      int lewyPodtytulu);

} // namespace kadrel
