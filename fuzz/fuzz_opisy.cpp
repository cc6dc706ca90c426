// SPDX-License-Identifier: MIT
// Any bytes as "opisy.txt" (Windows-1250, or UTF-8 after a byte-order mark): the lookup must
// answer what a plain line-by-line scan answers.
#include "core/photos/opisy.h"
#include "core/platform/kodowanie.h"
#include "core/platform/tekst.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString Skanuj(const QStringList& linie, const QString& klucz)
{
    for (const QString& linia : linie) {
        if (linia.startsWith(klucz))
            return Przytnij(linia.mid(klucz.size()));
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    const OpisyZPliku opisy = OpisyZBajtow(bajty);
    const QStringList linie = PodzielNaLinie(ZCp1250LubUtf8(bajty));
    for (const QString& linia : linie) {
        for (qsizetype krzyzyk = linia.indexOf(u'#'); krzyzyk >= 0; krzyzyk = linia.indexOf(u'#', krzyzyk + 1)) {
            const QString klucz = linia.left(krzyzyk + 1);
            if (klucz == klucz.toLower() && opisy.ZnajdzOpis(klucz) != Skanuj(linie, klucz))
                std::abort();
        }
    }
    return 0;
}
