// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/chwila_zrobienia.h"
#include "core/platforma/kodowanie.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace kadrel {

// One photo of the list. NazwaPliku is the shown, lower-cased name that pages, "maly_"/"duzy_"
// images and the descriptions file use; NazwaNaDysku is the real name that file operations use.
struct PozycjaListy {
    QString Lp;
    QString NazwaPliku;
    QString Opis;
    QString NazwaNaDysku;
    // The caption the photo carries in its metadata, for a photo without a description, when the
    // list is asked for it. Shown, and published in its place, but never written to "opisy.txt".
    QString OpisZMetadanych{};
    // A video's length in seconds, when the list is asked for it; nothing for a photo or for a
    // video whose header cannot be read.
    std::optional<double> DlugoscFilmu{};

    bool operator==(const PozycjaListy&) const = default;
};

struct ListaPlikow {
    QList<PozycjaListy> Pozycje;
    // What the load had to leave out and why, one message each, for the user to be told.
    QStringList Ostrzezenia;
    // How "opisy.txt" was read, so that a save writes it back the same way.
    Kodowanie KodowanieOpisow = Kodowanie::Cp1250;
    KonceLinii KonceOpisow = KonceLinii::CrLf;

    int LiczbaZdjec() const { return static_cast<int>(Pozycje.size()); }
};

QString PlikOpisow(const QString& katalogZrodlowy);

// The suffix of the day's backup of "opisy.txt": "_pon" … "_nie".
QString PrzyrostekKopii(const QDate& dzien);

// What a list takes from the folder beyond its ".jpg" photos and "opisy.txt".
struct OpcjeListy {
    bool heif = false; // photos ending ".heic", ".heif", ".jpeg" and ".jpe" too
    bool filmy = false; // videos ending ".mp4", ".m4v" and ".mov" too
    // The caption a photo's file carries, for each photo without a description; none when empty.
    std::function<QString(const QString& sciezka)> podpis;
    // When each file was taken; when given, the list is in that order (KolejnoscWedlugDaty), a
    // time without an offset read as the clock of strefa.
    std::function<std::optional<ChwilaZrobienia>(const QString& sciezka)> dataZrobienia{};
    QTimeZone strefa = QTimeZone::systemTimeZone();
    // A video's length in seconds, for each video listed; none when empty.
    std::function<std::optional<double>(const QString& sciezka)> dlugoscFilmu{};
};

// The extensions of the listed photos, and with filmy of the videos.
QStringList RozszerzeniaZdjec(bool heif, bool filmy);

// ".mp4", ".m4v" and ".mov" in any case: a video, not a photo.
bool NazwaFilmu(const QString& nazwa);

// Lists the folder's ".jpg" photos, makes the day's backup of "opisy.txt" when it exists and
// fills each photo's description from it. An empty folder path gives an empty list. Photos whose
// names cannot be opened, a descriptions file too large to read and a backup that could not be
// made are named in Ostrzezenia.
ListaPlikow WczytajListe(const QString& katalogZrodlowy, const QDate& dzis, const OpcjeListy& opcje = {});

} // namespace kadrel
