// SPDX-License-Identifier: MIT
#include "core/filmy/zasoby_av.h"

#include "core/platforma/blad.h"

#include <limits>

namespace kadrel {

// Makes FFmpeg's frames, packets and decoders and turns its failures into a Blad with a readable
// message. NowaRamka and NowyPakiet either return an allocated object or throw, so their callers
// need no null check. OtworzDekoder finds, sets up and opens the decoder of one stream, with
// OpisBleduAv wording its errors.
Ramka NowaRamka()
{
    Ramka ramka(av_frame_alloc());
    if (!ramka)
        throw Blad(QStringLiteral("Brak pamięci na klatkę filmu."));
    return ramka;
}

Pakiet NowyPakiet()
{
    Pakiet pakiet(av_packet_alloc());
    if (!pakiet)
        throw Blad(QStringLiteral("Brak pamięci na dane filmu."));
    return pakiet;
}

// Gives a clause without a capital or a full stop, as callers put it after a colon in their own
// sentence.
QString OpisBleduAv(int kod)
{
    switch (kod) {
    case AVERROR_EOF:
        return QStringLiteral("plik urywa się przed końcem danych");
    case AVERROR_INVALIDDATA:
        return QStringLiteral("dane filmu są niepoprawne");
    case AVERROR_PATCHWELCOME:
    case AVERROR_DECODER_NOT_FOUND:
    case AVERROR_DEMUXER_NOT_FOUND:
        return QStringLiteral("film zapisano w postaci, której biblioteka FFmpeg nie obsługuje");
    case AVERROR_ENCODER_NOT_FOUND:
        return QStringLiteral("biblioteka FFmpeg nie ma potrzebnego kodera");
    case AVERROR_EXIT:
        return QStringLiteral("praca nad filmem trwała za długo");
    case AVERROR(ENOMEM):
        return QStringLiteral("zabrakło pamięci");
    case AVERROR(ENOSPC):
        return QStringLiteral("brak miejsca na dysku");
    case AVERROR(EIO):
        return QStringLiteral("błąd wejścia-wyjścia");
    case AVERROR(EFBIG):
        return QStringLiteral("plik jest za duży");
    case AVERROR(EINVAL):
        return QStringLiteral("niepoprawne parametry filmu");
    default:
        // Other codes keep their number, so AVERROR(EACCES) shows as -13 on Linux.
        return QStringLiteral("błąd biblioteki FFmpeg nr %1").arg(kod);
    }
}

Kodek OtworzDekoder(const AVStream& strumien, int watki, std::int64_t najwiecejPikseli, const QString& nazwa)
{
    const AVCodec* kodek = avcodec_find_decoder(strumien.codecpar->codec_id);
    if (!kodek)
        throw Blad(QStringLiteral("Nie można odczytać filmu „%1”: %2.").arg(nazwa, OpisBleduAv(AVERROR_DECODER_NOT_FOUND)));
    Kodek dekoder(avcodec_alloc_context3(kodek));
    if (!dekoder)
        throw Blad(QStringLiteral("Brak pamięci na dekoder filmu."));
    int wynik = avcodec_parameters_to_context(dekoder.get(), strumien.codecpar);
    // The settings come after the stream's parameters are copied in and before avcodec_open2,
    // which reads them to start its threads.
    if (wynik >= 0) {
        dekoder->pkt_timebase = strumien.time_base;
        dekoder->thread_count = watki;
        // The field is wider than the limit allowed here: 5000000000 becomes 2147483647. The
        // decoder checks it against the sizes it meets in the data, which may differ from those
        // the container declares.
        dekoder->max_pixels = std::min<std::int64_t>(najwiecejPikseli, std::numeric_limits<int>::max());
        wynik = avcodec_open2(dekoder.get(), kodek, nullptr);
    }
    // One check serves both calls, since the second is skipped once the first has failed.
    if (wynik < 0)
        throw Blad(QStringLiteral("Nie można odczytać filmu „%1”: %2.").arg(nazwa, OpisBleduAv(wynik)));
    return dekoder;
}

} // namespace kadrel
