// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/ustawienia_galerii.h"

#include <QString>
#include <QStringList>

struct ArgumentyCli {
    QString katalogZrodlowy;
    QString katalogDocelowy; // empty: the default target folder
    int watki = 0;           // 0: every core
    bool wygladzanie = false;
    bool pominUszkodzone = false;
    bool sprzataj = false;
    UstawieniaGalerii ustawienia;
    bool pomoc = false;
    bool wersja = false;
};

// Throws Blad with a message for the user when the command line is malformed or the settings
// file given to --ustawienia cannot be read. --ustaw and --cel win over that file.
ArgumentyCli CzytajArgumenty(const QStringList& argumenty);

QString TekstPomocy();
QString TekstWersji();
