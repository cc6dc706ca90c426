// SPDX-License-Identifier: MIT
// Encodes a test video with libavcodec (libx264 or libx265) and writes it with libavformat, in a
// process of its own: libx265 keeps an allocation to the end of any process that encodes, and
// the tests' processes, run under LeakSanitizer, must show only leaks of their own.
//   kadrel-koder-filmu PLIK KODEK(h264|hevc) KONTENER(mp4|mov) SZEROKOSC WYSOKOSC KLATEK CZARNYCH
//                      OBROT DZWIEK(0|1) POLOZENIE(0|1) INDEKS_Z_PRZODU(0|1) BITOW(8|10)
// OBROT turns the picture clockwise as shown. Frame i shows gradients that move with i and a bright square in the stored picture's top-left
// corner; the first CZARNYCH frames are black. 25 frames a second, BT.709, limited range.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kadrel {

namespace {

// FFmpeg calls report failure as a negative number, so zero and positive results pass. The
// exception's text joins the caller's label with FFmpeg's description of the error, and main
// prints it.
void Sprawdz(int wynik, const char* co)
{
    if (wynik < 0) {
        char opis[256];
        av_strerror(wynik, opis, sizeof opis);
        throw std::runtime_error(std::string(co) + ": " + opis);
    }
}

// The fields stand in the order of the command-line arguments, because main fills them by
// position: a field moved or added here must move there too. plik points into argv.
struct Zadanie {
    const char* plik;
    std::string kodek;
    std::string kontener;
    int szerokosc, wysokosc, klatek, czarnych, obrot;
    bool dzwiek, polozenie, zPrzodu;
    int bitow;
};

// wartosc is on the 8-bit scale; ten-bit samples hold it times 4, so 16 becomes 64 and 235 becomes
// 940. linesize counts bytes, so the row offset is added before the cast to 16-bit samples, and x
// after it.
void Ustaw(AVFrame* ramka, int plaszczyzna, int x, int y, int wartosc, bool dziesiec)
{
    if (dziesiec)
        reinterpret_cast<uint16_t*>(ramka->data[plaszczyzna] + y * ramka->linesize[plaszczyzna])[x] = static_cast<uint16_t>(wartosc * 4);
    else
        ramka->data[plaszczyzna][y * ramka->linesize[plaszczyzna] + x] = static_cast<uint8_t>(wartosc);
}

// Fills the three planes of a 4:2:0 frame. Only i changes from one frame to the next: the
// brightness term (i * 3) % 30 repeats every 10 frames, the one in the third plane every 5.
void Rysuj(AVFrame* ramka, int i, bool czarna)
{
    const bool dziesiec = ramka->format == AV_PIX_FMT_YUV420P10LE;
    for (int y = 0; y < ramka->height; ++y) {
        for (int x = 0; x < ramka->width; ++x) {
            int jasnosc = 40 + (x * 120 / ramka->width) + (y * 60 / ramka->height) + (i * 3) % 30;
            // The square covers a quarter of the width and of the height and stays still, so the
            // corner it is shown in tells how the picture was turned.
            if (x < ramka->width / 4 && y < ramka->height / 4)
                jasnosc = 230;
            // The gradients can add up to 40 + 119 + 59 + 27 = 245, above the limited range's
            // white, hence the cap at 235. Black in that range is 16, with both colour planes at
            // 128.
            Ustaw(ramka, 0, x, y, czarna ? 16 : std::min(235, jasnosc), dziesiec);
        }
    }
    for (int y = 0; y < ramka->height / 2; ++y) {
        for (int x = 0; x < ramka->width / 2; ++x) {
            Ustaw(ramka, 1, x, y, czarna ? 128 : 90 + (x * 80 / (ramka->width / 2)), dziesiec);
            Ustaw(ramka, 2, x, y, czarna ? 128 : 170 - (y * 70 / (ramka->height / 2)) + i % 5, dziesiec);
        }
    }
}

// The encoder context is freed by Koduj, while the stream belongs to the format context and goes
// with it. Both stay null for a film without sound.
struct Strumien {
    AVCodecContext* koder = nullptr;
    AVStream* strumien = nullptr;
};

// Hands one frame to the encoder and writes whatever packets are ready, which may be none or
// several, as an encoder can hold frames back. A null frame tells it that the input has ended and
// drains the rest.
void Wyslij(AVFormatContext* wy, Strumien& s, AVFrame* ramka)
{
    Sprawdz(avcodec_send_frame(s.koder, ramka), "send_frame");
    AVPacket* pakiet = av_packet_alloc();
    int wynik;
    while ((wynik = avcodec_receive_packet(s.koder, pakiet)) == 0) {
        // The 1 is counted in the encoder's time base, one twenty-fifth of a second, so it has to
        // be set before the rescaling below.
        if (pakiet->duration == 0 && s.koder->codec_type == AVMEDIA_TYPE_VIDEO)
            pakiet->duration = 1;
        // The stream's time base is read anew for each packet, because writing the header may have
        // replaced the one asked for.
        av_packet_rescale_ts(pakiet, s.koder->time_base, s.strumien->time_base);
        pakiet->stream_index = s.strumien->index;
        // The muxer takes over the packet's data and leaves the packet blank, so the loop can fill
        // it again.
        Sprawdz(av_interleaved_write_frame(wy, pakiet), "write_frame");
    }
    av_packet_free(&pakiet);
    // EAGAIN means that the encoder wants another frame, EOF that it is drained; both are the
    // normal ends of the loop.
    if (wynik != AVERROR(EAGAIN) && wynik != AVERROR_EOF)
        Sprawdz(wynik, "receive_packet");
}

// Opens the video encoder and adds its stream. The options must be set before avcodec_open2, and
// the parameters copied after it, when the encoder's headers exist.
Strumien Obraz(AVFormatContext* wy, const Zadanie& z)
{
    const AVCodec* kodek = avcodec_find_encoder_by_name(z.kodek == "hevc" ? "libx265" : "libx264");
    if (!kodek)
        throw std::runtime_error("no encoder");
    Strumien s;
    s.koder = avcodec_alloc_context3(kodek);
    s.koder->width = z.szerokosc;
    s.koder->height = z.wysokosc;
    s.koder->pix_fmt = z.bitow == 10 ? AV_PIX_FMT_YUV420P10LE : AV_PIX_FMT_YUV420P;
    s.koder->time_base = {1, 25};
    s.koder->framerate = {25, 1};
    s.koder->gop_size = 12;
    // These four only label the stream and convert nothing: Rysuj already writes limited-range
    // values.
    s.koder->color_primaries = AVCOL_PRI_BT709;
    s.koder->color_trc = AVCOL_TRC_BT709;
    s.koder->colorspace = AVCOL_SPC_BT709;
    s.koder->color_range = AVCOL_RANGE_MPEG;
    s.koder->thread_count = 1;
    // MP4 and MOV keep the codec's parameter sets in the file header, so the encoder must put them
    // in its extradata instead of in the packets.
    if (wy->oformat->flags & AVFMT_GLOBALHEADER)
        s.koder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(s.koder->priv_data, "preset", "ultrafast", 0);
    if (z.kodek == "hevc")
        av_opt_set(s.koder->priv_data, "x265-params", "log-level=none", 0);
    Sprawdz(avcodec_open2(s.koder, kodek, nullptr), "open video encoder");
    s.strumien = avformat_new_stream(wy, nullptr);
    avcodec_parameters_from_context(s.strumien->codecpar, s.koder);
    // Apple's players take HEVC in these containers under the tag hvc1, not hev1.
    if (z.kodek == "hevc")
        s.strumien->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    s.strumien->time_base = s.koder->time_base;
    // The turn is stored as a display matrix beside the stream and the coded pixels stay as drawn.
    // It has to be there before the header is written.
    if (z.obrot) {
        int32_t macierz[9];
        av_display_rotation_set(macierz, z.obrot);
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 31, 102)
        // Newer libavcodec keeps a stream's side data in its codec parameters, older versions on
        // the stream itself.
        AVPacketSideData* dane = av_packet_side_data_new(&s.strumien->codecpar->coded_side_data,
                                                         &s.strumien->codecpar->nb_coded_side_data,
                                                         AV_PKT_DATA_DISPLAYMATRIX, sizeof macierz, 0);
        std::memcpy(dane->data, macierz, sizeof macierz);
#else
        std::memcpy(av_stream_new_side_data(s.strumien, AV_PKT_DATA_DISPLAYMATRIX, sizeof macierz), macierz, sizeof macierz);
#endif
    }
    return s;
}

// The time base is one sample, so the sound's pts is simply a count of samples. Opening the
// encoder also sets frame_size, which Koduj needs for its buffer.
Strumien Dzwiek(AVFormatContext* wy)
{
    const AVCodec* kodek = avcodec_find_encoder(AV_CODEC_ID_AAC);
    Strumien s;
    s.koder = avcodec_alloc_context3(kodek);
    s.koder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.koder->sample_rate = 48000;
    av_channel_layout_default(&s.koder->ch_layout, 2);
    s.koder->bit_rate = 96000;
    s.koder->time_base = {1, 48000};
    if (wy->oformat->flags & AVFMT_GLOBALHEADER)
        s.koder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Sprawdz(avcodec_open2(s.koder, kodek, nullptr), "open audio encoder");
    s.strumien = avformat_new_stream(wy, nullptr);
    avcodec_parameters_from_context(s.strumien->codecpar, s.koder);
    s.strumien->time_base = s.koder->time_base;
    return s;
}

// Streams, metadata and options must be complete before the header is written, and both encoders
// drained before the trailer.
void Koduj(const Zadanie& z)
{
    AVFormatContext* wy = nullptr;
    Sprawdz(avformat_alloc_output_context2(&wy, nullptr, z.kontener == "mov" ? "mov" : "mp4", z.plik), "output");
    Strumien obraz = Obraz(wy, z);
    Strumien dzwiek;
    if (z.dzwiek)
        dzwiek = Dzwiek(wy);
    av_dict_set(&wy->metadata, "creation_time", "2026-07-24T10:04:12.000000Z", 0);
    AVDictionary* opcje = nullptr;
    // Without use_metadata_tags the muxer drops keys it has no place for, such as the com.apple
    // ones. A second av_dict_set would replace the first value of movflags, so both flags go in
    // one string.
    if (z.polozenie) {
        av_dict_set(&wy->metadata, "location", "+52.2297+021.0122/", 0);
        av_dict_set(&wy->metadata, "com.apple.quicktime.location.ISO6709", "+52.2297+021.0122+100.000/", 0);
        av_dict_set(&wy->metadata, "com.apple.quicktime.make", "Apple", 0);
        av_dict_set(&wy->metadata, "com.apple.quicktime.model", "iPhone 15 SN-4711", 0);
        av_dict_set(&opcje, "movflags", z.zPrzodu ? "+use_metadata_tags+faststart" : "+use_metadata_tags", 0);
    } else if (z.zPrzodu) {
        av_dict_set(&opcje, "movflags", "+faststart", 0);
    }
    Sprawdz(avio_open(&wy->pb, z.plik, AVIO_FLAG_WRITE), "avio_open");
    Sprawdz(avformat_write_header(wy, &opcje), "write_header");
    av_dict_free(&opcje);

    AVFrame* ramka = av_frame_alloc();
    ramka->format = obraz.koder->pix_fmt;
    ramka->width = z.szerokosc;
    ramka->height = z.wysokosc;
    Sprawdz(av_frame_get_buffer(ramka, 0), "frame");
    AVFrame* probki = nullptr;
    if (z.dzwiek) {
        probki = av_frame_alloc();
        probki->format = AV_SAMPLE_FMT_FLTP;
        probki->nb_samples = dzwiek.koder->frame_size;
        probki->sample_rate = 48000;
        av_channel_layout_default(&probki->ch_layout, 2);
        Sprawdz(av_frame_get_buffer(probki, 0), "audio frame");
    }
    int64_t nastepnaProbka = 0;
    for (int i = 0; i < z.klatek; ++i) {
        // The encoder may still hold a reference to the last picture's buffer. This call gives the
        // frame a copy of its own in that case; drawing without it could change a picture not yet
        // encoded.
        Sprawdz(av_frame_make_writable(ramka), "writable");
        Rysuj(ramka, i, i < z.czarnych);
        ramka->pts = i;
        Wyslij(wy, obraz, ramka);
        // Sound is sent until it reaches the end of picture i, compared in whole numbers. With
        // 1024 samples a frame, the first picture gets two: 1024 * 25 = 25600 is below 48000, 2048
        // * 25 = 51200 is not.
        while (z.dzwiek && nastepnaProbka * 25 < int64_t{i + 1} * 48000) {
            Sprawdz(av_frame_make_writable(probki), "writable");
            for (int k = 0; k < 2; ++k) {
                auto* kanal = reinterpret_cast<float*>(probki->data[k]);
                // The phase comes from the sample's number in the whole film, so the 440 Hz tone
                // runs on without a click between frames.
                for (int n = 0; n < probki->nb_samples; ++n)
                    kanal[n] = 0.2f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(nastepnaProbka + n) / 48000));
            }
            probki->pts = nastepnaProbka;
            nastepnaProbka += probki->nb_samples;
            Wyslij(wy, dzwiek, probki);
        }
    }
    // Without these two calls the pictures and samples still held by the encoders would be missing
    // from the file.
    Wyslij(wy, obraz, nullptr);
    if (z.dzwiek)
        Wyslij(wy, dzwiek, nullptr);
    Sprawdz(av_write_trailer(wy), "trailer");
    av_frame_free(&ramka);
    // probki and the sound encoder are null in a silent film, which both free functions accept.
    av_frame_free(&probki);
    avcodec_free_context(&obraz.koder);
    avcodec_free_context(&dzwiek.koder);
    // The trailer is written through this handle, so it is closed only now, and before the context
    // that holds it is freed.
    avio_closep(&wy->pb);
    avformat_free_context(wy);
}

} // namespace

} // namespace kadrel

int main(int argc, char** argv)
{
    using namespace kadrel;
    // The program's name counts as well, so 12 arguments make 13. Wrong usage returns 2, a failed
    // encode 1.
    if (argc != 13) {
        std::fprintf(stderr, "kadrel-koder-filmu: 12 arguments expected\n");
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);
    try {
        // A flag is on only when its argument starts with 1.
        Koduj({argv[1], argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]),
               std::atoi(argv[8]), argv[9][0] == '1', argv[10][0] == '1', argv[11][0] == '1', std::atoi(argv[12])});
    } catch (const std::exception& blad) {
        std::fprintf(stderr, "kadrel-koder-filmu: %s\n", blad.what());
        return 1;
    }
    return 0;
}
