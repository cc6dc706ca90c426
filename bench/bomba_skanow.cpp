// SPDX-License-Identifier: MIT
// A scan bomb: a flat progressive picture whose last scan is repeated, written to a file, then
// decoded by the program's decoder; prints the decode time or the refusal.
// kadrel-bench-bomba PLIK SZEROKOSC WYSOKOSC POWTORZEN

#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "wspolne/jpeg_testowy.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace kadrel {


} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    if (argc != 5)
        return 2;
    const QByteArray bomba = BombaSkanow(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    QFile plik(QString::fromLocal8Bit(argv[1]));
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bomba) != bomba.size())
        return 2;
    plik.close();

    QElapsedTimer zegar;
    zegar.start();
    QString wynik = QStringLiteral("zdekodowane");
    try {
        SkalujPlik(plik.fileName(), {{100, 75}, {520, 390}}, LimityDekodowania{});
    } catch (const Blad& blad) {
        wynik = blad.Komunikat();
    }
    std::printf("%.3f\t%lld\t%s\n", static_cast<double>(zegar.nsecsElapsed()) / 1e9,
                static_cast<long long>(bomba.size()), wynik.toUtf8().constData());
    return 0;
}
