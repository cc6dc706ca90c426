// SPDX-License-Identifier: MIT
#include "core/filmy/obraz_klatki.h"
#include "core/filmy/przepakowanie.h"
#include "core/filmy/wyjscie_filmu.h"
#include "core/platforma/blad.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <array>

namespace kadrel {

namespace {

// One count serves picture and sound together: the seventeenth packet refused by either decoder is
// reported.
constexpr int kUszkodzonychPakietow = 16;
// Bits per second: mono sound gets 64000, stereo 128000.
constexpr int kBitowNaKanal = 64'000;
// Source rates found here are kept; OtworzDzwiek resamples others to 48000.
constexpr std::array kCzestotliwosciAac{96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};

// avcodec_parameters_free wants the address of a pointer; the operator's own parameter serves, and
// only that copy is set to null.
struct ZwolnijParametry {
    void operator()(AVCodecParameters* parametry) const { avcodec_parameters_free(&parametry); }
};

// Runs each packet through Podaj, its decoder and Odbierz to KodujObraz or KodujDzwiek, and from
// there through Wyslij to the output. A picture frame goes to its encoder at once; sound passes
// the resampler and a queue first, as AAC takes frames of a fixed number of samples. Wykonaj can
// run once per object, because it drains the coders.
class Przekodowanie {
public:
    Przekodowanie(WejscieFilmu& wejscie, int deskryptor, const OpcjePublikacji& opcje)
        : wejscie_(wejscie), opcje_(opcje), wyjscie_(deskryptor, wejscie.Nazwa()), pakiet_(NowyPakiet()),
          wyPakiet_(NowyPakiet()), ramka_(NowaRamka())
    {
        const AVFormatContext& kontekst = *wejscie.Kontekst();
        // The container's start, in microseconds, is taken off both picture and sound. Using each
        // stream's own start instead would lose the offset between them.
        poczatek_ = kontekst.start_time == AV_NOPTS_VALUE ? 0 : kontekst.start_time;
        OtworzObraz();
        if (wejscie.Dzwiek())
            OtworzDzwiek();
        // Both tracks are added before Rozpocznij, since a muxer needs its full set of streams
        // when it begins.
        wyjscie_.Rozpocznij();
    }

    WynikPublikacji Wykonaj()
    {
        const ObrotFilmu obrot = wejscie_.Obrot();
        const bool boki = obrot.obrot % 180 != 0;
        WynikPublikacji wynik{.sposob = SposobPublikacji::Przekodowanie,
                              .przerwany = false,
                              .szerokosc = boki ? koderObrazu_->height : koderObrazu_->width,
                              .wysokosc = boki ? koderObrazu_->width : koderObrazu_->height,
                              .czasTrwania = wejscie_.CzasTrwania()};
        while (wejscie_.CzytajPakiet(pakiet_.get())) {
            if (opcje_.przerwano && opcje_.przerwano())
                break;
            if (pakiet_->stream_index == wejscie_.Obraz()->index)
                Podaj(dekoderObrazu_.get(), &Przekodowanie::KodujObraz);
            else if (dekoderDzwieku_ && pakiet_->stream_index == wejscie_.Dzwiek()->index)
                Podaj(dekoderDzwieku_.get(), &Przekodowanie::KodujDzwiek);
            av_packet_unref(pakiet_.get());
        }
        // Reading may also have ended through an interruption inside wejscie_, so both sources are
        // asked. The callback must keep answering true once it has done so, or a shortened film
        // would be finished as complete. An interrupted output never reaches Zakoncz.
        if (wejscie_.Przerwany() || (opcje_.przerwano && opcje_.przerwano())) {
            wynik.przerwany = true;
            return wynik;
        }
        // The decoder is drained before the encoder, because its last frames still have to be
        // encoded.
        Dokoncz(dekoderObrazu_.get(), &Przekodowanie::KodujObraz, koderObrazu_.get(), strumienObrazu_);
        if (dekoderDzwieku_) {
            // No encoder is passed here: the sound encoder may be flushed only after the
            // resampler's tail and the queue's remainder have gone into it.
            Dokoncz(dekoderDzwieku_.get(), &Przekodowanie::KodujDzwiek, nullptr, nullptr);
            WyslijProbki(true);
            Wyslij(koderDzwieku_.get(), strumienDzwieku_, nullptr);
        }
        wyjscie_.Zakoncz();
        return wynik;
    }

private:
    using Obsluga = void (Przekodowanie::*)(AVFrame*);

    [[noreturn]] void Zglos(int kod) const
    {
        throw Blad(QStringLiteral("Nie można przekodować filmu „%1”: %2.").arg(wejscie_.Nazwa(), OpisBleduAv(kod)));
    }

    Kodek NowyKoder(const AVCodec* kodek) const
    {
        // A null kodek means FFmpeg was built without this encoder; it gets its own error instead
        // of being reported as a lack of memory.
        Kodek koder(kodek ? avcodec_alloc_context3(kodek) : nullptr);
        if (!koder)
            Zglos(kodek ? AVERROR(ENOMEM) : AVERROR_ENCODER_NOT_FOUND);
        // MP4 keeps the codec headers in the track description, not in the packets. The flag works
        // only when set before avcodec_open2.
        if (wyjscie_.Kontekst()->oformat->flags & AVFMT_GLOBALHEADER)
            koder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return koder;
    }

    // Call it with an opened encoder: only then do its parameters include the codec headers and
    // the frame size.
    AVStream* StrumienKodera(const AVCodecContext& koder, const std::int32_t* macierz)
    {
        std::unique_ptr<AVCodecParameters, ZwolnijParametry> parametry(avcodec_parameters_alloc());
        if (!parametry || avcodec_parameters_from_context(parametry.get(), &koder) < 0)
            Zglos(AVERROR(ENOMEM));
        return wyjscie_.NowyStrumien(*parametry, koder.time_base, macierz);
    }

    void OtworzObraz()
    {
        AVStream& obraz = *wejscie_.Obraz();
        dekoderObrazu_ = OtworzDekoder(obraz, opcje_.watki, opcje_.limity.najwiecejPikseli, wejscie_.Nazwa());
        const RozmiarObrazu rozmiar = RozmiarPrzekodowanego(obraz.codecpar->width, obraz.codecpar->height, opcje_.najdluzszyBok);
        // Asked for by name, because a search by codec id could return another H.264 encoder that
        // doesn't know the options set below.
        koderObrazu_ = NowyKoder(avcodec_find_encoder_by_name("libx264"));
        AVCodecContext& koder = *koderObrazu_;
        koder.width = rozmiar.szerokosc;
        koder.height = rozmiar.wysokosc;
        koder.pix_fmt = AV_PIX_FMT_YUV420P;
        // With the source's time base, picture timestamps need no rescaling before encoding.
        koder.time_base = obraz.time_base;
        koder.framerate = av_guess_frame_rate(wejscie_.Kontekst(), &obraz, nullptr);
        koder.sample_aspect_ratio = obraz.codecpar->sample_aspect_ratio;
        koder.color_primaries = obraz.codecpar->color_primaries;
        koder.color_trc = obraz.codecpar->color_trc;
        koder.colorspace = obraz.codecpar->color_space;
        // The output is declared limited range whatever the source is; DoKodera converts
        // full-range frames to match.
        koder.color_range = AVCOL_RANGE_MPEG;
        koder.thread_count = opcje_.watki;
        // Private options count only before avcodec_open2. The constant rate factor steers
        // quality, so no bit rate is set.
        av_opt_set(koder.priv_data, "preset", "medium", 0);
        av_opt_set(koder.priv_data, "crf", "23", 0);
        const int wynik = avcodec_open2(&koder, koder.codec, nullptr);
        if (wynik < 0)
            Zglos(wynik);
        strumienObrazu_ = StrumienKodera(koder, wejscie_.Macierz());
        // One frame is reused for all converted pictures; it stays unused while the source frames
        // already fit the encoder.
        wyObraz_ = NowaRamka();
        wyObraz_->format = koder.pix_fmt;
        wyObraz_->width = koder.width;
        wyObraz_->height = koder.height;
        if (av_frame_get_buffer(wyObraz_.get(), 0) < 0)
            Zglos(AVERROR(ENOMEM));
    }

    void OtworzDzwiek()
    {
        AVStream& dzwiek = *wejscie_.Dzwiek();
        dekoderDzwieku_ = OtworzDekoder(dzwiek, 1, opcje_.limity.najwiecejPikseli, wejscie_.Nazwa());
        // Some files give only a channel count. The resampler needs to know which channel is
        // which, so the usual layout for that count is assumed, such as 5.1 for six. The count is
        // saved first because the uninit clears it.
        if (dekoderDzwieku_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            const int kanaly = dekoderDzwieku_->ch_layout.nb_channels;
            av_channel_layout_uninit(&dekoderDzwieku_->ch_layout);
            av_channel_layout_default(&dekoderDzwieku_->ch_layout, kanaly);
        }
        koderDzwieku_ = NowyKoder(avcodec_find_encoder(AV_CODEC_ID_AAC));
        AVCodecContext& koder = *koderDzwieku_;
        const int czestotliwosc = dekoderDzwieku_->sample_rate;
        koder.sample_rate = std::find(kCzestotliwosciAac.begin(), kCzestotliwosciAac.end(), czestotliwosc) != kCzestotliwosciAac.end()
                                ? czestotliwosc : 48000;
        // Mono stays mono; all other layouts are mixed to stereo.
        av_channel_layout_default(&koder.ch_layout, dekoderDzwieku_->ch_layout.nb_channels == 1 ? 1 : 2);
        koder.sample_fmt = AV_SAMPLE_FMT_FLTP;
        koder.bit_rate = std::int64_t{kBitowNaKanal} * koder.ch_layout.nb_channels;
        // One tick is one sample, so sound timestamps are plain sample counts.
        koder.time_base = {1, koder.sample_rate};
        int wynik = avcodec_open2(&koder, koder.codec, nullptr);
        if (wynik < 0)
            Zglos(wynik);
        strumienDzwieku_ = StrumienKodera(koder, nullptr);
        SwrContext* przelicznik = nullptr;
        wynik = swr_alloc_set_opts2(&przelicznik, &koder.ch_layout, koder.sample_fmt, koder.sample_rate,
                                    &dekoderDzwieku_->ch_layout, dekoderDzwieku_->sample_fmt, dekoderDzwieku_->sample_rate, 0, nullptr);
        // Ownership is taken before the result is checked, so the resampler is freed when Zglos
        // throws.
        przelicznik_.reset(przelicznik);
        if (wynik < 0 || (wynik = swr_init(przelicznik)) < 0)
            Zglos(wynik);
        // The encoder's frame size is known only once it is open. It is just the starting
        // capacity, as the queue grows when written to.
        kolejka_.reset(av_audio_fifo_alloc(koder.sample_fmt, koder.ch_layout.nb_channels, koder.frame_size));
        if (!kolejka_)
            Zglos(AVERROR(ENOMEM));
    }

    void Podaj(AVCodecContext* dekoder, Obsluga obsluga)
    {
        const int wynik = avcodec_send_packet(dekoder, pakiet_.get());
        // A damaged packet is passed over until the allowance is used up; frames the decoder
        // already holds are still collected below.
        if (wynik < 0 && wynik != AVERROR(EAGAIN) && ++uszkodzone_ > kUszkodzonychPakietow)
            wejscie_.Zglos(wynik);
        // Emptying the decoder after every packet leaves it ready to accept the next one.
        Odbierz(dekoder, obsluga);
    }

    void Odbierz(AVCodecContext* dekoder, Obsluga obsluga)
    {
        for (;;) {
            const int wynik = avcodec_receive_frame(dekoder, ramka_.get());
            // The first code means that more packets are needed, the second that a drained decoder
            // has given its last frame.
            if (wynik == AVERROR(EAGAIN) || wynik == AVERROR_EOF)
                return;
            if (wynik < 0)
                wejscie_.Zglos(wynik);
            (this->*obsluga)(ramka_.get());
            av_frame_unref(ramka_.get());
        }
    }

    void Dokoncz(AVCodecContext* dekoder, Obsluga obsluga, AVCodecContext* koder, AVStream* strumien)
    {
        avcodec_send_packet(dekoder, nullptr);
        Odbierz(dekoder, obsluga);
        if (koder)
            Wyslij(koder, strumien, nullptr);
    }

    // The frame itself when it already is what the encoder takes, else scaled and converted into
    // the frame kept for that.
    AVFrame* DoKodera(AVFrame* ramka)
    {
        const auto format = static_cast<AVPixelFormat>(ramka->format);
        // A frame with unstated range counts as limited and may pass untouched; a change of size
        // within the film sends later frames through the scaler.
        if (format == AV_PIX_FMT_YUV420P && ramka->color_range != AVCOL_RANGE_JPEG && ramka->width == wyObraz_->width &&
            ramka->height == wyObraz_->height)
            return ramka;
        // sws_getCachedContext returns the old context if it still fits, or else frees it and
        // makes another. Hence the release: were skaler_ still the owner, the old one would be
        // freed twice.
        skaler_.reset(sws_getCachedContext(skaler_.release(), ramka->width, ramka->height, format, wyObraz_->width,
                                           wyObraz_->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!skaler_)
            Zglos(AVERROR(EINVAL));
        const int* macierz = sws_getCoefficients(PrzestrzenBarw(*ramka));
        const bool pelnyZakres = ramka->color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P ||
                                 format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
        // The same matrix on both sides means only range, depth and size change, and the colour
        // space copied to the encoder stays true.
        sws_setColorspaceDetails(skaler_.get(), macierz, pelnyZakres ? 1 : 0, macierz, 0, 0, 1 << 16, 1 << 16);
        // The encoder may still hold the previous picture for its look-ahead. This gives the frame
        // a new buffer in that case, so that queued pictures aren't overwritten.
        if (av_frame_make_writable(wyObraz_.get()) < 0)
            Zglos(AVERROR(ENOMEM));
        sws_scale(skaler_.get(), ramka->data, ramka->linesize, 0, ramka->height, wyObraz_->data, wyObraz_->linesize);
        return wyObraz_.get();
    }

    void KodujObraz(AVFrame* ramka)
    {
        AVFrame* doKodera = DoKodera(ramka);
        std::int64_t czas = ramka->best_effort_timestamp;
        if (czas != AV_NOPTS_VALUE)
            czas -= av_rescale_q(poczatek_, av_get_time_base_q(), wejscie_.Obraz()->time_base);
        // The encoder needs strictly rising times. After 3000, a frame stamped 3000, earlier or
        // not at all gets 3001; a first frame with no stamp gets 0.
        if (ostatniCzasObrazu_ != AV_NOPTS_VALUE && (czas == AV_NOPTS_VALUE || czas <= ostatniCzasObrazu_))
            czas = ostatniCzasObrazu_ + 1;
        else if (czas == AV_NOPTS_VALUE)
            czas = 0;
        ostatniCzasObrazu_ = czas;
        doKodera->pts = czas;
        // The decoder leaves the source's picture type in the frame, and the encoder would take it
        // as an order; clearing it lets the encoder choose.
        doKodera->pict_type = AV_PICTURE_TYPE_NONE;
        if (opcje_.postep) {
            const double calosc = wejscie_.CzasTrwania();
            opcje_.postep(std::clamp(static_cast<double>(czas) * av_q2d(koderObrazu_->time_base), 0.0, calosc), calosc);
        }
        Wyslij(koderObrazu_.get(), strumienObrazu_, doKodera);
    }

    void KodujDzwiek(AVFrame* ramka)
    {
        // Only the first sound frame's timestamp is used; from then on time is counted in samples.
        // Sound beginning half a second after the film's start at 48000 Hz starts at 24000.
        if (nastepnaProbka_ == AV_NOPTS_VALUE) {
            const std::int64_t czas = ramka->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : ramka->best_effort_timestamp;
            nastepnaProbka_ = av_rescale_q(czas - av_rescale_q(poczatek_, av_get_time_base_q(), wejscie_.Dzwiek()->time_base),
                                           wejscie_.Dzwiek()->time_base, koderDzwieku_->time_base);
        }
        Przelicz(const_cast<const std::uint8_t**>(ramka->extended_data), ramka->nb_samples);
        WyslijProbki(false);
    }

    void Przelicz(const std::uint8_t** dane, int probki)
    {
        // An upper bound that includes samples the resampler still holds; swr_convert returns the
        // true number. With null data and 0 samples this fetches the held tail.
        const int ile = swr_get_out_samples(przelicznik_.get(), probki);
        if (ile <= 0)
            return;
        Ramka bufor = NowaRamka();
        bufor->format = koderDzwieku_->sample_fmt;
        bufor->nb_samples = ile;
        if (av_channel_layout_copy(&bufor->ch_layout, &koderDzwieku_->ch_layout) < 0 || av_frame_get_buffer(bufor.get(), 0) < 0)
            Zglos(AVERROR(ENOMEM));
        const int przeliczone = swr_convert(przelicznik_.get(), bufor->extended_data, ile, dane, probki);
        if (przeliczone < 0)
            Zglos(przeliczone);
        if (przeliczone > 0 && av_audio_fifo_write(kolejka_.get(), reinterpret_cast<void**>(bufor->extended_data), przeliczone) < przeliczone)
            Zglos(AVERROR(ENOMEM));
    }

    void WyslijProbki(bool reszta)
    {
        if (reszta)
            Przelicz(nullptr, 0);
        const int rozmiar = koderDzwieku_->frame_size;
        // With a frame size of 1024 and 2500 samples queued, two full frames go out and 452
        // samples wait. Only the final call sends such a short frame, which AAC accepts just as
        // the last one.
        while (av_audio_fifo_size(kolejka_.get()) >= rozmiar || (reszta && av_audio_fifo_size(kolejka_.get()) > 0)) {
            Ramka ramka = NowaRamka();
            ramka->format = koderDzwieku_->sample_fmt;
            ramka->nb_samples = std::min(rozmiar, av_audio_fifo_size(kolejka_.get()));
            ramka->sample_rate = koderDzwieku_->sample_rate;
            if (av_channel_layout_copy(&ramka->ch_layout, &koderDzwieku_->ch_layout) < 0 || av_frame_get_buffer(ramka.get(), 0) < 0)
                Zglos(AVERROR(ENOMEM));
            av_audio_fifo_read(kolejka_.get(), reinterpret_cast<void**>(ramka->extended_data), ramka->nb_samples);
            ramka->pts = nastepnaProbka_;
            nastepnaProbka_ += ramka->nb_samples;
            Wyslij(koderDzwieku_.get(), strumienDzwieku_, ramka.get());
        }
    }

    void Wyslij(AVCodecContext* koder, AVStream* strumien, const AVFrame* ramka)
    {
        // A null frame starts the flush. Since the loop below empties the encoder every time, it
        // is ready for the next frame.
        int wynik = avcodec_send_frame(koder, ramka);
        if (wynik < 0)
            Zglos(wynik);
        while ((wynik = avcodec_receive_packet(koder, wyPakiet_.get())) == 0) {
            // The muxer ends the track at the last sample's duration: without one, the last frame
            // would fall outside the edit list and never be shown.
            if (wyPakiet_->duration <= 0 && koder == koderObrazu_.get() && koder->framerate.num > 0)
                wyPakiet_->duration = av_rescale_q(1, av_inv_q(koder->framerate), koder->time_base);
            // The muxer may choose another time base than the one asked for, so times are
            // converted to the one the stream really has.
            av_packet_rescale_ts(wyPakiet_.get(), koder->time_base, strumien->time_base);
            wyPakiet_->stream_index = strumien->index;
            wyjscie_.Zapisz(wyPakiet_.get());
        }
        if (wynik != AVERROR(EAGAIN) && wynik != AVERROR_EOF)
            Zglos(wynik);
    }

    WejscieFilmu& wejscie_;
    // Held by reference, so the caller's options must outlive this object.
    const OpcjePublikacji& opcje_;
    WyjscieFilmu wyjscie_;
    Pakiet pakiet_;
    Pakiet wyPakiet_;
    Ramka ramka_;
    Ramka wyObraz_;
    Kodek dekoderObrazu_;
    Kodek koderObrazu_;
    Kodek dekoderDzwieku_;
    Kodek koderDzwieku_;
    Skaler skaler_;
    Przelicznik przelicznik_;
    KolejkaProbek kolejka_;
    // Both streams belong to the output's context and are never freed here.
    AVStream* strumienObrazu_ = nullptr;
    AVStream* strumienDzwieku_ = nullptr;
    std::int64_t poczatek_ = 0;
    // AV_NOPTS_VALUE here and in nastepnaProbka_ means that no frame has come yet.
    std::int64_t ostatniCzasObrazu_ = AV_NOPTS_VALUE;
    std::int64_t nastepnaProbka_ = AV_NOPTS_VALUE;
    int uszkodzone_ = 0;
};

} // namespace

WynikPublikacji Przekoduj(WejscieFilmu& wejscie, int deskryptor, const OpcjePublikacji& opcje)
{
    Przekodowanie przekodowanie(wejscie, deskryptor, opcje);
    return przekodowanie.Wykonaj();
}

} // namespace kadrel
