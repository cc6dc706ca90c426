// SPDX-License-Identifier: MIT
#include "core/gallery/opcje_generacji.h"

#include <QStandardPaths>

const std::vector<OpisPrzelacznika>& OpisyPrzelacznikow()
{
    static const std::vector<OpisPrzelacznika> opisy{
        {&PrzelacznikiGeneracji::wygladzanie, ZakladkaPrzelacznika::OpcjeProgramu,
         QStringLiteral("Wygladzanie"), QStringLiteral("wygladzanie"),
         QStringLiteral("CheckBoxOpcjeWygladzanie"), QStringLiteral("Wygładzaj zmniejszone zdjęcia"),
         QStringLiteral("miniatury i duże obrazy przez uśrednianie pikseli (bez schodków i mory), z jednego "
                        "dekodowania w zmniejszonej skali, zapisane bez podpróbkowania barw (4:4:4)")},
        {&PrzelacznikiGeneracji::pominUszkodzone, ZakladkaPrzelacznika::OpcjeProgramu,
         QStringLiteral("PomijajUszkodzone"), QStringLiteral("pomin-uszkodzone"),
         QStringLiteral("CheckBoxOpcjePomijajUszkodzone"), QStringLiteral("Pomijaj uszkodzone zdjęcia"),
         QStringLiteral("zdjęcie, którego nie da się odczytać ani zdekodować albo które jest ucięte, jest pomijane "
                        "zamiast przerywać pracę; galeria numeruje tylko zapisane zdjęcia, a pominięte są wypisywane "
                        "z powodem na standardowe wyjście błędów (bez tej opcji ucięte zdjęcie trafia do galerii "
                        "i jest tam wymienione)")},
        {&PrzelacznikiGeneracji::sprzataj, ZakladkaPrzelacznika::OpcjeProgramu,
         QStringLiteral("Sprzataj"), QStringLiteral("sprzataj"),
         QStringLiteral("CheckBoxOpcjeSprzataj"), QStringLiteral("Usuń z galerii stare pliki"),
         QStringLiteral("po udanym przebiegu usuwa z katalogu galerii stare pliki programu (maly_*, duzy_*, maly2x_*, "
                        "duzy2x_*, zdjN.htm, aniN.htm, pliki tymczasowe), których ten przebieg nie zapisał; każdy usunięty plik jest "
                        "wypisywany na standardowe wyjście błędów")},
        {&PrzelacznikiGeneracji::stronyResponsywne, ZakladkaPrzelacznika::UstawieniaGalerii,
         QStringLiteral("StronyResponsywne"), QStringLiteral("strony-responsywne"),
         QStringLiteral("CheckBoxStronyResponsywne"), QStringLiteral("Strony dla telefonów i ekranów o dużej gęstości"),
         QStringLiteral("strony dopasowane do ekranu telefonu, obrazy o dwukrotnym wymiarze (maly2x_*, duzy2x_*) dla "
                        "ekranów o dużej gęstości, miniatury wczytywane przy przewijaniu, opisy jako teksty "
                        "alternatywne i klawisze ← → Home End Esc na stronach zdjęć")},
    };
    return opisy;
}

OpcjeGeneracji OpcjeUzytkownika(const PrzelacznikiGeneracji& przelaczniki)
{
    OpcjeGeneracji opcje;
    opcje.przelaczniki = przelaczniki;
    opcje.katalogPamieci = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return opcje;
}
