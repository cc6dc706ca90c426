// SPDX-License-Identifier: MIT
// Any bytes as "kadrel.ini": reading never fails, and what was read survives a save and a read,
// with the line ends it came with.
#include "core/platforma/kodowanie.h"
#include "core/ustawienia/ustawienia_programu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kadrel {


} // namespace kadrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace kadrel;
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    const QString domyslny = QStringLiteral("/home/ala/usun_galerie/");
    const UstawieniaProgramu przeczytane = UstawieniaZBajtow(bajty, domyslny);
    const UstawieniaGalerii galeria = GaleriaZBajtow(bajty);
    const TekstPliku plik = ZdekodujPlik(bajty);
    const QByteArray zapisane = ZakodujLinie(LinieUstawien(przeczytane, galeria), plik.kodowanie, plik.konce);
    if (UstawieniaZBajtow(zapisane, domyslny) != przeczytane || GaleriaZBajtow(zapisane) != galeria)
        std::abort();
    if (ZdekodujPlik(zapisane).konce != plik.konce)
        std::abort();
    return 0;
}
