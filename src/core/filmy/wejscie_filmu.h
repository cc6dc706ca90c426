// SPDX-License-Identifier: MIT
#pragma once

#include "core/filmy/film.h"
#include "core/filmy/obrot_filmu.h"
#include "core/filmy/zasoby_av.h"

#include <QString>

#include <chrono>
#include <functional>

namespace kadrel {

// A video file opened for FFmpeg through a descriptor of our own: only a regular file, only the
// MP4/MOV demuxer (a file that merely says it is a playlist or another format can make FFmpeg
// open nothing else), no external data references, bounded streams and samples, and every read
// failing once the file has given nothing new for the limit's time or the caller asks to stop.
class WejscieFilmu {
public:
    WejscieFilmu(const QString& sciezka, const LimityFilmu& limity, std::function<bool()> przerwano = {});
    ~WejscieFilmu();
    WejscieFilmu(const WejscieFilmu&) = delete;
    WejscieFilmu& operator=(const WejscieFilmu&) = delete;

    AVFormatContext* Kontekst() const { return kontekst_; }
    AVStream* Obraz() const { return kontekst_->streams[obraz_]; }
    AVStream* Dzwiek() const { return dzwiek_ < 0 ? nullptr : kontekst_->streams[dzwiek_]; }
    const QString& Nazwa() const { return nazwa_; }
    std::int64_t Probki() const { return probki_; }
    std::int64_t RozmiarPliku() const { return rozmiar_; }
    ObrotFilmu Obrot() const;
    const std::int32_t* Macierz() const;
    double CzasTrwania() const;

    // The file gave something new: the time without progress starts again.
    void Odnow();
    bool Przerwany() const { return przerwany_; }
    // Throws the Blad that an FFmpeg failure of reading means: no progress, or damage.
    [[noreturn]] void Zglos(int kod) const;

    // The next packet of the picture or the sound; false at the end and once the caller asked to
    // stop. Throws on damage.
    bool CzytajPakiet(AVPacket* pakiet);

private:
    static int Czytaj(void* wejscie, std::uint8_t* cel, int ile);
    static std::int64_t Przewin(void* wejscie, std::int64_t gdzie, int skad);
    static int Przerwij(void* wejscie);
    bool CzasMinal();
    void Otworz(const LimityFilmu& limity);
    void Zamknij();
    void WybierzStrumienie(const LimityFilmu& limity);

    QString nazwa_;
    int deskryptor_ = -1;
    std::int64_t rozmiar_ = 0;
    std::int64_t pozycja_ = 0;
    std::int64_t probki_ = 0;
    std::chrono::milliseconds bezPostepu_;
    std::chrono::steady_clock::time_point termin_;
    std::function<bool()> przerwano_;
    bool przerwany_ = false;
    bool czasMinal_ = false;
    AVIOContext* we_ = nullptr;
    AVFormatContext* kontekst_ = nullptr;
    int obraz_ = -1;
    int dzwiek_ = -1;
};

} // namespace kadrel
