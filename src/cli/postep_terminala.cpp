// SPDX-License-Identifier: MIT
#include "cli/postep_terminala.h"

#include <QString>

#include <algorithm>

namespace {

QString CzasMinuty(qint64 sekundy)
{
    return QStringLiteral("%1:%2").arg(sekundy / 60).arg(sekundy % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

PostepTerminala::PostepTerminala(int liczbaZdjec, std::FILE* wyjscie, bool terminal)
    : liczbaZdjec_(std::max(liczbaZdjec, 1)), wyjscie_(wyjscie), terminal_(terminal)
{
    zegar_.start();
}

PostepTerminala::~PostepTerminala()
{
    if (liniaOtwarta_) {
        std::fputs("\n", wyjscie_);
        std::fflush(wyjscie_);
    }
}

void PostepTerminala::PokazZdjecie(const QString&, const ObrazRgb&)
{
    Rysuj(++zrobione_);
}

void PostepTerminala::UstawPozycje(int) {}

void PostepTerminala::Zamknij()
{
    if (!terminal_)
        return;
    // The run has gone through every photo, also those it left out or found missing, unless it
    // was stopped.
    if (!Przerwano())
        Rysuj(liczbaZdjec_);
    std::fputs("\n", wyjscie_);
    std::fflush(wyjscie_);
    liniaOtwarta_ = false;
}

void PostepTerminala::Rysuj(int zrobione)
{
    if (!terminal_)
        return;
    constexpr int kSzerokosc = 30;
    const int pelne = std::min(kSzerokosc, zrobione * kSzerokosc / liczbaZdjec_);
    const qint64 uplynelo = zegar_.elapsed() / 1000;
    const qint64 zostalo = zrobione > 0 ? uplynelo * (liczbaZdjec_ - zrobione) / zrobione : 0;
    const QString linia = QStringLiteral("\r[%1%2] %3/%4  pozostało %5 ")
                              .arg(QString(pelne, u'#'), QString(kSzerokosc - pelne, u'.'))
                              .arg(zrobione)
                              .arg(liczbaZdjec_)
                              .arg(CzasMinuty(zostalo));
    std::fputs(linia.toUtf8().constData(), wyjscie_);
    std::fflush(wyjscie_);
    liniaOtwarta_ = true;
}
