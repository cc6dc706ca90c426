// SPDX-License-Identifier: MIT
// The longest time the gauge stood still during a generation of a folder, all cores, and when it
// first moved: kadrel-bench-wskaznik KATALOG_ZDJEC KATALOG_DOCELOWY

#include "core/galeria/generuj_galerie.h"
#include "core/zdjecia/lista_plikow.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace kadrel {

namespace {

// Times one generation with default settings by noting when each photo is shown, then prints the
// longest pause, the first showing and the last, in milliseconds. The clock starts in the
// constructor, and main creates it before loading the list, so the load counts towards the first
// showing.
class ZegarWskaznika : public PostepGeneracji {
public:
    ZegarWskaznika() { zegar_.start(); }
    void PokazZdjecie(const QString&, const ObrazRgb&) override
    {
        const qint64 teraz = zegar_.elapsed();
        if (pierwszy_ < 0)
            pierwszy_ = teraz;
        // ostatni_ starts at 0, so the wait for the first photo is a pause too: showings at 300,
        // 350 and 900 ms give 550.
        najdluzej_ = std::max(najdluzej_, teraz - ostatni_);
        ostatni_ = teraz;
    }
    void UstawPozycje(int) override {}
    void PrzepuscKomunikaty() override {}
    void Zamknij() override {}

    // -1 means nothing shown yet, since 0 is a valid reading; a run that shows no photo prints 0,
    // -1 and 0.
    qint64 pierwszy_ = -1;
    qint64 ostatni_ = 0;
    qint64 najdluzej_ = 0;

private:
    QElapsedTimer zegar_;
};

} // namespace

} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    QCoreApplication aplikacja(argc, argv);
    if (argc != 3)
        return 2;
    const QString zrodla = QString::fromLocal8Bit(argv[1]) + u'/';
    ZegarWskaznika zegar;
    GenerujGalerie(UstawieniaGalerii{}, WczytajListe(zrodla, QDate::currentDate()), zrodla,
                   QString::fromLocal8Bit(argv[2]) + u'/', zegar);
    std::printf("%lld\t%lld\t%lld\n", static_cast<long long>(zegar.najdluzej_), static_cast<long long>(zegar.pierwszy_),
                static_cast<long long>(zegar.ostatni_));
    return 0;
}
