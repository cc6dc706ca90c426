// SPDX-License-Identifier: MIT
#include "core/gallery/nazwy_galerii.h"

#include <QRegularExpression>

// Builds and recognises the file names of a gallery: the index, a photo's two images, its numbered
// pages and the temporary files. The building functions only join fixed text with a photo's name
// or a number, touching no disk and checking no input, so the same arguments give the same name
// wherever a file is written or linked. NazwaTymczasowaProgramu goes the other way and tests a
// name against a pattern, which has to be changed together with the temporary names built here.
QString NazwaIndeksu()
{
    return QStringLiteral("index.html");
}

QString NazwaMiniatury(const QString& zdjecie)
{
    return QStringLiteral("maly_") + zdjecie;
}

QString NazwaObrazu(const QString& zdjecie)
{
    return QStringLiteral("duzy_") + zdjecie;
}

QString NazwaStronyZdjecia(int n)
{
    return QStringLiteral("zdj") + QString::number(n) + QStringLiteral(".htm");
}

QString NazwaStronyPokazu(int n)
{
    return QStringLiteral("ani") + QString::number(n) + QStringLiteral(".htm");
}

// Position 12 with rodzaj "maly" gives ".kadrel-12-maly.tmp". NazwaTymczasowaProgramu knows such a
// name only when rodzaj is "maly" or "duzy", so a new kind must be added to its pattern too.
QString NazwaTymczasowaObrazu(int pozycja, const char* rodzaj)
{
    return QStringLiteral(".kadrel-%1-%2.tmp").arg(pozycja).arg(QLatin1String(rodzaj));
}

QString NazwaTymczasowaKopii()
{
    return QStringLiteral(".kadrel-kopia.tmp");
}

bool NazwaTymczasowaProgramu(const QString& nazwa)
{
    // The \A and \z anchors demand that the whole name fits, so "x.kadrel-kopia.tmp" does not
    // match. The dot also takes line breaks, since a photo's name inside ".maly_<photo>.3.tmp" may
    // hold one.
    static const QRegularExpression wzor(
        QStringLiteral(R"(\A\.(?:kadrel-(?:[0-9]+-(?:maly|duzy)|kopia)|(?:maly|duzy)_.+\.[0-9]+)\.tmp\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    return wzor.match(nazwa).hasMatch();
}
