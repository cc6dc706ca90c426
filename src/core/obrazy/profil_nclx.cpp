// SPDX-License-Identifier: MIT
#include "core/obrazy/profil_icc.h"

#include <QString>

#include <lcms2.h>

#include <memory>
#include <optional>

namespace kadrel {

namespace {

struct Barwy {
    cmsCIExyY biel;
    cmsCIExyYTRIPLE podstawowe;
};

constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};
constexpr cmsCIExyY kC{0.310, 0.316, 1.0};

// The colour primaries of ITU-T H.273, table 2; unspecified (2) counts as those of sRGB.
std::optional<Barwy> BarwyPodstawowe(int kod)
{
    switch (kod) {
    case 1:
    case 2: return Barwy{kD65, {{0.640, 0.330, 1}, {0.300, 0.600, 1}, {0.150, 0.060, 1}}};
    case 4: return Barwy{kC, {{0.670, 0.330, 1}, {0.210, 0.710, 1}, {0.140, 0.080, 1}}};
    case 5: return Barwy{kD65, {{0.640, 0.330, 1}, {0.290, 0.600, 1}, {0.150, 0.060, 1}}};
    case 6:
    case 7: return Barwy{kD65, {{0.630, 0.340, 1}, {0.310, 0.595, 1}, {0.155, 0.070, 1}}};
    case 8: return Barwy{kC, {{0.681, 0.319, 1}, {0.243, 0.692, 1}, {0.145, 0.049, 1}}};
    case 9: return Barwy{kD65, {{0.708, 0.292, 1}, {0.170, 0.797, 1}, {0.131, 0.046, 1}}};
    case 11: return Barwy{{0.314, 0.351, 1}, {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}};
    case 12: return Barwy{kD65, {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}};
    case 22: return Barwy{kD65, {{0.630, 0.340, 1}, {0.295, 0.605, 1}, {0.155, 0.077, 1}}};
    default: return std::nullopt;
    }
}

// The decoding curve of a transfer characteristic of H.273, table 3, as LittleCMS's parametric
// curve of type 4: Y = (aX + b)^g for X >= d, Y = cX below. The curves a display of ordinary
// brightness cannot show (PQ, HLG) and the unspecified one take sRGB's.
cmsToneCurve* Krzywa(int kod)
{
    switch (kod) {
    case 1:
    case 6:
    case 14:
    case 15: {
        const cmsFloat64Number p[] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
        return cmsBuildParametricToneCurve(nullptr, 4, p);
    }
    case 4: return cmsBuildGamma(nullptr, 2.2);
    case 5: return cmsBuildGamma(nullptr, 2.8);
    case 7: {
        const cmsFloat64Number p[] = {1 / 0.45, 1 / 1.1115, 0.1115 / 1.1115, 1 / 4.0, 0.0913};
        return cmsBuildParametricToneCurve(nullptr, 4, p);
    }
    case 8: return cmsBuildGamma(nullptr, 1.0);
    default: {
        const cmsFloat64Number p[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        return cmsBuildParametricToneCurve(nullptr, 4, p);
    }
    }
}

struct ZwolnijProfil {
    void operator()(void* profil) const { cmsCloseProfile(profil); }
};
struct ZwolnijKrzywa {
    void operator()(cmsToneCurve* krzywa) const { cmsFreeToneCurve(krzywa); }
};

bool JakSrgb(int barwyPodstawowe, int przejscie)
{
    return (barwyPodstawowe == 1 || barwyPodstawowe == 2) && (przejscie == 13 || przejscie == 2);
}

} // namespace

QByteArray ProfilZNclx(int barwyPodstawowe, int przejscie)
{
    if (JakSrgb(barwyPodstawowe, przejscie))
        return {};
    const Barwy barwy = BarwyPodstawowe(barwyPodstawowe).value_or(*BarwyPodstawowe(1));
    const std::unique_ptr<cmsToneCurve, ZwolnijKrzywa> krzywa(Krzywa(przejscie));
    if (!krzywa)
        return {};
    cmsToneCurve* krzywe[3] = {krzywa.get(), krzywa.get(), krzywa.get()};
    const std::unique_ptr<void, ZwolnijProfil> profil(cmsCreateRGBProfile(&barwy.biel, &barwy.podstawowe, krzywe));
    if (!profil)
        return {};
    // Version 2 with sampled curves: every browser reads it.
    cmsSetProfileVersion(profil.get(), 2.1);
    const std::unique_ptr<cmsMLU, decltype(&cmsMLUfree)> opis(cmsMLUalloc(nullptr, 1), cmsMLUfree);
    const QByteArray tekst = QStringLiteral("nclx %1/%2").arg(barwyPodstawowe).arg(przejscie).toLatin1();
    if (!opis || !cmsMLUsetASCII(opis.get(), "en", "US", tekst.constData())
        || !cmsWriteTag(profil.get(), cmsSigProfileDescriptionTag, opis.get()))
        return {};
    cmsUInt32Number rozmiar = 0;
    if (!cmsSaveProfileToMem(profil.get(), nullptr, &rozmiar) || rozmiar == 0)
        return {};
    QByteArray bajty(static_cast<qsizetype>(rozmiar), '\0');
    if (!cmsSaveProfileToMem(profil.get(), bajty.data(), &rozmiar))
        return {};
    bajty.truncate(static_cast<qsizetype>(rozmiar));
    // LittleCMS stamps the moment it made the profile; one description must give the same bytes
    // on every run, or a gallery made twice from the same photo would differ.
    constexpr int kPoczatekDaty = 24;
    constexpr quint16 kData[6] = {2026, 1, 1, 0, 0, 0};
    if (bajty.size() >= kPoczatekDaty + 12) {
        for (int i = 0; i < 6; ++i) {
            bajty[kPoczatekDaty + 2 * i] = static_cast<char>(kData[i] >> 8);
            bajty[kPoczatekDaty + 2 * i + 1] = static_cast<char>(kData[i] & 0xFF);
        }
    }
    return bajty;
}

} // namespace kadrel
