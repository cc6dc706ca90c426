// SPDX-License-Identifier: MIT
#pragma once

#include "core/filmy/zasoby_av.h"

#include <QString>

#include <cstdint>

namespace kadrel {

// An MP4 written through a descriptor the caller owns (the gallery's temporary file): FFmpeg's
// mp4 muxer on a context of our own that writes with pwrite, its index moved to the front by the
// muxer's second pass, which reads the file back through the same descriptor. Nothing the muxer
// adds on its own (its name, the time of writing, an empty iTunes list) goes in.
class WyjscieFilmu {
public:
    WyjscieFilmu(int deskryptor, QString nazwa);
    ~WyjscieFilmu();
    WyjscieFilmu(const WyjscieFilmu&) = delete;
    WyjscieFilmu& operator=(const WyjscieFilmu&) = delete;

    AVFormatContext* Kontekst() const { return kontekst_; }
    // A stream of these parameters, with no metadata and, when given, the display matrix.
    AVStream* NowyStrumien(const AVCodecParameters& parametry, AVRational podstawaCzasu, const std::int32_t* macierz);
    void Rozpocznij();
    void Zapisz(AVPacket* pakiet);
    void Zakoncz();

private:
    [[noreturn]] void Zglos(int kod) const;
    static int Pisz(void* wyjscie, const std::uint8_t* dane, int ile);
#if LIBAVFORMAT_VERSION_MAJOR < 61
    static int PiszZmienne(void* wyjscie, std::uint8_t* dane, int ile) { return Pisz(wyjscie, dane, ile); }
#endif
    static std::int64_t Przewin(void* wyjscie, std::int64_t gdzie, int skad);
    static int OtworzDoOdczytu(AVFormatContext* kontekst, AVIOContext** we, const char* adres, int flagi, AVDictionary** opcje);
    static int ZamknijOdczyt(AVFormatContext* kontekst, AVIOContext* we);

    int deskryptor_;
    QString nazwa_;
    std::int64_t pozycja_ = 0;
    AVIOContext* wy_ = nullptr;
    AVFormatContext* kontekst_ = nullptr;
};

} // namespace kadrel
