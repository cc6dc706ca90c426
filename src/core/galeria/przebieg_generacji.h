// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/galeria_na_dysku.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/obrazy_zdjecia.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/galeria/postep_generacji.h"
#include "core/galeria/potok_zdjec.h"
#include "core/galeria/strony_galerii.h"
#include "core/galeria/wynik_generacji.h"
#include "core/zdjecia/lista_plikow.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

namespace kadrel {

// Where an album stands in a gallery of albums. The default is the gallery itself.
struct MiejsceAlbumu {
    QString folder{};        // its folder's name inside the folder of the album above; empty: the gallery's own
    QString sciezka{};       // its folder below the gallery's own, ending with "/" ("2024/tatry/"); empty: the gallery's own
    QStringList sciezkaAlbumow{}; // the albums from the gallery's top down to it, which its pages' path line names
    int numer = 0;         // its place in the run's order, which its photos carry (ZadanieZdjecia::album)
    int przedNim = 0;      // the photos of the tree listed before its own, for the gauge
};

// One album's generation, step by step. A run (PrzebiegDrzewa) takes each step for every album of
// the tree in turn, in the order these members are declared; a gallery of one folder is a tree
// of one album. Each step's resources are members that live from that step to the end of the
// run: the album's folder with its lock, the re-run record, the pages.
class PrzebiegGeneracji {
public:
    PrzebiegGeneracji(const ParametryPrzebiegu& parametry, const ListaPlikow& lista, const QString& katalogZrodlowy,
                      const QString& katalogDocelowy, PostepGeneracji& postep, const QDate& dzien,
                      MiejsceAlbumu miejsce = {});

    // What holds for the whole gallery: settings, boxes, name, and a photo at all in liczbaZdjec.
    void SprawdzUstawienia(int liczbaZdjec) const;
    // The album's photos, their names and where they go; throws Blad as GenerujGalerie says.
    void SprawdzPrzedZapisem();
    // nadrzedna: the folder of the album above; none for the gallery's own.
    void ZajmijGalerie(const GaleriaNaDysku* nadrzedna);
    // Reads the record once, when it is not read yet.
    void WczytajPamiec();
    // The photos whose images the record says are in the gallery still, taken here and not by
    // the pool, so that a re-run hardly wakes its workers; the others are left to it.
    void ZbierzGotowe();
    const QList<ZadanieZdjecia>& DoZrobienia() const { return doZrobienia_; }
    // The work on one photo of this album, on a worker; a video's work stops once koniec is set.
    std::optional<ObrazyZdjecia> ZrobObrazy(const ZadanieZdjecia& zadanie, Przydzial& przydzial,
                                            const std::atomic<bool>& koniec) const;
    // Commits the album's photos, those the pool makes (DoZrobienia) from its position pierwszy
    // on; podalbumy are the cells its index begins with. False when the user stopped the run.
    // Without a pool (after another album failed), only the photos found in the gallery. On a
    // failure the album's pages are written again over what was committed before it
    // (BladZamkniecia says why that too failed), then the failure is thrown on.
    bool UtworzObrazyIStrony(PotokZdjec* potok, int pierwszy, const QList<KomorkaAlbumu>& podalbumy);
    // Why the album's pages could not be made whole after a failure; empty when they were.
    const QString& BladZamkniecia() const { return bladZamkniecia_; }
    void Sprzataj();
    // Why the record could not be written; empty when it was, or when there is none.
    [[nodiscard]] QString ZapiszPamiec();

    const QList<ZadanieZdjecia>& Zadania() const { return zadania_; }
    const MiejsceAlbumu& Miejsce() const { return miejsce_; }
    GaleriaNaDysku& Galeria() { return *galeria_; }
    const GaleriaNaDysku& Galeria() const { return *galeria_; }
    PamiecGalerii& Pamiec() { return *pamiec_; }
    bool MaPamiec() const { return pamiec_.has_value(); }
    const UstawieniaObrazow& Obrazy() const { return obrazy_; }
    // What the index above shows of this album once it is written: the first photo written (its
    // gallery name) and how many were.
    const QString& PierwszeZapisane() const { return pierwszeZapisane_; }
    const WymiaryObrazow& WymiaryPierwszego() const { return wymiaryPierwszego_; }
    int Zapisanych() const { return zapisanych_; }
    // The photos left out, in list order, the damaged ones published, the old files removed and
    // what the background's copy left out.
    QList<PominieteZdjecie> Pominiete() const;
    const QList<UszkodzoneZdjecie>& Uszkodzone() const { return uszkodzone_; }
    const QStringList& Usuniete() const { return usuniete_; }
    const UsunieteDaneTla& UsunieteZTla() const { return usunieteZTla_; }
    // Why the background could not be copied into the album's folder; empty when it was.
    const QString& BladTla() const { return bladTla_; }

private:
    void PominZaDlugieNazwy();
    bool ZatwierdzZdjecia(PotokZdjec* potok, int pierwszy);
    void Zatwierdz(const ZadanieZdjecia& zadanie, ObrazyZdjecia& obrazy);
    // A photo found in the gallery, with its thumbnail for a window that shows it.
    ObrazyZdjecia Gotowe(const ZadanieZdjecia& zadanie, ObrazyZdjecia obrazy) const;
    ZadanieZdjecia DoStron(ZadanieZdjecia zadanie, const ObrazyZdjecia& obrazy) const;

    const ParametryPrzebiegu& parametry_;
    const WygladStron& wyglad_;
    const OpcjeGeneracji& opcje_;
    const ListaPlikow& lista_;
    PostepGeneracji& postep_;
    const QString zrodla_;
    const QString katalogDocelowy_;
    const QDate dzien_; // one date for every page, also when the run goes on past midnight
    const MiejsceAlbumu miejsce_;
    UstawieniaObrazow obrazy_;
    QList<ZadanieZdjecia> zadania_;
    std::vector<std::optional<ObrazyZdjecia>> gotowe_; // one per photo, those found in the gallery
    QList<ZadanieZdjecia> doZrobienia_;
    QList<ZadanieZdjecia> doStron_; // the photos the pages are meant to show
    QList<std::pair<int, PominieteZdjecie>> pominiete_; // with their list positions
    // How far each photo's work has come, by list position, as its worker tells the gauge.
    std::unique_ptr<std::atomic<float>[]> postepy_;

    std::optional<GaleriaNaDysku> galeria_;
    std::optional<PamiecGalerii> pamiec_;
    std::optional<StronyGalerii> strony_;
    QSet<QString> zapisaneObrazy_;
    QStringList usuniete_;
    QString pierwszeZapisane_;
    WymiaryObrazow wymiaryPierwszego_;
    int zapisanych_ = 0;
    bool przerwany_ = false;
    QList<UszkodzoneZdjecie> uszkodzone_;
    UsunieteDaneTla usunieteZTla_;
    QString bladTla_;
    QString bladZamkniecia_;
};

} // namespace kadrel
