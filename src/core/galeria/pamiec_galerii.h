// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/wymiary.h"
#include "core/obrazy/skaluj_obraz.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace kadrel {

// A file as a re-run compares it: its size, its modification time, and the time its inode last
// changed, which no program can set back (touch -r restores only the first two).
struct StanPliku {
    qint64 rozmiar = -1; // -1: no such file
    qint64 czasNs = 0;
    qint64 czasZmianyNs = 0;

    bool operator==(const StanPliku&) const = default;
};
StanPliku OdczytajStan(const QString& sciezka);
// The same of an entry already looked at; no entry, or one that is not a regular file, is none.
StanPliku StanPlikuZ(const std::optional<struct stat>& info);

// Which file a path names: its device and inode.
struct WezelPliku {
    quint64 urzadzenie = 0;
    quint64 numer = 0; // 0: not known

    bool operator==(const WezelPliku&) const = default;
};
WezelPliku OdczytajWezel(const QString& sciezka);
// Both with one look at the file.
std::pair<StanPliku, WezelPliku> OdczytajStanIWezel(const QString& sciezka);

// The pixel sizes of a photo's thumbnail and large image, which the pages give them; for the
// modern pages the largest of each and every width made, smallest first.
struct WymiaryObrazow {
    Wymiary maly;
    Wymiary duzy;
    QList<Wymiary> male{};
    QList<Wymiary> duze{};
};

// How the images of twice the box stood on disk right after they were written.
struct StanDwukrotnych {
    StanPliku maly;
    StanPliku duzy;

    bool operator==(const StanDwukrotnych&) const = default;
};

// One image of the modern pages: a thumbnail or a large image, its size (whose long side names its
// file), and how its file stood on disk right after it was written.
struct ObrazSzczebla {
    bool miniatura = false;
    Wymiary wymiary;
    StanPliku stan;

    bool operator==(const ObrazSzczebla&) const = default;
};

// The modern pages' images of a photo: the ladders they were made by (nowoczesne::ZnakSzczebli)
// and every image, the thumbnails first, each kind from the smallest.
struct ObrazySzczebli {
    QByteArray znak;
    QList<ObrazSzczebla> obrazy;

    bool operator==(const ObrazySzczebli&) const = default;
};

// The sizes the pages give the images of the ladders.
WymiaryObrazow WymiarySzczebli(const ObrazySzczebli& szczeble);

// A video's published file as it stood right after it was written, and what it was made for.
struct WpisFilmu {
    StanPliku stan;
    int najdluzszyBok = 0; // the longest side a transcode was given
    // Follows from the rest, so two entries compare without it: the pages give it.
    double dlugosc = 0; // seconds

    bool operator==(const WpisFilmu& inny) const { return stan == inny.stan && najdluzszyBok == inny.najdluzszyBok; }
};

// What one photo's images were made from, and how they stood on disk right after.
struct WpisPamieci {
    QString nazwa; // the lower-cased name the gallery uses
    QString zrodlo;
    StanPliku stanZrodla;
    Pudelko maly;
    Pudelko duzy;
    StanPliku stanMalego;
    StanPliku stanDuzego;
    Filtr filtr = Filtr::Najblizszy;
    // Only for a run that also makes the images of twice the box.
    std::optional<StanDwukrotnych> dwukrotne;
    // Only for a run of the modern pages, whose images these are instead of the two boxes': the
    // boxes are then 0 × 0 and the two states those of no file.
    std::optional<ObrazySzczebli> szczeble{};
    // Follows from the rest, so two entries compare without it; kept with dwukrotne and szczeble.
    WymiaryObrazow wymiary{};
    // The source file itself, so its images can follow it when its folder moves; not compared,
    // since the images in place stand for the same inputs whatever inode the source has.
    WezelPliku wezelZrodla{};
    // Only for a video: its images are its still frame's, and beside them its published file.
    std::optional<WpisFilmu> film{};

    bool operator==(const WpisPamieci&) const;
};

// A photo's page as a run left it: the digest of what it was written from (SkrotStrony) and how
// its file stood right after.
struct StronaWPamieci {
    QByteArray skrot;
    StanPliku stan;
};

// The record of a gallery's images kept in the user's cache folder, never in the gallery, so
// that a re-run decodes only the photos whose source, box or images changed since.
class PamiecGalerii {
public:
    // katalogGalerii is the gallery folder as the system resolves it, so every path that names
    // the folder finds one record. No cache folder: nothing is remembered, everything is made again.
    PamiecGalerii(const QString& katalogPamieci, const QString& katalogGalerii);

    // The entry of an earlier run that still holds for these inputs and these images on disk.
    const WpisPamieci* Aktualny(const WpisPamieci& biezacy) const;
    void Zapamietaj(const WpisPamieci& wpis);
    // Writes what this run committed; the record of an earlier run is replaced whole, and left
    // as it is when it would not change. Returns why it could not be written, for the user: a
    // record lost makes the next run make every image again.
    [[nodiscard]] QString Zapisz() const;

    // A page need not be written again when the earlier run wrote it from the same inputs and its
    // file still stands as that run left it.
    bool StronaAktualna(const QString& nazwa, const QByteArray& skrot, const StanPliku& naDysku) const;
    void ZapamietajStrone(const QString& nazwa, const QByteArray& skrot, const StanPliku& stan);

    // The entries of the earlier run, by the gallery's name of the photo.
    const QHash<QString, WpisPamieci>& Poprzednie() const { return poprzednie_; }
    // Images moved here from another album count as made by the earlier run; images moved away
    // no longer do.
    void Przyjmij(const WpisPamieci& wpis);
    void Zapomnij(const QString& nazwa);
    // An album no run writes any more keeps the entries of the images still in it.
    void ZachowajPoprzednie();

    // The albums of a gallery of albums, as paths of their folders below the gallery's own
    // ("2024/tatry/"): those the earlier run knew, and those this run leaves.
    const QStringList& Albumy() const { return poprzednieAlbumy_; }
    void ZapamietajAlbumy(const QStringList& albumy);
    // Albums a run is about to make, written into the record at once beside those it knew, so
    // that the next run knows them even when this one is killed before its end.
    // Returns why they could not be written, as Zapisz does.
    [[nodiscard]] QString ZapowiedzAlbumy(const QStringList& albumy);

private:
    QString Zapisz(const QByteArray& dane) const;

    QString plik_;
    QHash<QString, WpisPamieci> poprzednie_;
    QHash<QString, WpisPamieci> biezace_;
    QHash<QString, StronaWPamieci> poprzednieStrony_;
    QHash<QString, StronaWPamieci> biezaceStrony_;
    QStringList poprzednieAlbumy_;
    QStringList albumy_;
    // How the earlier run wrote each entry; while this run remembers the same, nothing is written.
    QHash<QString, QByteArray> poprzednieLinie_;
    int wczytanychStron_ = 0;
    bool zmieniony_ = true;
};

// Where the record of a gallery is kept: one name per gallery folder.
QString PlikGaleriiWPamieci(const QString& katalogPamieci, const QString& katalogGalerii);

} // namespace kadrel
