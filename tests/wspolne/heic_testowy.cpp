// SPDX-License-Identifier: MIT
#include "wspolne/heic_testowy.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace kadrel {

QByteArray KodujHeic(const ObrazRgb& obraz, const OpcjeHeic& opcje)
{
    QByteArray zadanie;
    QDataStream strumien(&zadanie, QIODevice::WriteOnly);
    // The order and types written here are the message format the encoder reads, so both sides
    // must change together. The qint32 casts fix the width of the numbers, and each QByteArray is
    // preceded by its length, so empty blocks keep their place.
    strumien << qint32(obraz.szerokosc) << qint32(obraz.wysokosc)
             << QByteArray(reinterpret_cast<const char*>(obraz.piksele.data()), static_cast<qsizetype>(obraz.piksele.size()))
             << opcje.bezstratny << qint32(opcje.jakosc) << qint32(opcje.orientacja) << qint32(opcje.barwyPodstawowe)
             << qint32(opcje.przejscie) << opcje.profilIcc << opcje.exif << opcje.xmp
             << QByteArray(reinterpret_cast<const char*>(opcje.alfa.data()), static_cast<qsizetype>(opcje.alfa.size()));
    QProcess koder;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The leak libx265 keeps to the end of the encoding process is not the program's.
    srodowisko.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    koder.setProcessEnvironment(srodowisko);
    koder.start(QStringLiteral(KADREL_KODER_HEIC), QStringList{});
    if (!koder.waitForStarted(30'000))
        throw std::runtime_error("the test HEIC encoder did not start");
    koder.write(zadanie);
    // Closing the channel marks the end of the encoder's input; the bytes still queued are sent
    // while waitForFinished runs.
    koder.closeWriteChannel();
    // The exit code means something only after a normal exit, so the status is checked first. A
    // run longer than 120 s counts as a failure.
    if (!koder.waitForFinished(120'000) || koder.exitStatus() != QProcess::NormalExit || koder.exitCode() != 0)
        throw std::runtime_error(("the test HEIC encoder failed: " + koder.readAllStandardError()).toStdString());
    return koder.readAllStandardOutput();
}

void ZapiszHeic(const QString& sciezka, const ObrazRgb& obraz, const OpcjeHeic& opcje)
{
    QFile plik(sciezka);
    // The file is opened before encoding starts, so it already exists, empty, while the encoder
    // runs.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(KodujHeic(obraz, opcje)) < 0)
        throw std::runtime_error("cannot write the test HEIC file");
}

} // namespace kadrel
