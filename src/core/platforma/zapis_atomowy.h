// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kadrel {

// The files that hold the user's words ("opisy.txt", its weekday backups, "kadrel.ini") are
// replaced whole through a descriptor of their folder (Katalog, NowyPlik): a new file under a
// fresh name, synced, given its mode through its own descriptor and renamed over the target. A
// name that someone sharing the folder swaps for a symlink meanwhile is replaced, never
// followed, so no file outside the folder changes; a failure at any point leaves the previous
// file whole; and when the name does not hold the file written afterwards, the save says so.

// Whether the file a save leaves may be written by others (the read-only attribute).
enum class PoZapisie { TylkoDoOdczytu, DoZapisu };

// Writes the bytes as the file's new content, synced, mode 0444 or 0644. Throws Blad on failure.
void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane, PoZapisie poZapisie);

// Copies a regular file over the target the same way; the copy takes the source's mode bits.
// A target that is the source itself stays as it is. Throws Blad on failure.
void KopiujAtomowo(const QString& zrodlo, const QString& cel);

// The file a path names once the symlinks the current user made are followed (a relative target
// counts from the link's folder; chains too), so a save writes the file a user linked in and the
// link stays. A symlink someone else owns is not followed: a save replaces it. A path that is no
// symlink, or names nothing yet, is its own answer. Throws Blad on a loop or on a target whose
// name the program cannot hold.
QString PlikZaDowiazaniami(const QString& sciezka);

} // namespace kadrel
