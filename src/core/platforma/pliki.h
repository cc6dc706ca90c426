// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/zapis_atomowy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kadrel {

// File attributes as the program's rules know them, mapped onto permission bits:
// "read-only" is a file nobody may write; "archive only" gives the owner write access back.
void UstawTylkoArchiwum(const QString& sciezka);
void UstawTylkoDoOdczytu(const QString& sciezka);
bool JestTylkoDoOdczytu(const QString& sciezka);

bool PlikIstnieje(const QString& sciezka);     // a file, not a folder
bool WpisIstnieje(const QString& sciezka);     // anything at all, a symlink followed
// The size of a regular file (or of one a symlink leads to); -1 for anything else.
qint64 RozmiarPliku(const QString& sciezka);
bool KatalogIstnieje(const QString& sciezka);

// A regular file or a symlink to one: never a FIFO, socket or device, whose opening can block.
bool JestZwyklymPlikiem(const QString& sciezka);
// Why a regular file (a symlink followed) cannot be opened for reading, in Polish; empty when it
// can, or when no regular file stands there.
QString PowodNieczytelnosci(const QString& sciezka);

// Both paths name one existing file or folder, symlinks resolved.
bool TenSamWpis(const QString& a, const QString& b);

// Deletes a file, read-only or not; tells whether it was deleted. The only deletion of a file:
// the gallery ignores its result, the utility routines hand it on as SkasujPlik's.
bool UsunPlik(const QString& sciezka);

// Copies a file, replacing the target unless that is read-only; the copy keeps the source's
// permissions. Tells whether a file exists at the target afterwards.
bool KopiujZAtrybutami(const QString& zrodlo, const QString& cel);

// A regular file of a folder, or a symlink to one, its name's bytes kept.
struct PlikWKatalogu {
    QString nazwa;
    qint64 rozmiar = 0;
};
// The folder's regular files (hidden ones included) and symlinks to them, in no order.
QList<PlikWKatalogu> PlikiWKatalogu(const QString& katalog);

// The names of a folder's subfolders (symlinks to folders included), bytes kept, in no order.
QStringList Podkatalogi(const QString& katalog);

// The names in a folder are matched without regard to letter case, the exact name first.
// Returns the real name on disk, or an empty text when nothing matches.
QString ZnajdzNazweWKatalogu(const QString& katalog, const QString& nazwa);

// Sorts names in natural, case-insensitive Polish order (foto2 before foto10, "góry" before
// "gsrc"); names equal in that order fall back to their exact text.
void SortujNaturalnie(QStringList& nazwy);

// The folder's files (hidden ones included, folders excluded) whose extension is one of the
// given ones in any letter case, in natural case-insensitive order: foto2 before foto10. Only
// regular files and symlinks to them count.
QStringList PlikiZRozszerzeniem(const QString& katalog, const QStringList& rozszerzenia);

// The regular files with such an extension whose names are not UTF-8, so no path of the program
// can reach them; each shown with its stray bytes as \xNN, in byte order.
QStringList NazwyNieUtf8(const QString& katalog, const QStringList& rozszerzenia);

// Reads a whole regular file; throws Blad when it cannot be opened or read, is no regular file
// or is larger than najwiecej bytes (when that is not negative).
QByteArray CzytajPlik(const QString& sciezka, qint64 najwiecej = -1);

// Puts a finished file in place of the target, replacing it even when it is read-only.
// Throws Blad on failure.
void ZastapPlik(const QString& gotowy, const QString& cel);

// Replaces a file by the bytes through a new file put in its place, so a symlink there is
// replaced rather than followed; throws Blad when not everything reached it.
void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane);

// The folder under which galleries go when the user has chosen none: this folder in the home folder.
inline const QString DomyslnyKatalogDocelowyWDomu = QStringLiteral("usun_galerie/");
QString DomyslnyKatalogDocelowy();

} // namespace kadrel
