// SPDX-License-Identifier: MIT
#include "core/obrazy/profil_icc.h"

#include <QtEndian>

namespace kadrel {

// Collects the numbered chunks of an ICC profile and joins them once complete; a separate check
// reads the header of a finished profile. Miejsce reserves a chunk's buffer and the caller fills
// it, so Profil makes sense only after the filling.
std::uint8_t* KawalkiIcc::Miejsce(int numer, int liczba, std::size_t dlugosc)
{
    if (liczba < 1 || numer < 1 || numer > liczba || (liczba_ != 0 && liczba != liczba_))
        return nullptr;
    if (liczba_ == 0) {
        liczba_ = liczba;
        kawalki_.resize(static_cast<std::size_t>(liczba));
        sa_.assign(static_cast<std::size_t>(liczba), false);
    }
    const auto i = static_cast<std::size_t>(numer - 1);
    if (sa_[i])
        return nullptr;
    // The chunk counts as received before its bytes are written. kawalki_ is sized only once, so
    // the returned pointer outlives later calls for other chunks.
    sa_[i] = true;
    kawalki_[i].resize(dlugosc);
    return kawalki_[i].data();
}

QByteArray KawalkiIcc::Profil() const
{
    QByteArray profil;
    for (std::size_t i = 0; i < kawalki_.size(); ++i) {
        if (!sa_[i])
            return {};
        profil.append(reinterpret_cast<const char*>(kawalki_[i].data()), static_cast<qsizetype>(kawalki_[i].size()));
    }
    return profil;
}

bool ProfilRgb(const QByteArray& profil)
{
    constexpr qsizetype kNaglowek = 128;
    if (profil.size() < kNaglowek)
        return false;
    const auto rozmiar = qFromBigEndian<quint32>(profil.constData());
    return rozmiar == static_cast<quint32>(profil.size()) && profil.mid(16, 4) == "RGB " && profil.mid(36, 4) == "acsp";
}

} // namespace kadrel
