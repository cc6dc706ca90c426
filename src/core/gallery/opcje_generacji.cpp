// SPDX-License-Identifier: MIT
#include "core/gallery/opcje_generacji.h"

#include <QStandardPaths>

#include <algorithm>

// Supplies the options of a run: the table that describes the user's switches, the memory budget
// worked out from the machine, and the two put together with the cache folder. A row of the table
// points at its field of PrzelacznikiGeneracji, so a front end can read or set a switch through
// the row without naming the field. OpcjeUzytkownika calls BudzetPamieci with the memory it has
// just read, so the budget is fixed once for the options it returns.
const std::vector<OpisPrzelacznika>& OpisyPrzelacznikow()
{
    // Built on the first call and kept until the program ends, so references to the rows stay
    // valid.
    static const std::vector<OpisPrzelacznika> opisy{
        {&PrzelacznikiGeneracji::wygladzanie, QStringLiteral("Wygladzanie"), QStringLiteral("wygladzanie"),
         QStringLiteral("CheckBoxOpcjeWygladzanie"), QStringLiteral("Wygładzaj zmniejszone zdjęcia"),
         QStringLiteral("miniatury i duże obrazy przez uśrednianie pikseli (bez schodków i mory), z jednego "
                        "dekodowania w zmniejszonej skali, zapisane bez podpróbkowania barw (4:4:4)")},
        {&PrzelacznikiGeneracji::pominUszkodzone, QStringLiteral("PomijajUszkodzone"), QStringLiteral("pomin-uszkodzone"),
         QStringLiteral("CheckBoxOpcjePomijajUszkodzone"), QStringLiteral("Pomijaj uszkodzone zdjęcia"),
         QStringLiteral("zdjęcie, którego nie da się odczytać ani zdekodować albo które jest ucięte, jest pomijane "
                        "zamiast przerywać pracę; galeria numeruje tylko zapisane zdjęcia, a pominięte są wypisywane "
                        "z powodem na standardowe wyjście błędów (bez tej opcji ucięte zdjęcie trafia do galerii "
                        "i jest tam wymienione)")},
        {&PrzelacznikiGeneracji::sprzataj, QStringLiteral("Sprzataj"), QStringLiteral("sprzataj"),
         QStringLiteral("CheckBoxOpcjeSprzataj"), QStringLiteral("Usuń z galerii stare pliki"),
         QStringLiteral("po udanym przebiegu usuwa z katalogu galerii stare pliki programu (maly_*, duzy_*, zdjN.htm, "
                        "aniN.htm, pliki tymczasowe), których ten przebieg nie zapisał; każdy usunięty plik jest "
                        "wypisywany na standardowe wyjście błędów")},
    };
    return opisy;
}

// Starts from the cap and only ever lowers it; a reading that is absent leaves it alone. With 16
// GiB of memory and no group limit a quarter is 4 GiB, so the cap of 2 GiB stands; with 4 GiB and
// a group limit of 1 GiB the steps give 1 GiB, then 512 MiB.
std::int64_t BudzetPamieci(const PamiecMaszyny& pamiec)
{
    std::int64_t budzet = kNajwiekszyBudzetPamieci;
    if (pamiec.fizyczna)
        budzet = std::min(budzet, *pamiec.fizyczna / 4);
    if (pamiec.limitGrupy)
        budzet = std::min(budzet, *pamiec.limitGrupy / 2);
    return budzet;
}

OpcjeGeneracji OpcjeUzytkownika(const PrzelacznikiGeneracji& przelaczniki)
{
    // The number of threads and the decoding limits keep their defaults, so such a run uses every
    // core.
    OpcjeGeneracji opcje;
    opcje.przelaczniki = przelaczniki;
    opcje.budzetPamieci = BudzetPamieci(OdczytajPamiecMaszyny(QString()));
    // Qt gives an empty path when it can find no such folder; PamiecGalerii then keeps no record
    // and the run makes every image.
    opcje.katalogPamieci = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return opcje;
}
