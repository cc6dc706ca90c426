// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/galeria_na_dysku.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/galeria/postep_generacji.h"
#include "core/galeria/przebieg_generacji.h"
#include "core/galeria/wynik_generacji.h"
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/zdjecia/lista_plikow.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace kadrel {

// The generation of a gallery of albums: one album per folder of the tree, each written by the
// steps of PrzebiegGeneracji, every step taken for all albums before the next: all checks before
// anything is written, one lock on the gallery's folder for the whole tree, then every album's
// folder and record, the images moved from where an earlier run left them, the images and pages
// of every album in one pool of workers (every album after the albums below it), tidying, the
// records. A gallery of one folder is the tree of that one album and is written as before.
class PrzebiegDrzewa {
public:
    // drzewo: the tree of katalogZrodlowy (PrzejdzDrzewo), or none for the folder alone; lista
    // is the folder's own list in both cases.
    PrzebiegDrzewa(const ParametryPrzebiegu& parametry, const ListaPlikow& lista, const QString& katalogZrodlowy,
                   const DrzewoKatalogow* drzewo, const QString& katalogDocelowy, PostepGeneracji& postep);

    // Runs the steps; throws Blad as GenerujGalerie says.
    WynikGeneracji Wykonaj();

private:
    struct Album {
        int katalog = 0; // in drzewo_
        std::unique_ptr<ListaPlikow> wlasnaLista; // a sub-album's; the gallery's own is the list given
        std::unique_ptr<PrzebiegGeneracji> przebieg;
        bool rozpoczety = false;
        bool zapisany = false;
        QString okladka;     // below its folder, for the album above it (KomorkaAlbumu::okladka)
        WymiaryObrazow wymiaryOkladki;
        int zdjecWDrzewie = 0;
    };
    // An album of the earlier run that the tree no longer holds.
    struct StaryAlbum {
        QString sciezka;
        std::optional<GaleriaNaDysku> galeria;
        std::optional<PamiecGalerii> pamiec;
        bool sprzatany = false;
        bool usuniety = false; // its folder too
    };

    void UlozAlbumy();
    void SprawdzPrzedZapisem();
    void ZajmijGalerie();
    // Every album's folder below the gallery's own, in the order of the tree.
    QStringList SciezkiAlbumow() const;
    void WczytajPamiec();
    void OtworzStareAlbumy();
    void PrzeniesObrazy();
    void UtworzObrazyIStrony();
    bool ZatwierdzAlbum(Album& album, PotokZdjec* potok, int pierwszy);
    QString StanPoBledzie() const;
    QList<KomorkaAlbumu> Podalbumy(const Album& album) const;
    // Throws Blad when the gallery's folder or an album's no longer stands at its name.
    void SprawdzMiejscaAlbumow() const;
    void Sprzataj();
    void SprzatajStary(StaryAlbum& stary);
    void ZapiszPamiec();
    // What the report says of the records that could not be written; empty when all were.
    QString OstrzezeniePamieci() const;
    // What the lists left out and what failed beside the gallery, for the report or the error.
    QStringList Ostrzezenia() const;
    WynikGeneracji Wynik() const;

    Album& AlbumKatalogu(int katalog) { return albumy_[albumKatalogu_[katalog]]; }
    const Album& AlbumKatalogu(int katalog) const { return albumy_[albumKatalogu_[katalog]]; }
    Album& Glowny() { return AlbumKatalogu(0); }
    const Album& Glowny() const { return AlbumKatalogu(0); }

    const ParametryPrzebiegu& parametry_;
    const OpcjeGeneracji& opcje_;
    const ListaPlikow& lista_;
    PostepGeneracji& postep_;
    const QString katalogDocelowy_;
    const QDate dzien_;
    DrzewoKatalogow drzewo_;
    std::vector<Album> albumy_;    // in the order they are written, the gallery's own last
    std::vector<int> albumKatalogu_; // each folder's album
    std::vector<StaryAlbum> stare_;
    QStringList ostrzezenia_;
    QStringList bledyPamieci_; // why records could not be written
    QStringList usunieteStare_;
    bool przerwany_ = false;
    // Set as the pool's work ends, so a video still being transcoded stops instead of holding up
    // a run that stopped or failed.
    std::atomic<bool> koniecPracy_{false};
};

} // namespace kadrel
