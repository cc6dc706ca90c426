// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kadrel {

struct ArgumentyProgramu {
    bool pomoc = false;
    bool wersja = false;
    // The settings in the user's configuration folder instead of the start folder: the desktop
    // entry starts the program so, since its start folder is "/" or the home folder.
    bool ustawieniaUzytkownika = false;
};

// The arguments, the program's name first. Throws BladUzycia for an unknown option or any
// argument that is not an option.
ArgumentyProgramu CzytajArgumentyProgramu(const QStringList& argumenty);

QString TekstPomocyProgramu();

} // namespace kadrel
