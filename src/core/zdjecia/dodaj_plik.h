// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel {

// What a picture added to the photos' folder meets there.
struct MiejscePliku {
    // The name it goes under: its own, or that of the file already there whose name differs
    // only in letter case, so the list never holds two photos of one shown name.
    QString nazwa;
    bool zajete = false;         // something of that name is there
    bool tenSam = false;         // and it is the picture itself
    bool tylkoDoOdczytu = false; // and it is read-only
};

MiejscePliku MiejsceWKatalogu(const QString& plik, const QString& katalog);

// Copies the picture into the folder under nazwa with its permissions, through a new file of a
// temporary name renamed into place, so a copy that fails leaves what stood there. A file of
// that name is replaced only when zastap; otherwise one that someone put there meanwhile stays
// and the copy is refused. Throws Blad.
void DodajPlikDoKatalogu(const QString& plik, const QString& katalog, const QString& nazwa, bool zastap);

} // namespace kadrel
