// SPDX-License-Identifier: MIT
#include "core/filmy/przepakowanie.h"

#include "core/filmy/wyjscie_filmu.h"

namespace kadrel {

// Nothing is decoded: the codec parameters go over unchanged and the display matrix travels with
// the picture track. Both tracks are added before Rozpocznij.
WynikPublikacji Przepakuj(WejscieFilmu& wejscie, int deskryptor, const OpcjePublikacji& opcje)
{
    WyjscieFilmu wyjscie(deskryptor, wejscie.Nazwa());
    AVStream* obraz = wejscie.Obraz();
    AVStream* dzwiek = wejscie.Dzwiek();
    AVStream* wyObraz = wyjscie.NowyStrumien(*obraz->codecpar, obraz->time_base, wejscie.Macierz());
    AVStream* wyDzwiek = dzwiek ? wyjscie.NowyStrumien(*dzwiek->codecpar, dzwiek->time_base, nullptr) : nullptr;
    wyjscie.Rozpocznij();

    const AVFormatContext& kontekst = *wejscie.Kontekst();
    // One start for both tracks, so the offset between picture and sound survives the shift to 0.
    const std::int64_t poczatek = kontekst.start_time == AV_NOPTS_VALUE ? 0 : kontekst.start_time;
    const double calosc = wejscie.CzasTrwania();
    const ObrotFilmu obrot = wejscie.Obrot();
    const bool boki = obrot.obrot % 180 != 0;
    WynikPublikacji wynik{.sposob = SposobPublikacji::Przepakowanie,
                          .przerwany = false,
                          .szerokosc = boki ? obraz->codecpar->height : obraz->codecpar->width,
                          .wysokosc = boki ? obraz->codecpar->width : obraz->codecpar->height,
                          .czasTrwania = calosc};
    Pakiet pakiet = NowyPakiet();
    while (wejscie.CzytajPakiet(pakiet.get())) {
        if (opcje.przerwano && opcje.przerwano())
            break;
        const bool zObrazu = pakiet->stream_index == obraz->index;
        AVStream* z = zObrazu ? obraz : dzwiek;
        AVStream* doStrumienia = zObrazu ? wyObraz : wyDzwiek;
        // Without sound doStrumienia is null and is tested first, so dzwiek is never read through
        // a null pointer. Skipped packets must be released before the next read.
        if (!doStrumienia || (!zObrazu && pakiet->stream_index != dzwiek->index)) {
            av_packet_unref(pakiet.get());
            continue;
        }
        // The start is in microseconds: 1400000 becomes 126000 ticks of 1/90000. Taking the same
        // amount from pts and dts keeps their distance.
        const std::int64_t przesuniecie = av_rescale_q(poczatek, av_get_time_base_q(), z->time_base);
        if (pakiet->pts != AV_NOPTS_VALUE)
            pakiet->pts -= przesuniecie;
        if (pakiet->dts != AV_NOPTS_VALUE)
            pakiet->dts -= przesuniecie;
        if (zObrazu && opcje.postep && pakiet->pts != AV_NOPTS_VALUE)
            opcje.postep(std::clamp(static_cast<double>(pakiet->pts) * av_q2d(z->time_base), 0.0, calosc), calosc);
        av_packet_rescale_ts(pakiet.get(), z->time_base, doStrumienia->time_base);
        pakiet->stream_index = doStrumienia->index;
        // The byte position belongs to the source file and means nothing in the new one.
        pakiet->pos = -1;
        wyjscie.Zapisz(pakiet.get());
    }
    // As in transcoding, an interrupted copy returns before Zakoncz, and przerwano must still
    // answer true here.
    if (wejscie.Przerwany() || (opcje.przerwano && opcje.przerwano())) {
        wynik.przerwany = true;
        return wynik;
    }
    wyjscie.Zakoncz();
    return wynik;
}

RozmiarObrazu RozmiarPrzekodowanego(int szerokosc, int wysokosc, int najdluzszyBok)
{
    const int dluzszy = std::max(szerokosc, wysokosc);
    double skala = 1;
    // A limit of 0 or less means none, and a smaller picture is never enlarged.
    if (najdluzszyBok > 0 && dluzszy > najdluzszyBok)
        skala = static_cast<double>(najdluzszyBok) / dluzszy;
    const auto Parzysty = [skala](int bok) {
        // Halving, cutting off and doubling rounds down to an even number: 3840x1606 limited to
        // 1920 gives 1920x802, as 803 is odd. Very thin pictures keep at least 2 pixels.
        return std::max(2, static_cast<int>(bok * skala / 2) * 2);
    };
    return {Parzysty(szerokosc), Parzysty(wysokosc)};
}

} // namespace kadrel
