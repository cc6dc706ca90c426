// SPDX-License-Identifier: MIT
#include "cli/postep_terminala.h"

#include <QString>

#include <algorithm>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kadrel {

namespace {

QString CzasMinuty(qint64 sekundy)
{
    return QStringLiteral("%1:%2").arg(sekundy / 60).arg(sekundy % 60, 2, 10, QLatin1Char('0'));
}

// Columns of the terminal the bar is drawn on; one that does not say counts as 80.
int SzerokoscTerminala(std::FILE* wyjscie)
{
    winsize rozmiar{};
    if (::ioctl(::fileno(wyjscie), TIOCGWINSZ, &rozmiar) == 0 && rozmiar.ws_col > 0)
        return rozmiar.ws_col;
    return 80;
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

void PostepTerminala::UstawCzescZdjecia(double czesc)
{
    Rysuj(zrobione_ + std::clamp(czesc, 0.0, 1.0));
}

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

void PostepTerminala::Rysuj(double zrobione)
{
    if (!terminal_)
        return;
    constexpr qsizetype kSzerokosc = 30;
    const double uplynelo = static_cast<double>(zegar_.elapsed()) / 1000;
    const auto zostalo = static_cast<qint64>(zrobione > 0 ? uplynelo * (liczbaZdjec_ - zrobione) / zrobione : 0);
    const QString reszta = QStringLiteral("] %1/%2  pozostało %3")
                               .arg(static_cast<int>(zrobione))
                               .arg(liczbaZdjec_)
                               .arg(CzasMinuty(zostalo));
    // The last column stays empty: a terminal may wrap a line that fills it.
    const qsizetype miejsce = SzerokoscTerminala(wyjscie_) - 1;
    const qsizetype pasek = std::clamp(miejsce - 1 - reszta.size(), qsizetype{0}, kSzerokosc);
    const qsizetype pelne = std::min<qsizetype>(pasek, static_cast<qsizetype>(zrobione * static_cast<double>(pasek) / liczbaZdjec_));
    QString linia = (u'[' + QString(pelne, u'#') + QString(pasek - pelne, u'.') + reszta).left(miejsce);
    // Blanks over what a longer line before it left.
    const qsizetype dlugosc = linia.size();
    linia = linia.leftJustified(std::min(dlugoscOstatniej_, miejsce));
    dlugoscOstatniej_ = dlugosc;
    std::fputs((u'\r' + linia).toUtf8().constData(), wyjscie_);
    std::fflush(wyjscie_);
    liniaOtwarta_ = true;
}

} // namespace kadrel
