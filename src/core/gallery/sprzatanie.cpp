// SPDX-License-Identifier: MIT
#include "core/gallery/sprzatanie.h"

#include "core/gallery/nazwy_galerii.h"
#include "core/platform/pliki.h"

#include <QDir>
#include <QRegularExpression>

// Decides which names count as the gallery's own and deletes the files with such names that the
// latest run did not write.
bool NazwaWzoruGalerii(const QString& nazwa)
{
    // Anchored at both ends and case-sensitive: zdj12.htm matches, zdj012.htm and maly_.jpg do
    // not.
    static const QRegularExpression wzor(
        QStringLiteral(R"(\A(?:(?:maly|duzy)_.+\.jpg|(?:zdj|ani)[1-9][0-9]*\.htm)\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    return wzor.match(nazwa).hasMatch() || NazwaTymczasowaProgramu(nazwa);
}

QStringList SprzatnijGalerie(const QString& katalogGalerii, const QSet<QString>& zapisane)
{
    QStringList usuniete;
    const QFileInfoList pliki =
        QDir(katalogGalerii).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& plik : pliki) {
        const QString nazwa = plik.fileName();
        if (plik.isSymLink() || !NazwaWzoruGalerii(nazwa) || zapisane.contains(nazwa))
            continue;
        // A file that could not be removed stays out of the result, and the loop goes on.
        if (UsunPlik(plik.filePath()))
            usuniete << nazwa;
    }
    return usuniete;
}
