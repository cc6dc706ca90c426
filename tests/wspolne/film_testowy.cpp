// SPDX-License-Identifier: MIT
#include "wspolne/film_testowy.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace kadrel {

namespace {

// The encoder started with fork and exec, which ThreadSanitizer follows: QProcess starts a child
// in the parent's memory, where the child's calls leave this process's record of its threads'
// locks wrong, and the runs of the tests after it would report races that are not there.
void UruchomKoder(const QStringList& argumenty)
{
    // The argument and environment arrays are built before the fork because the child of a
    // threaded process may hold copies of locked locks. After the fork it makes only plain system
    // calls and allocates nothing. bajty and zmienne own the bytes that argv and envp point into,
    // so they must stay unchanged until execve.
    std::vector<QByteArray> bajty{QByteArray(KADREL_KODER_FILMU)};
    for (const QString& argument : argumenty)
        bajty.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& b : bajty)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    // The leak libx265 keeps to the end of the encoding process is not the program's.
    std::vector<QByteArray> zmienne{"ASAN_OPTIONS=detect_leaks=0"};
    for (char** z = environ; *z; ++z) {
        // 13 is the length of "ASAN_OPTIONS=". An inherited setting is dropped so that the list
        // holds one entry of that name, the one put in above.
        if (std::strncmp(*z, "ASAN_OPTIONS=", 13) != 0)
            zmienne.emplace_back(*z);
    }
    std::vector<char*> envp;
    for (QByteArray& z : zmienne)
        envp.push_back(z.data());
    envp.push_back(nullptr);
    int potok[2];
    if (::pipe(potok) != 0)
        throw std::runtime_error("the test video encoder: no pipe");
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("the test video encoder: no fork");
    // The child's stderr becomes the pipe. execve returns only when it fails, and _exit then ends
    // the child without running the parent's exit handlers or flushing its copied stdio buffers;
    // the parent sees code 127 and throws.
    if (pid == 0) {
        ::dup2(potok[1], STDERR_FILENO);
        ::close(potok[0]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(potok[1]);
    QByteArray bledy;
    char bufor[4096];
    // read gives 0 only once every write end is closed, which is why the parent closes its own
    // first. The pipe is drained before waitpid, or a child with more messages than the pipe holds
    // would block while the parent waits for it.
    for (ssize_t n; (n = ::read(potok[0], bufor, sizeof bufor)) != 0;) {
        if (n > 0)
            bledy.append(bufor, n);
        else if (errno != EINTR)
            break;
    }
    ::close(potok[0]);
    int stan = 0;
    while (::waitpid(pid, &stan, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code, so WIFEXITED is asked first. The text gathered
    // from stderr goes into the exception.
    if (!WIFEXITED(stan) || WEXITSTATUS(stan) != 0)
        throw std::runtime_error(("the test video encoder failed: " + bledy).toStdString());
}

} // namespace

void ZapiszFilm(const QString& sciezka, const OpcjeFilmuTestowego& opcje)
{
    const auto Flaga = [](bool wartosc) { return wartosc ? QStringLiteral("1") : QStringLiteral("0"); };
    // The options travel without names, so their order is the whole agreement with the encoder.
    // The defaults give, after the path: h264 mp4 64 48 50 0 0 0 0 0 8.
    UruchomKoder({sciezka, opcje.kodek, opcje.kontener, QString::number(opcje.szerokosc), QString::number(opcje.wysokosc),
                  QString::number(opcje.klatek), QString::number(opcje.czarnych), QString::number(opcje.obrot),
                  Flaga(opcje.dzwiek), Flaga(opcje.polozenie), Flaga(opcje.indeksZPrzodu), QString::number(opcje.bitow)});
}

namespace {

// Owns the open input and closes it at the end of the scope. Streams and codec parameters reached
// through kontekst are borrowed and must not be used after that.
struct Plik {
    AVFormatContext* kontekst = nullptr;
    explicit Plik(const QString& sciezka)
    {
        // The second call reads some packets to fill in what the header leaves out, and runs only
        // if the first one opened the file.
        if (avformat_open_input(&kontekst, sciezka.toUtf8().constData(), nullptr, nullptr) < 0 ||
            avformat_find_stream_info(kontekst, nullptr) < 0)
            throw std::runtime_error("the test cannot open the video " + sciezka.toStdString());
    }
    ~Plik() { avformat_close_input(&kontekst); }
};

// Rounds, then clamps, since a bare cast would wrap: 278.2 becomes 255 and -3.2 becomes 0.
std::uint8_t Bajt(double wartosc)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(wartosc), 0L, 255L));
}

ObrazRgb Rgb(const AVFrame& ramka)
{
    // The arithmetic below counts one byte a sample and halved chroma planes. A 10-bit frame has
    // two bytes a sample, so it is refused rather than misread.
    if (ramka.format != AV_PIX_FMT_YUV420P)
        throw std::runtime_error("the test decodes 4:2:0 8-bit frames only");
    ObrazRgb obraz{.szerokosc = ramka.width, .wysokosc = ramka.height, .piksele = {}};
    obraz.piksele.reserve(static_cast<std::size_t>(ramka.width) * ramka.height * 3);
    for (int y = 0; y < ramka.height; ++y) {
        for (int x = 0; x < ramka.width; ++x) {
            // Rows may be padded, so they are linesize bytes apart, not width. Limited range is
            // stretched here: luma 16 gives 0 and 235 gives 1.164 * 219 = 254.9, rounded to 255.
            const double j = 1.164 * (ramka.data[0][y * ramka.linesize[0] + x] - 16);
            // Whole-number halving picks the shared chroma sample: pixels (6, 4) and (7, 5) both
            // read sample (3, 2).
            const double u = ramka.data[1][(y / 2) * ramka.linesize[1] + x / 2] - 128;
            const double v = ramka.data[2][(y / 2) * ramka.linesize[2] + x / 2] - 128;
            obraz.piksele.push_back(Bajt(j + 1.793 * v));
            obraz.piksele.push_back(Bajt(j - 0.213 * u - 0.533 * v));
            obraz.piksele.push_back(Bajt(j + 2.112 * u));
        }
    }
    return obraz;
}

// Takes out all the frames the decoder has ready. One packet may yield none or several because
// frames can be stored out of display order, so this is called after each accepted packet and once
// more at the end.
void Odbierz(AVCodecContext* dekoder, AVFrame* ramka, const AVStream& strumien, std::vector<KlatkaWzorcowa>& klatki)
{
    while (avcodec_receive_frame(dekoder, ramka) == 0) {
        // Times count from the stream's own start. With a time base of 1/12800 and a start of
        // 1024, timestamp 1536 gives 512 / 12800 = 0.04 s.
        const double poczatek = strumien.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(strumien.start_time);
        klatki.push_back({(static_cast<double>(ramka->best_effort_timestamp) - poczatek) * av_q2d(strumien.time_base), Rgb(*ramka)});
        av_frame_unref(ramka);
    }
}

} // namespace

std::vector<KlatkaWzorcowa> DekodujKlatki(const QString& sciezka)
{
    Plik plik(sciezka);
    const int indeks = av_find_best_stream(plik.kontekst, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVStream& strumien = *plik.kontekst->streams[indeks];
    AVCodecContext* dekoder = avcodec_alloc_context3(avcodec_find_decoder(strumien.codecpar->codec_id));
    avcodec_parameters_to_context(dekoder, strumien.codecpar);
    dekoder->pkt_timebase = strumien.time_base;
    dekoder->thread_count = 1;
    avcodec_open2(dekoder, dekoder->codec, nullptr);
    AVPacket* pakiet = av_packet_alloc();
    AVFrame* ramka = av_frame_alloc();
    std::vector<KlatkaWzorcowa> klatki;
    while (av_read_frame(plik.kontekst, pakiet) >= 0) {
        // Packets of all streams arrive interleaved; those of others, such as sound, are skipped
        // but still unreferenced below.
        if (pakiet->stream_index == indeks && avcodec_send_packet(dekoder, pakiet) >= 0)
            Odbierz(dekoder, ramka, strumien, klatki);
        av_packet_unref(pakiet);
    }
    // A null packet tells the decoder that the input has ended, so it releases the frames it held
    // back for reordering. Without it the last ones could be missing from the list.
    avcodec_send_packet(dekoder, nullptr);
    Odbierz(dekoder, ramka, strumien, klatki);
    av_frame_free(&ramka);
    av_packet_free(&pakiet);
    avcodec_free_context(&dekoder);
    return klatki;
}

ObrazRgb ObrocZgodnieZZegarem(const ObrazRgb& obraz)
{
    // The sides swap. For a 3×2 picture the result is 2×3, and its pixel (0, 0) comes from (0, 1),
    // the stored bottom-left corner.
    ObrazRgb wynik{.szerokosc = obraz.wysokosc, .wysokosc = obraz.szerokosc, .piksele = {}};
    wynik.piksele.resize(obraz.piksele.size());
    for (int y = 0; y < wynik.wysokosc; ++y) {
        for (int x = 0; x < wynik.szerokosc; ++x) {
            // The shown row y is the stored column y, read from the bottom up.
            const int zx = y;
            const int zy = obraz.wysokosc - 1 - x;
            for (int k = 0; k < 3; ++k)
                wynik.piksele[(static_cast<std::size_t>(y) * wynik.szerokosc + x) * 3 + k] =
                    obraz.piksele[(static_cast<std::size_t>(zy) * obraz.szerokosc + zx) * 3 + k];
        }
    }
    return wynik;
}

StrumienieFilmu CzytajStrumienie(const QString& sciezka)
{
    Plik plik(sciezka);
    StrumienieFilmu wynik;
    for (unsigned i = 0; i < plik.kontekst->nb_streams; ++i) {
        const AVStream& strumien = *plik.kontekst->streams[i];
        wynik.kodeki << QString::fromLatin1(avcodec_get_name(strumien.codecpar->codec_id));
        // Other streams add only their codec's name; the fields below describe the picture, and a
        // later video stream would overwrite an earlier one's.
        if (strumien.codecpar->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        wynik.szerokosc = strumien.codecpar->width;
        wynik.wysokosc = strumien.codecpar->height;
        wynik.klatek = static_cast<int>(strumien.nb_frames);
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 31, 102)
        const AVPacketSideData* dane = av_packet_side_data_get(strumien.codecpar->coded_side_data,
                                                               strumien.codecpar->nb_coded_side_data, AV_PKT_DATA_DISPLAYMATRIX);
        const auto* macierz = dane ? reinterpret_cast<const int32_t*>(dane->data) : nullptr;
#else
        const auto* macierz = reinterpret_cast<const int32_t*>(
            av_stream_get_side_data(&strumien, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
#endif
        // The angle is counted anticlockwise in degrees, so a quarter turn clockwise reads as -90.
        wynik.obrotWLewo = macierz ? av_display_rotation_get(macierz) : 0;
    }
    // The container's duration is in units of 1/AV_TIME_BASE s: 2,000,000 gives 2 s.
    wynik.czasTrwania = static_cast<double>(plik.kontekst->duration) / AV_TIME_BASE;
    return wynik;
}

namespace {

bool PudelkoZPudelkami(const QByteArray& typ)
{
    // Only these types are opened. The payload of others, such as mdat or stsd, would be misread
    // as box headers.
    static const QList<QByteArray> pojemniki{"moov", "trak", "mdia", "minf", "stbl", "udta", "meta", "edts",
                                             "dinf", "moof", "traf", "ilst", "mvex"};
    return pojemniki.contains(typ);
}

void Przejdz(const QByteArray& plik, qint64 od, qint64 koniec, const QString& nad, QStringList& sciezki)
{
    // Walks the sibling boxes between od and koniec, listing a parent before its children. A tail
    // shorter than a header is passed over, such as the four zero bytes that may close a QuickTime
    // udta.
    while (od + 8 <= koniec) {
        const auto* b = reinterpret_cast<const unsigned char*>(plik.constData() + od);
        qint64 rozmiar = (qint64{b[0]} << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
        qint64 naglowek = 8;
        // Size 1 means that a 64-bit size follows the type, making the header 16 bytes; size 0
        // means that the box reaches the end of the range.
        if (rozmiar == 1 && od + 16 <= koniec) {
            rozmiar = 0;
            for (int i = 8; i < 16; ++i)
                rozmiar = (rozmiar << 8) | b[i];
            naglowek = 16;
        } else if (rozmiar == 0) {
            rozmiar = koniec - od;
        }
        // A box at least as long as its header also guarantees that od moves forward, so the loop
        // ends.
        if (rozmiar < naglowek || od + rozmiar > koniec)
            throw std::runtime_error("a box runs past its parent");
        const QByteArray typ = plik.mid(od + 4, 4);
        const QString sciezka = (nad.isEmpty() ? QString() : nad + u'/') + QString::fromLatin1(typ);
        sciezki << sciezka;
        if (PudelkoZPudelkami(typ)) {
            // Without a version field the first child starts right here and its type lies four
            // bytes on. With one, those four bytes are the child's size, so they do not spell
            // hdlr.
            qint64 tresc = od + naglowek;
            // ISO's meta carries a version and flags before its boxes; QuickTime's does not.
            if (typ == "meta" && plik.mid(tresc + 4, 4) != "hdlr")
                tresc += 4;
            Przejdz(plik, tresc, od + rozmiar, sciezka, sciezki);
        }
        od += rozmiar;
    }
}

} // namespace

QStringList PudelkaMp4(const QByteArray& plik)
{
    QStringList sciezki;
    Przejdz(plik, 0, plik.size(), QString(), sciezki);
    return sciezki;
}

Roznica Porownaj(const ObrazRgb& a, const ObrazRgb& b)
{
    if (a.szerokosc != b.szerokosc || a.wysokosc != b.wysokosc)
        throw std::runtime_error("the rasters differ in size");
    // Each colour sample counts on its own: (10, 20, 30) against (10, 26, 30) gives a mean of 2
    // and a largest difference of 6. Empty rasters give 0 for both.
    double suma = 0;
    int najwieksza = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i) {
        const int roznica = std::abs(int{a.piksele[i]} - int{b.piksele[i]});
        suma += roznica;
        najwieksza = std::max(najwieksza, roznica);
    }
    return {a.piksele.empty() ? 0 : suma / static_cast<double>(a.piksele.size()), najwieksza};
}

} // namespace kadrel
