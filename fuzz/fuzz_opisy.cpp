// SPDX-License-Identifier: MIT
// Any bytes as "opisy.txt" (Windows-1250 or UTF-8): the lookup must answer what a plain
// line-by-line scan answers, for keys that are in the file and keys that are not.
#include "core/zdjecia/opisy.h"
#include "core/platforma/kodowanie.h"
#include "core/platforma/tekst.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kadrel {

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

} // namespace kadrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace kadrel;
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    const QStringList linie = PodzielNaLinie(ZdekodujPlik(bajty).tekst);
    // Keys as long as file names can be, and few enough that the plain scan stays quick.
    constexpr qsizetype kNajdluzszy = 512;
    constexpr qsizetype kNajwiecej = 2000;
    QStringList klucze{QStringLiteral("#"), QString()};
    for (const QString& linia : linie) {
        for (qsizetype krzyzyk = linia.indexOf(u'#'); krzyzyk >= 0 && krzyzyk < kNajdluzszy && klucze.size() < kNajwiecej;
             krzyzyk = linia.indexOf(u'#', krzyzyk + 1)) {
            const QString klucz = linia.left(krzyzyk + 1);
            if (klucz == klucz.toLower()) {
                klucze.append(klucz);
                klucze.append(klucz.left(klucz.size() - 1) + QStringLiteral("x#"));
            }
        }
    }
    const OpisyZPliku opisy = OpisyZBajtow(bajty, klucze);
    for (const QString& klucz : klucze) {
        const QString oczekiwany = klucz.endsWith(u'#') ? Skanuj(linie, klucz) : QString();
        if (opisy.ZnajdzOpis(klucz) != oczekiwany)
            std::abort();
    }
    return 0;
}
