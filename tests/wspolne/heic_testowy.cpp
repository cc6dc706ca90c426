// SPDX-License-Identifier: MIT
#include "wspolne/heic_testowy.h"

#include "core/obrazy/heif_dekoder.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace kadrel {

namespace {

void Sprawdz(const heif_error& blad)
{
    if (blad.code != heif_error_Ok)
        throw std::runtime_error(blad.message);
}

} // namespace

QByteArray KodujHeic(const ObrazRgb& obraz, const OpcjeHeic& opcje)
{
    QByteArray zadanie;
    QDataStream strumien(&zadanie, QIODevice::WriteOnly);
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
    koder.closeWriteChannel();
    if (!koder.waitForFinished(120'000) || koder.exitStatus() != QProcess::NormalExit || koder.exitCode() != 0)
        throw std::runtime_error(("the test HEIC encoder failed: " + koder.readAllStandardError()).toStdString());
    return koder.readAllStandardOutput();
}

void ZapiszHeic(const QString& sciezka, const ObrazRgb& obraz, const OpcjeHeic& opcje)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(KodujHeic(obraz, opcje)) < 0)
        throw std::runtime_error("cannot write the test HEIC file");
}

ObrazRgb DekodujHeicBezObrotu(const QByteArray& heic)
{
    PrzygotujLibheif();
    std::unique_ptr<heif_context, decltype(&heif_context_free)> kontekst(heif_context_alloc(), heif_context_free);
    Sprawdz(heif_context_read_from_memory_without_copy(kontekst.get(), heic.constData(), static_cast<size_t>(heic.size()), nullptr));
    heif_image_handle* uchwyt = nullptr;
    Sprawdz(heif_context_get_primary_image_handle(kontekst.get(), &uchwyt));
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> trzymanyUchwyt(uchwyt, heif_image_handle_release);
    std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)> opcje(heif_decoding_options_alloc(),
                                                                                       heif_decoding_options_free);
    opcje->ignore_transformations = 1;
    heif_image* obraz = nullptr;
    Sprawdz(heif_decode_image(uchwyt, &obraz, heif_colorspace_RGB, heif_chroma_interleaved_RGB, opcje.get()));
    std::unique_ptr<heif_image, decltype(&heif_image_release)> trzymany(obraz, heif_image_release);
    ObrazRgb wynik{heif_image_get_width(obraz, heif_channel_interleaved), heif_image_get_height(obraz, heif_channel_interleaved), {}};
    int krok = 0;
    const std::uint8_t* piksele = heif_image_get_plane_readonly(obraz, heif_channel_interleaved, &krok);
    wynik.piksele.resize(static_cast<std::size_t>(wynik.szerokosc) * wynik.wysokosc * 3);
    for (int y = 0; y < wynik.wysokosc; ++y)
        std::memcpy(wynik.piksele.data() + static_cast<std::size_t>(y) * wynik.szerokosc * 3,
                    piksele + static_cast<std::ptrdiff_t>(krok) * y, static_cast<std::size_t>(wynik.szerokosc) * 3);
    return wynik;
}

} // namespace kadrel
