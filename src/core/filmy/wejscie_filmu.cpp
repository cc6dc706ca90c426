// SPDX-License-Identifier: MIT
#include "core/filmy/wejscie_filmu.h"

#include "core/filmy/pudelka_mp4.h"
#include "core/platforma/blad.h"
#include "core/platforma/sciezki.h"

extern "C" {
#include <libavutil/display.h>
}

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Opens a video for FFmpeg's mov demuxer through pread callbacks, once the box walk has accepted
// its structure and sample count. The constructor opens the file, starts the demuxer and picks the
// streams, or else releases everything and throws. Czytaj and Przewin serve the demuxer from
// pozycja_, while CzasMinal, asked by Czytaj and Przerwij, turns a passed deadline or the caller's
// stop into an abort. The flags it sets let Zglos and CzytajPakiet tell these from damage.
constexpr int kBuforWejscia = 64 * 1024;

} // namespace

WejscieFilmu::WejscieFilmu(const QString& sciezka, const LimityFilmu& limity, std::function<bool()> przerwano)
    : nazwa_(QFileInfo(sciezka).fileName()), bezPostepu_(limity.bezPostepu), przerwano_(std::move(przerwano))
{
    // O_NONBLOCK keeps the open of a named pipe without a writer from hanging before fstat can
    // refuse it.
    deskryptor_ = ::open(BajtySciezki(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat stan {};
    if (deskryptor_ < 0 || ::fstat(deskryptor_, &stan) != 0 || !S_ISREG(stan.st_mode)) {
        const bool brak = deskryptor_ < 0;
        if (deskryptor_ >= 0)
            ::close(deskryptor_);
        throw Blad(brak ? QStringLiteral("Nie można otworzyć filmu „%1”.").arg(nazwa_)
                        : QStringLiteral("„%1” nie jest zwykłym plikiem.").arg(nazwa_));
    }
    rozmiar_ = stan.st_size;
    // The destructor does not run when the constructor throws, so whatever was opened is released
    // here.
    try {
        Otworz(limity);
        WybierzStrumienie(limity);
    } catch (...) {
        Zamknij();
        throw;
    }
}

WejscieFilmu::~WejscieFilmu()
{
    Zamknij();
}

void WejscieFilmu::Zamknij()
{
    // The demuxer goes first, as it still refers to we_, but with custom I/O it does not free it.
    // The buffer is taken from the context because FFmpeg may have replaced the one allocated in
    // Otworz. The descriptor, which the callbacks read through, goes last.
    avformat_close_input(&kontekst_);
    if (we_) {
        av_freep(&we_->buffer);
        avio_context_free(&we_);
    }
    if (deskryptor_ >= 0)
        ::close(deskryptor_);
    deskryptor_ = -1;
}

void WejscieFilmu::Otworz(const LimityFilmu& limity)
{
    // The box checks read at offsets of their own and leave pozycja_ at 0, where the demuxer has
    // to start.
    if (!WygladaNaMp4(deskryptor_, rozmiar_))
        throw Blad(QStringLiteral("Plik „%1” nie jest filmem MP4 ani MOV.").arg(nazwa_));
    const auto probki = ProbkiFilmu(deskryptor_, rozmiar_);
    if (!probki)
        throw Blad(QStringLiteral("Film „%1” jest uszkodzony albo ucięty: jego struktura wychodzi poza plik.").arg(nazwa_));
    if (*probki > limity.najwiecejProbek)
        throw Blad(QStringLiteral("Film „%1” deklaruje %2 próbek, więcej niż %3, na które program ma miejsce.")
                       .arg(nazwa_).arg(*probki).arg(limity.najwiecejProbek));
    probki_ = *probki;

    auto* bufor = static_cast<std::uint8_t*>(av_malloc(kBuforWejscia));
    if (bufor)
        we_ = avio_alloc_context(bufor, kBuforWejscia, 0, this, &WejscieFilmu::Czytaj, nullptr, &WejscieFilmu::Przewin);
    // Covers a missing buffer and a missing context alike: av_free accepts null, and the buffer
    // has no other owner until the context exists.
    if (!we_) {
        av_free(bufor);
        throw Blad(QStringLiteral("Brak pamięci na odczyt filmu."));
    }
    kontekst_ = avformat_alloc_context();
    if (!kontekst_)
        throw Blad(QStringLiteral("Brak pamięci na odczyt filmu."));
    kontekst_->pb = we_;
    kontekst_->flags |= AVFMT_FLAG_CUSTOM_IO;
    kontekst_->max_streams = 64;
    kontekst_->interrupt_callback = {&WejscieFilmu::Przerwij, this};
    kontekst_->format_whitelist = av_strdup("mov,mp4,m4a,3gp,3g2,mj2");
    // A list that names no real protocol leaves we_ as the only source of data.
    kontekst_->protocol_whitelist = av_strdup("none");
    // Must come before the open: termin_ starts at the clock's epoch, so the first Czytaj would
    // already count as late.
    Odnow();
    // The demuxer is given, so no format is probed. On failure FFmpeg frees the context and nulls
    // kontekst_, and Zamknij still releases we_.
    const int wynik = avformat_open_input(&kontekst_, "", av_find_input_format("mov"), nullptr);
    if (wynik < 0)
        Zglos(wynik);
}

void WejscieFilmu::WybierzStrumienie(const LimityFilmu& limity)
{
    obraz_ = av_find_best_stream(kontekst_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (obraz_ < 0)
        throw Blad(QStringLiteral("Film „%1” nie ma obrazu.").arg(nazwa_));
    // The sound is looked for among streams related to the picture. A negative result is no error:
    // Dzwiek then gives nullptr.
    dzwiek_ = av_find_best_stream(kontekst_, AVMEDIA_TYPE_AUDIO, -1, obraz_, nullptr, 0);
    for (unsigned i = 0; i < kontekst_->nb_streams; ++i) {
        // The demuxer drops the packets of discarded streams, so CzytajPakiet yields only the two
        // chosen ones.
        if (static_cast<int>(i) != obraz_ && static_cast<int>(i) != dzwiek_)
            kontekst_->streams[i]->discard = AVDISCARD_ALL;
    }
    const AVCodecParameters& obraz = *Obraz()->codecpar;
    if (obraz.width <= 0 || obraz.height <= 0)
        throw Blad(QStringLiteral("Film „%1” jest uszkodzony: nie podaje wymiarów obrazu.").arg(nazwa_));
    // Widened before multiplying, as 65536×65536 does not fit in an int.
    if (std::max(obraz.width, obraz.height) > limity.najdluzszyBok ||
        std::int64_t{obraz.width} * obraz.height > limity.najwiecejPikseli)
        throw Blad(QStringLiteral("Obraz filmu „%1” ma %2×%3 pikseli, więcej niż program przyjmuje.")
                       .arg(nazwa_).arg(obraz.width).arg(obraz.height));
}

// Null when the stream has no display matrix or one shorter than nine 32-bit numbers, 36 bytes.
// The pointer leads into memory of the open context, so it must not outlive this object. The two
// branches follow where the FFmpeg in use keeps side data, in the codec parameters or in the
// stream.
const std::int32_t* WejscieFilmu::Macierz() const
{
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 31, 102)
    const AVCodecParameters& parametry = *Obraz()->codecpar;
    const AVPacketSideData* dane = av_packet_side_data_get(parametry.coded_side_data, parametry.nb_coded_side_data,
                                                           AV_PKT_DATA_DISPLAYMATRIX);
    if (!dane || dane->size < 9 * sizeof(std::int32_t))
        return nullptr;
    return reinterpret_cast<const std::int32_t*>(dane->data);
#else
    size_t rozmiar = 0;
    const std::uint8_t* dane = av_stream_get_side_data(Obraz(), AV_PKT_DATA_DISPLAYMATRIX, &rozmiar);
    if (!dane || rozmiar < 9 * sizeof(std::int32_t))
        return nullptr;
    return reinterpret_cast<const std::int32_t*>(dane);
#endif
}

ObrotFilmu WejscieFilmu::Obrot() const
{
    return ObrotZMacierzy(Macierz());
}

double WejscieFilmu::CzasTrwania() const
{
    // Counted in microseconds: 2500000 gives 2.5 s. An unknown duration is negative and fails the
    // test, then the picture's own is tried in its time base (225000 ticks of 1/90000 are 2.5 s as
    // well), and 0 means that neither is known.
    if (kontekst_->duration > 0)
        return static_cast<double>(kontekst_->duration) / AV_TIME_BASE;
    const AVStream* obraz = Obraz();
    if (obraz->duration > 0)
        return static_cast<double>(obraz->duration) * av_q2d(obraz->time_base);
    return 0;
}

void WejscieFilmu::Odnow()
{
    termin_ = std::chrono::steady_clock::now() + bezPostepu_;
}

// Both flags stay set: after the first true every later call is true, even when Odnow has moved
// the deadline. An empty przerwano_ means the caller never stops the work.
bool WejscieFilmu::CzasMinal()
{
    if (przerwano_ && przerwano_())
        przerwany_ = true;
    if (std::chrono::steady_clock::now() > termin_)
        czasMinal_ = true;
    return przerwany_ || czasMinal_;
}

void WejscieFilmu::Zglos(int kod) const
{
    // The timeout wins when both flags are set, and kod matters only when neither is. The division
    // drops parts of a second, so 1500 ms is shown as 1 s.
    if (czasMinal_)
        throw Blad(QStringLiteral("Odczyt filmu „%1” nie posuwał się przez %2 s; plik jest uszkodzony albo zbyt złożony.")
                       .arg(nazwa_).arg(bezPostepu_.count() / 1000));
    if (przerwany_)
        throw Blad(QStringLiteral("Przerwano pracę nad filmem „%1”.").arg(nazwa_));
    throw Blad(QStringLiteral("Film „%1” jest uszkodzony albo ucięty: %2.").arg(nazwa_, OpisBleduAv(kod)));
}

bool WejscieFilmu::CzytajPakiet(AVPacket* pakiet)
{
    const int wynik = av_read_frame(kontekst_, pakiet);
    // A stop reaches this place as a read error, so the flag decides. Callers tell it from the end
    // of the film with Przerwany. A timeout alone goes on to Zglos.
    if (wynik == AVERROR_EOF || (wynik < 0 && przerwany_))
        return false;
    if (wynik < 0)
        Zglos(wynik);
    if (pakiet->flags & AV_PKT_FLAG_CORRUPT)
        Zglos(AVERROR_INVALIDDATA);
    // A whole packet moves the deadline and bytes read in Czytaj do not, so a file that is read on
    // and on without yielding a packet still runs out of time.
    Odnow();
    return true;
}

int WejscieFilmu::Czytaj(void* wejscie, std::uint8_t* cel, int ile)
{
    auto& we = *static_cast<WejscieFilmu*>(wejscie);
    if (we.CzasMinal())
        return AVERROR_EXIT;
    ssize_t przeczytane = -1;
    do
        przeczytane = ::pread(we.deskryptor_, cel, static_cast<size_t>(ile), we.pozycja_);
    while (przeczytane < 0 && errno == EINTR);
    if (przeczytane < 0)
        return AVERROR(errno);
    // FFmpeg expects its own code for the end of the data, not 0.
    if (przeczytane == 0)
        return AVERROR_EOF;
    we.pozycja_ += przeczytane;
    return static_cast<int>(przeczytane);
}

std::int64_t WejscieFilmu::Przewin(void* wejscie, std::int64_t gdzie, int skad)
{
    auto& we = *static_cast<WejscieFilmu*>(wejscie);
    switch (skad & ~AVSEEK_FORCE) {
    // A question about the size, answered without moving pozycja_.
    case AVSEEK_SIZE: return we.rozmiar_;
    case SEEK_SET: break;
    case SEEK_CUR: gdzie += we.pozycja_; break;
    case SEEK_END: gdzie += we.rozmiar_; break;
    default: return AVERROR(EINVAL);
    }
    if (gdzie < 0)
        return AVERROR(EINVAL);
    // A place past the end is accepted, and the next Czytaj there reports the end of the file.
    we.pozycja_ = gdzie;
    return gdzie;
}

int WejscieFilmu::Przerwij(void* wejscie)
{
    return static_cast<WejscieFilmu*>(wejscie)->CzasMinal() ? 1 : 0;
}

} // namespace kadrel
