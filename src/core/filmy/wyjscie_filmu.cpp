// SPDX-License-Identifier: MIT
#include "core/filmy/wyjscie_filmu.h"

#include "core/filmy/pudelka_mp4.h"
#include "core/platforma/blad.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Writes an MP4 with FFmpeg's muxer into a given descriptor, then blanks the user data boxes in
// it. The calls go in order: NowyStrumien for each stream, Rozpocznij, Zapisz for each packet,
// Zakoncz. Output passes through Pisz and Przewin at pozycja_, while the pass that moves the index
// reads the file back through OtworzDoOdczytu, whose Odczyt has its own position on the same
// descriptor. Failures of the muxer leave as a Blad through Zglos, and the descriptor is not
// closed here.
constexpr int kBufor = 256 * 1024;

// The second pass's reader: the same file, its own position.
struct Odczyt {
    int deskryptor;
    std::int64_t pozycja = 0;
};

// Asked anew each time, because the file grows while it is written. A failure comes back as a
// negative AVERROR code in place of the size.
std::int64_t Rozmiar(int deskryptor)
{
    struct stat stan {};
    return ::fstat(deskryptor, &stan) == 0 ? stan.st_size : AVERROR(errno);
}

// Works out a position for the writer and the reader without storing it, so each moves its own.
// From 1000, SEEK_CUR with -200 gives 800, and a result below zero becomes EINVAL.
std::int64_t NowaPozycja(std::int64_t obecna, int deskryptor, std::int64_t gdzie, int skad)
{
    switch (skad & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return Rozmiar(deskryptor);
    case SEEK_SET: break;
    case SEEK_CUR: gdzie += obecna; break;
    case SEEK_END: gdzie += Rozmiar(deskryptor); break;
    default: return AVERROR(EINVAL);
    }
    return gdzie < 0 ? AVERROR(EINVAL) : gdzie;
}

int CzytajOdczyt(void* odczyt, std::uint8_t* cel, int ile)
{
    auto& we = *static_cast<Odczyt*>(odczyt);
    ssize_t przeczytane = -1;
    do
        przeczytane = ::pread(we.deskryptor, cel, static_cast<size_t>(ile), we.pozycja);
    while (przeczytane < 0 && errno == EINTR);
    if (przeczytane < 0)
        return AVERROR(errno);
    if (przeczytane == 0)
        return AVERROR_EOF;
    we.pozycja += przeczytane;
    return static_cast<int>(przeczytane);
}

std::int64_t PrzewinOdczyt(void* odczyt, std::int64_t gdzie, int skad)
{
    auto& we = *static_cast<Odczyt*>(odczyt);
    const std::int64_t nowa = NowaPozycja(we.pozycja, we.deskryptor, gdzie, skad);
    // The answer to AVSEEK_SIZE is a length and not a place, so it must not become the position,
    // and neither must an error code.
    if (nowa >= 0 && (skad & ~AVSEEK_FORCE) != AVSEEK_SIZE)
        we.pozycja = nowa;
    return nowa;
}

void ZwolnijKontekstIo(AVIOContext*& kontekst)
{
    if (!kontekst)
        return;
    // avio_context_free leaves the buffer alone, so it goes first, taken from the context because
    // FFmpeg may have swapped it. The reference lets the caller's pointer become null.
    av_freep(&kontekst->buffer);
    avio_context_free(&kontekst);
}

} // namespace

WyjscieFilmu::WyjscieFilmu(int deskryptor, QString nazwa) : deskryptor_(deskryptor), nazwa_(std::move(nazwa))
{
    auto* bufor = static_cast<std::uint8_t*>(av_malloc(kBufor));
#if LIBAVFORMAT_VERSION_MAJOR < 61
    // Before libavformat 61 the write callback takes non-const bytes, so PiszZmienne stands in for
    // Pisz.
    if (bufor)
        wy_ = avio_alloc_context(bufor, kBufor, 1, this, nullptr, &WyjscieFilmu::PiszZmienne, &WyjscieFilmu::Przewin);
#else
    if (bufor)
        wy_ = avio_alloc_context(bufor, kBufor, 1, this, nullptr, &WyjscieFilmu::Pisz, &WyjscieFilmu::Przewin);
#endif
    if (!wy_) {
        av_free(bufor);
        throw Blad(QStringLiteral("Brak pamięci na zapis filmu."));
    }
    if (avformat_alloc_output_context2(&kontekst_, nullptr, "mp4", nullptr) < 0 || !kontekst_) {
        // The destructor does not run after a throw from here, so wy_ is released by hand.
        ZwolnijKontekstIo(wy_);
        throw Blad(QStringLiteral("Biblioteka FFmpeg nie zapisuje plików MP4."));
    }
    kontekst_->pb = wy_;
    // The first flag leaves wy_ to this class, the second keeps the library's version out of the
    // file.
    kontekst_->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;
    // FFmpeg hands io_open only the format context, and this is the way back from it to the
    // descriptor.
    kontekst_->opaque = this;
    kontekst_->io_open = &WyjscieFilmu::OtworzDoOdczytu;
    kontekst_->io_close2 = &WyjscieFilmu::ZamknijOdczyt;
    // One second in microseconds: packets waiting for a stream that lags behind are written once
    // the queue spans more, which bounds the memory it takes.
    kontekst_->max_interleave_delta = AV_TIME_BASE;
    av_freep(&kontekst_->url);
    // The second pass opens the output by this name. OtworzDoOdczytu ignores it, but FFmpeg frees
    // it, so it has to come from av_strdup.
    kontekst_->url = av_strdup("film.mp4");
}

WyjscieFilmu::~WyjscieFilmu()
{
    // Writes no trailer, so an object destroyed before Zakoncz leaves an unfinished file.
    avformat_free_context(kontekst_);
    ZwolnijKontekstIo(wy_);
}

AVStream* WyjscieFilmu::NowyStrumien(const AVCodecParameters& parametry, AVRational podstawaCzasu, const std::int32_t* macierz)
{
    AVStream* strumien = avformat_new_stream(kontekst_, nullptr);
    if (!strumien || avcodec_parameters_copy(strumien->codecpar, &parametry) < 0)
        throw Blad(QStringLiteral("Brak pamięci na zapis filmu."));
    // The tag comes from the source's container and may not suit MP4. Zero lets the muxer choose
    // one.
    strumien->codecpar->codec_tag = 0;
    // Only a wish: avformat_write_header may change it, so packet times must be in the stream's
    // time_base as it stands after Rozpocznij.
    strumien->time_base = podstawaCzasu;
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 31, 102)
    // The copied parameters bring the source's side data along. Removing the first entry until
    // none is left means only the matrix below goes in.
    while (strumien->codecpar->nb_coded_side_data > 0)
        av_packet_side_data_remove(strumien->codecpar->coded_side_data, &strumien->codecpar->nb_coded_side_data,
                                   strumien->codecpar->coded_side_data[0].type);
    if (macierz) {
        AVPacketSideData* dane = av_packet_side_data_new(&strumien->codecpar->coded_side_data,
                                                         &strumien->codecpar->nb_coded_side_data,
                                                         AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t), 0);
        if (!dane)
            throw Blad(QStringLiteral("Brak pamięci na zapis filmu."));
        std::memcpy(dane->data, macierz, 9 * sizeof(std::int32_t));
    }
#else
    if (macierz) {
        std::uint8_t* dane = av_stream_new_side_data(strumien, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t));
        if (!dane)
            throw Blad(QStringLiteral("Brak pamięci na zapis filmu."));
        std::memcpy(dane, macierz, 9 * sizeof(std::int32_t));
    }
#endif
    return strumien;
}

void WyjscieFilmu::Rozpocznij()
{
    AVDictionary* opcje = nullptr;
    // The muxer acts on this while writing the trailer: it shifts the data and puts the index
    // before it.
    av_dict_set(&opcje, "movflags", "+faststart", 0);
    const int wynik = avformat_write_header(kontekst_, &opcje);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed before Zglos can
    // throw.
    av_dict_free(&opcje);
    if (wynik < 0)
        Zglos(wynik);
}

void WyjscieFilmu::Zapisz(AVPacket* pakiet)
{
    // Takes over the packet's reference, so pakiet comes back blank even on failure.
    const int wynik = av_interleaved_write_frame(kontekst_, pakiet);
    if (wynik < 0)
        Zglos(wynik);
}

void WyjscieFilmu::Zakoncz()
{
    int wynik = av_write_trailer(kontekst_);
    if (wynik >= 0) {
        // The last bytes may still be in the buffer after a good trailer, and a failed write shows
        // only in the context's error field.
        avio_flush(wy_);
        wynik = wy_->error;
    }
    if (wynik < 0)
        Zglos(wynik);
    const std::int64_t rozmiar = Rozmiar(deskryptor_);
    // Comes last because it needs the finished boxes and their final size. The bool carries no
    // reason, so EIO stands for it.
    if (rozmiar < 0 || !ZwolnijDaneUzytkownika(deskryptor_, rozmiar))
        Zglos(AVERROR(EIO));
}

void WyjscieFilmu::Zglos(int kod) const
{
    throw Blad(QStringLiteral("Nie można zapisać filmu „%1”: %2.").arg(nazwa_, OpisBleduAv(kod)));
}

int WyjscieFilmu::Pisz(void* wyjscie, const std::uint8_t* dane, int ile)
{
    auto& wy = *static_cast<WyjscieFilmu*>(wyjscie);
    int zapisane = 0;
    while (zapisane < ile) {
        const ssize_t wynik = ::pwrite(wy.deskryptor_, dane + zapisane, static_cast<size_t>(ile - zapisane), wy.pozycja_);
        if (wynik < 0 && errno == EINTR)
            continue;
        // Zero counts as an error, or the loop could go round without end. pozycja_ has by then
        // moved past what was written.
        if (wynik <= 0)
            return wynik < 0 ? AVERROR(errno) : AVERROR(EIO);
        zapisane += static_cast<int>(wynik);
        wy.pozycja_ += wynik;
    }
    return zapisane;
}

std::int64_t WyjscieFilmu::Przewin(void* wyjscie, std::int64_t gdzie, int skad)
{
    auto& wy = *static_cast<WyjscieFilmu*>(wyjscie);
    const std::int64_t nowa = NowaPozycja(wy.pozycja_, wy.deskryptor_, gdzie, skad);
    if (nowa >= 0 && (skad & ~AVSEEK_FORCE) != AVSEEK_SIZE)
        wy.pozycja_ = nowa;
    return nowa;
}

int WyjscieFilmu::OtworzDoOdczytu(AVFormatContext* kontekst, AVIOContext** we, const char*, int flagi, AVDictionary**)
{
    // The second pass only needs to read, so a request to write is refused.
    if ((flagi & AVIO_FLAG_WRITE) || !(flagi & AVIO_FLAG_READ))
        return AVERROR(EPERM);
    // This is called from FFmpeg's C code, which an exception must not cross, so lack of memory is
    // returned as a code.
    auto* odczyt = new (std::nothrow) Odczyt{.deskryptor = static_cast<WyjscieFilmu*>(kontekst->opaque)->deskryptor_};
    auto* bufor = static_cast<std::uint8_t*>(av_malloc(kBufor));
    *we = odczyt && bufor ? avio_alloc_context(bufor, kBufor, 0, odczyt, &CzytajOdczyt, nullptr, &PrzewinOdczyt) : nullptr;
    if (!*we) {
        av_free(bufor);
        delete odczyt;
        return AVERROR(ENOMEM);
    }
    return 0;
}

int WyjscieFilmu::ZamknijOdczyt(AVFormatContext*, AVIOContext* we)
{
    // The context holds the only pointer to the Odczyt, so that goes before the context does.
    delete static_cast<Odczyt*>(we->opaque);
    ZwolnijKontekstIo(we);
    return 0;
}

} // namespace kadrel
