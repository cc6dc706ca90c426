// SPDX-License-Identifier: MIT
#include "core/filmy/film.h"
#include "core/filmy/obraz_klatki.h"
#include "core/filmy/wejscie_filmu.h"
#include "core/platforma/blad.h"

#include <limits>

namespace kadrel {

namespace {

// Frames looked at after each tenth before the next tenth is tried, and frames decoded from a
// keyframe on the way to a tenth at most: a file whose keyframes are minutes apart still gives
// a still in bounded work.
constexpr int kKlatekPoPozycji = 15;
constexpr int kKlatekDoPozycji = 600;
// The seventeenth picture packet the decoder refuses is reported; up to sixteen are skipped.
// PrzewinDo leaves the count alone, so the allowance covers all nine tenths together.
constexpr int kUszkodzonychPakietow = 16;

// Pull-style decoding of the picture alone: Nastepna asks the decoder first and calls Podaj only
// when it wants input. PrzewinDo has to come before NaMiejscu, which measures frames against the
// cel_ it sets. All returned frames are the one ramka_, overwritten by the next Nastepna, so a
// caller must copy what it keeps.
class Dekodowanie {
public:
    explicit Dekodowanie(WejscieFilmu& wejscie, const LimityFilmu& limity)
        : wejscie_(wejscie), dekoder_(OtworzDekoder(*wejscie.Obraz(), 1, limity.najwiecejPikseli, wejscie.Nazwa())),
          pakiet_(NowyPakiet()), ramka_(NowaRamka())
    {
        if (AVStream* dzwiek = wejscie.Dzwiek())
            dzwiek->discard = AVDISCARD_ALL;
    }

    // The next frame of the picture, nullptr after the last.
    AVFrame* Nastepna()
    {
        for (;;) {
            const int wynik = avcodec_receive_frame(dekoder_.get(), ramka_.get());
            if (wynik == 0)
                return ramka_.get();
            if (wynik == AVERROR_EOF)
                return nullptr;
            if (wynik != AVERROR(EAGAIN))
                wejscie_.Zglos(wynik);
            Podaj();
        }
    }

    // With a duration of 20 s, a time base of 1/90000 and a start of 3000, the fraction 0.3 gives
    // 3000 + 6 · 90000 = 543000.
    void PrzewinDo(double ulamek)
    {
        const AVStream& obraz = *wejscie_.Obraz();
        const std::int64_t poczatek = obraz.start_time == AV_NOPTS_VALUE ? 0 : obraz.start_time;
        const std::int64_t cel = poczatek + static_cast<std::int64_t>(ulamek * wejscie_.CzasTrwania() / av_q2d(obraz.time_base));
        // The backward seek lands on a keyframe at or before the target, since decoding can't
        // begin between keyframes; NaMiejscu then decodes forward from there.
        if (av_seek_frame(wejscie_.Kontekst(), obraz.index, cel, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(wejscie_.Kontekst(), obraz.index, poczatek, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
        // The flush drops frames left from the old place and ends draining. Without it a decoder
        // that had reached the end would take no more packets for the next tenth.
        avcodec_flush_buffers(dekoder_.get());
        koniec_ = false;
        cel_ = cel;
    }

    // The first frame at or after the place PrzewinDo named.
    AVFrame* NaMiejscu()
    {
        for (int i = 0; i < kKlatekDoPozycji; ++i) {
            AVFrame* ramka = Nastepna();
            // A frame with no timestamp can't be compared with the target, so it is taken as it
            // comes.
            if (!ramka || ramka->best_effort_timestamp == AV_NOPTS_VALUE || ramka->best_effort_timestamp >= cel_)
                return ramka;
        }
        // The limit ran out before the target: the last frame decoded serves, though it is earlier
        // than asked.
        return ramka_.get();
    }

    double Czas(const AVFrame& ramka) const
    {
        const AVStream& obraz = *wejscie_.Obraz();
        const std::int64_t poczatek = obraz.start_time == AV_NOPTS_VALUE ? 0 : obraz.start_time;
        if (ramka.best_effort_timestamp == AV_NOPTS_VALUE)
            return 0;
        // Seconds from the stream's own start: 543000 with a start of 3000 and a time base of
        // 1/90000 is 6. Frames stamped before the start count as 0.
        return std::max(0.0, static_cast<double>(ramka.best_effort_timestamp - poczatek) * av_q2d(obraz.time_base));
    }

private:
    void Podaj()
    {
        if (koniec_) {
            wejscie_.Zglos(AVERROR_EOF);
        }
        for (;;) {
            if (!wejscie_.CzytajPakiet(pakiet_.get())) {
                koniec_ = true;
                // A null packet starts draining: the decoder hands out the frames it held back for
                // reordering, then reports the end.
                avcodec_send_packet(dekoder_.get(), nullptr);
                return;
            }
            const bool obrazu = pakiet_->stream_index == wejscie_.Obraz()->index;
            const int wynik = obrazu ? avcodec_send_packet(dekoder_.get(), pakiet_.get()) : 0;
            av_packet_unref(pakiet_.get());
            if (wynik < 0 && wynik != AVERROR(EAGAIN) && ++uszkodzone_ > kUszkodzonychPakietow)
                wejscie_.Zglos(wynik);
            // Packets of other streams and refused ones don't end the loop; the decoder still has
            // nothing new to work on.
            if (obrazu && wynik >= 0)
                return;
        }
    }

    WejscieFilmu& wejscie_;
    Kodek dekoder_;
    Pakiet pakiet_;
    Ramka ramka_;
    std::int64_t cel_ = 0;
    bool koniec_ = false;
    int uszkodzone_ = 0;
};

} // namespace

KlatkaFilmu KlatkaFilmuZPliku(const QString& sciezka, const LimityFilmu& limity)
{
    WejscieFilmu wejscie(sciezka, limity);
    Dekodowanie dekodowanie(wejscie, limity);
    const ObrotFilmu obrot = wejscie.Obrot();
    std::optional<KlatkaFilmu> pierwsza;
    // Each tenth costs at most 600 frames to reach and 15 more calls of Nastepna, so an all-black
    // film ends after no more than 9 · 615 = 5535 frames.
    for (int dziesiata = 1; dziesiata <= 9; ++dziesiata) {
        dekodowanie.PrzewinDo(dziesiata / 10.0);
        AVFrame* ramka = dekodowanie.NaMiejscu();
        for (int i = 0; ramka && i < kKlatekPoPozycji; ++i) {
            KlatkaFilmu klatka{.obraz = ObrazZKlatki(*ramka, wejscie.Nazwa()), .czas = dekodowanie.Czas(*ramka)};
            if (!Czarny(klatka.obraz))
                return {.obraz = Obroc(klatka.obraz, obrot), .czas = klatka.czas};
            // The first black frame is kept as the answer for a film with nothing brighter. Its
            // pixels are already copied out of the decoder's frame, so later decoding doesn't
            // touch it.
            if (!pierwsza)
                pierwsza = std::move(klatka);
            ramka = dekodowanie.Nastepna();
        }
    }
    if (!pierwsza)
        throw Blad(QStringLiteral("Film „%1” nie ma ani jednej klatki obrazu.").arg(wejscie.Nazwa()));
    return {.obraz = Obroc(pierwsza->obraz, obrot), .czas = pierwsza->czas};
}

} // namespace kadrel
