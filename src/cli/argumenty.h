// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/opcje_generacji.h"
#include "core/gallery/ustawienia_galerii.h"

#include <QString>
#include <QStringList>

struct ArgumentyCli {
    QString katalogZrodlowy;
    QString katalogDocelowy; // empty: the default target folder
    int watki = 0;           // 0: every core
    // From the settings file when one is given, each also turned on by its flag.
    PrzelacznikiGeneracji przelaczniki;
    UstawieniaGalerii ustawienia;
    bool pomoc = false;
    bool wersja = false;
};

// Throws Blad with a message for the user when the command line is malformed or the settings
// file given to --ustawienia cannot be read. --ustaw and --cel win over that file; a switch is on
// when the file or its flag turns it on.
ArgumentyCli CzytajArgumenty(const QStringList& argumenty);

QString TekstPomocy();
QString TekstWersji();
