// SPDX-License-Identifier: MIT
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QString>

#include <memory>

namespace kadrel {

// Owners of FFmpeg's objects, so every path out of a function frees what it made.
struct ZwolnijKodek {
    void operator()(AVCodecContext* kontekst) const { avcodec_free_context(&kontekst); }
};
struct ZwolnijRamke {
    void operator()(AVFrame* ramka) const { av_frame_free(&ramka); }
};
struct ZwolnijPakiet {
    void operator()(AVPacket* pakiet) const { av_packet_free(&pakiet); }
};
struct ZwolnijSkaler {
    void operator()(SwsContext* skaler) const { sws_freeContext(skaler); }
};
struct ZwolnijPrzelicznik {
    void operator()(SwrContext* przelicznik) const { swr_free(&przelicznik); }
};
struct ZwolnijKolejkeProbek {
    void operator()(AVAudioFifo* kolejka) const { av_audio_fifo_free(kolejka); }
};

using Kodek = std::unique_ptr<AVCodecContext, ZwolnijKodek>;
using Ramka = std::unique_ptr<AVFrame, ZwolnijRamke>;
using Pakiet = std::unique_ptr<AVPacket, ZwolnijPakiet>;
using Skaler = std::unique_ptr<SwsContext, ZwolnijSkaler>;
using Przelicznik = std::unique_ptr<SwrContext, ZwolnijPrzelicznik>;
using KolejkaProbek = std::unique_ptr<AVAudioFifo, ZwolnijKolejkeProbek>;

// Throw Blad("Brak pamięci …") rather than hand back nullptr.
Ramka NowaRamka();
Pakiet NowyPakiet();

// What an FFmpeg error code means, in Polish, for the end of a message.
QString OpisBleduAv(int kod);

// The decoder of a stream, opened, on at most watki threads (0: the library's choice) and
// refusing frames of more than najwiecejPikseli pixels. Throws Blad naming the file.
Kodek OtworzDekoder(const AVStream& strumien, int watki, std::int64_t najwiecejPikseli, const QString& nazwa);

} // namespace kadrel
