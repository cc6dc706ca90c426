// SPDX-License-Identifier: MIT
#pragma once

#include "core/imaging/tlo_bez_metadanych.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// What a finished run has to tell besides the gallery folder.
struct WynikGeneracji {
    QString katalogGalerii;
    QList<PominieteZdjecie> pominiete; // in list order
    QStringList usuniete;              // names of the old files a tidy run removed, sorted
    bool przerwany = false;            // stopped by the user before the last photo
    QList<UszkodzoneZdjecie> uszkodzone; // in list order
    QString tlo{};                     // the background's name in the gallery
    UsunieteDaneTla usunieteZTla{};    // what the background's copy left out
};

// One line per left-out photo, per damaged one and per removed file, and one when a position or
// a serial number was left out of the background's copy, as the report shows them.
QStringList LinieWyniku(const WynikGeneracji& wynik);
