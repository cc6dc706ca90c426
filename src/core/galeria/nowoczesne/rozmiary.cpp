// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/czesci.h"
#include "core/galeria/nowoczesne/strony.h"

#include <algorithm>
#include <cmath>

namespace kadrel::nowoczesne {

namespace {

double Proporcja(const Wymiary& w)
{
    return static_cast<double>(w.szerokosc) / std::max(1, w.wysokosc);
}

// As wide as the window, as its file and as the height left for it allows.
QString Zmiesci(const Wymiary& w, int zajete)
{
    const QString wysokosc = zajete > 0 ? QStringLiteral("(100vh - %1px)").arg(zajete) : QStringLiteral("100vh");
    return QStringLiteral("min(100vw, %1px, calc(%2 * %3))").arg(w.szerokosc).arg(wysokosc, Liczba(Proporcja(w)));
}

} // namespace

QString RozmiaryMiniatury(const Wymiary& ksztalt)
{
    // A row grows to fill the width: the width of a row's height, and a quarter more.
    const double a = Proporcja(ksztalt) * 1.25;
    const QList<WierszSiatki>& wiersze = WierszeSiatki();
    QStringList rozmiary;
    for (auto w = wiersze.rbegin(); w != wiersze.rend(); ++w) {
        const long szerokosc = std::lround(a * w->wysokosc);
        rozmiary << (w->odSzerokosci > 0
                         ? QStringLiteral("(min-width: %1px) %2px").arg(w->odSzerokosci).arg(szerokosc)
                         : QStringLiteral("min(100vw, %1px)").arg(szerokosc));
    }
    return rozmiary.join(QStringLiteral(", "));
}

QString RozmiaryZdjecia(const Wymiary& najwiekszy, int liniePodpisu)
{
    return QStringLiteral("(max-height: %1px) ").arg(kNiskiEkran) + Zmiesci(najwiekszy, kWysokoscPaska)
           + QStringLiteral(", ") + Zmiesci(najwiekszy, kWysokoscPaska + WysokoscPodpisu(liniePodpisu));
}

QString RozmiaryPokazu(const Wymiary& najwiekszy)
{
    return Zmiesci(najwiekszy, 0);
}

QByteArray BajtyUtf8(const QString& strona)
{
    return strona.toUtf8();
}

} // namespace kadrel::nowoczesne
