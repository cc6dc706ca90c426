// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/tlo_bez_metadanych.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kadrel {

// A photo that a run told to pass over broken photos left out, and why.
struct PominieteZdjecie {
    QString sciezka;
    QString powod;

    bool operator==(const PominieteZdjecie&) const = default;
};

// A photo whose data is damaged (a file cut short), published with what could be read of it.
struct UszkodzoneZdjecie {
    QString sciezka;
    QString powod;

    bool operator==(const UszkodzoneZdjecie&) const = default;
};

// An album a run wrote into a gallery of albums.
struct ZapisanyAlbum {
    QString nazwa;   // the albums from the gallery's top down to it, as the path line names them: "2024 › Tatry"
    QString folder;  // below the gallery's folder: "2024/tatry/"
    int zdjec = 0;   // written into it, not into the albums below it
    int zdjecWDrzewie = 0; // written into it and into every album below it

    bool operator==(const ZapisanyAlbum&) const = default;
};

// What a finished run has to tell besides the gallery folder.
struct WynikGeneracji {
    QString katalogGalerii;
    QList<PominieteZdjecie> pominiete{}; // in list order, album after album
    // Names of the old files a tidy run removed, sorted, each album's under its folder ("2024/maly_a.jpg").
    QStringList usuniete{};
    bool przerwany = false;            // stopped by the user before the last photo
    QList<UszkodzoneZdjecie> uszkodzone{}; // in list order
    QString tlo{};                     // the background's name in the gallery
    UsunieteDaneTla usunieteZTla{};    // what the background's copy left out
    QList<ZapisanyAlbum> albumy{};     // below the gallery's own, each before the albums below it
    // What the albums' lists left out, as ListaPlikow::Ostrzezenia tells it, and what the run could
    // not do besides the gallery: copy the background, write the re-run record.
    QStringList ostrzezenia{};
};

// One line per left-out photo, per damaged one and per removed file, and one when a position or
// a serial number was left out of the background's copy, as the report shows them.
QStringList LinieWyniku(const WynikGeneracji& wynik);

} // namespace kadrel
