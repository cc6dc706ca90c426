// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/opcje_generacji.h"
#include "core/galeria/ustawienia_galerii.h"

#include <QString>
#include <QStringList>

namespace kadrel {

struct ArgumentyCli {
    QString katalogZrodlowy;
    QString katalogDocelowy; // empty: the default target folder
    int watki = 0;           // 0: every core
    int pamiecMiB = 0;       // the memory budget of the run; 0: the machine's
    // From the settings file when one is given, each also turned on by its flag.
    PrzelacznikiGeneracji przelaczniki;
    UstawieniaGalerii ustawienia;
    bool pomoc = false;
    bool wersja = false;
};

// The arguments after the program's name. Throws BladUzycia when the command line is malformed
// (an unknown option, a missing or bad value, no source folder or two), and Blad when the
// settings file given to --ustawienia cannot be read. --ustaw and --cel win over that file; a
// switch is on when the file or its flag turns it on.
ArgumentyCli CzytajArgumenty(const QStringList& argumenty);

QString TekstPomocy();

} // namespace kadrel
