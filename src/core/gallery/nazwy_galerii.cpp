#include "core/gallery/nazwy_galerii.h"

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
