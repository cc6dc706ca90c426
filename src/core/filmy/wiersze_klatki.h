// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"
#include "core/obrazy/zrodlo_wierszy.h"

namespace kadrel {

// A video's still handed to the scalers row by row, as a photo's decoder hands its rows, so the
// thumbnail and the large image of a video are made as those of a photo are. The still is
// upright already: the scalers are given orientation 1.
class WierszeKlatki : public ZrodloWierszy {
public:
    explicit WierszeKlatki(const ObrazRgb& obraz) : obraz_(obraz) {}

    int Szerokosc() const override { return obraz_.szerokosc; }
    int Wysokosc() const override { return obraz_.wysokosc; }
    std::int64_t PamiecDekodowania() const override { return 0; }
    QByteArray ProfilIcc() const override { return {}; }
    void UstawSkaleDct(int) override {}
    void Rozpocznij() override { wiersz_ = 0; }
    int SzerokoscWyjscia() const override { return obraz_.szerokosc; }
    int WysokoscWyjscia() const override { return obraz_.wysokosc; }
    const std::uint8_t* CzytajWiersz() override
    {
        if (wiersz_ >= obraz_.wysokosc)
            return nullptr;
        return &obraz_.piksele[static_cast<std::size_t>(wiersz_++) * obraz_.szerokosc * 3];
    }
    void Zakoncz() override {}
    QString Uszkodzenie() const override { return {}; }

private:
    const ObrazRgb& obraz_;
    int wiersz_ = 0;
};

} // namespace kadrel
