// A scan bomb: a flat progressive picture whose last scan is repeated, written to a file, then
// decoded by the program's decoder; prints the decode time or the refusal.
// kadrel-bench-bomba PLIK SZEROKOSC WYSOKOSC POWTORZEN

#include "imaging/jpeg_koder.h"
#include "imaging/skaluj_obraz.h"
#include "platform/blad.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

QByteArray Progresywny(int szerokosc, int wysokosc)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr bledy{};
    info.err = jpeg_std_error(&bledy);
    jpeg_create_compress(&info);
    unsigned char* bufor = nullptr;
    unsigned long rozmiar = 0;
    jpeg_mem_dest(&info, &bufor, &rozmiar);
    info.image_width = static_cast<JDIMENSION>(szerokosc);
    info.image_height = static_cast<JDIMENSION>(wysokosc);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> wiersz(static_cast<std::size_t>(szerokosc) * 3, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW w = wiersz.data();
        jpeg_write_scanlines(&info, &w, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray wynik(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(rozmiar));
    std::free(bufor);
    return wynik;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5)
        return 2;
    const QByteArray jpeg = Progresywny(std::atoi(argv[2]), std::atoi(argv[3]));
    qsizetype ostatni = -1;
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i) {
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xDA)
            ostatni = i;
    }
    QByteArray bomba = jpeg.left(jpeg.size() - 2);
    const QByteArray skan = jpeg.mid(ostatni, jpeg.size() - 2 - ostatni);
    for (int i = 0; i < std::atoi(argv[4]); ++i)
        bomba.append(skan);
    bomba.append("\xFF\xD9", 2);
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
        wynik = blad.komunikat();
    }
    std::printf("%.3f\t%lld\t%s\n", static_cast<double>(zegar.nsecsElapsed()) / 1e9,
                static_cast<long long>(bomba.size()), wynik.toUtf8().constData());
    return 0;
}
