// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/pamiec_galerii.h"
#include "core/platforma/katalog.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace kadrel {

// The gallery's folder while a run writes it: made when missing, opened once and locked for the
// whole run, so no other run gets in, whatever path, symlink or cache folder it comes through.
// Every file is written, replaced and removed through the one descriptor.
class GaleriaNaDysku {
public:
    // Makes the target folder's last level and the gallery's folder inside it. Throws Blad when
    // a folder cannot be made, another run holds the gallery, or no lock can be taken.
    GaleriaNaDysku(const QString& katalogDocelowy, const QString& nazwaFolderu);
    // An album's folder inside that of the album above it, or any folder already open, locked
    // the same way: no single-folder run gets into an album while its tree is written.
    GaleriaNaDysku(const GaleriaNaDysku& nadrzedna, const QString& nazwaFolderu);
    explicit GaleriaNaDysku(Katalog folder);

    const Katalog& Folder() const { return folder_; }
    const QString& Sciezka() const { return folder_.Sciezka(); }
    // The folder as the system resolves it, symlinks and "..": what the re-run record is kept for.
    QString SciezkaRzeczywista() const;

    // Removes what a killed run left: files of the program's temporary patterns, nothing else.
    void UsunPozostalosci() const;

    // Writes an image under a temporary name and puts it in place; on a failure no older image
    // of that name stays, as after a one-photo-at-a-time run.
    void ZapiszObraz(const QString& nazwa, const QByteArray& jpeg) const;
    void ZapiszStrone(const QString& nazwa, const QByteArray& bajty) const;
    // How a file written here stands now, for the re-run record.
    StanPliku Stan(const QString& nazwa) const;

    // Removes the regular files of the gallery's own patterns that are not among zapisane,
    // never a symlink, a subfolder or a file of any other name; returns the names removed, sorted.
    QStringList Sprzataj(const QSet<QString>& zapisane) const;

private:
    Katalog folder_;
};

} // namespace kadrel
