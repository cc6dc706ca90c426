// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>

namespace kadrel {

// A tree of photo folders as the source folder holds it: the folders that hold photos, themselves
// or anywhere below, each with its own photos counted as its list will take them.

// Folders further down than this below the source folder are not searched.
inline constexpr int kNajwiekszaGlebokoscDrzewa = 32;
// A walk that meets more folders or photos than these stops: a tree that large is no photo
// folder of the user's but a link out of it (to the whole disk, say), and searching it would
// take minutes and publish what is not the user's.
inline constexpr int kNajwiecejKatalogowDrzewa = 10'000;
inline constexpr int kNajwiecejZdjecDrzewa = 200'000;

struct KatalogDrzewa {
    QString sciezka;          // ends with "/"
    QString nazwa;            // its name in the folder above it; empty for the top
    int rodzic = -1;          // the folder above it, -1 for the top
    QList<int> podkatalogi;   // the folders below it that hold photos, in natural order of their names
    int zdjec = 0;            // its own photos
    int zdjecWDrzewie = 0;    // its own and those of every folder below it
    QString pierwszeZdjecie;  // the name of its first photo in list order; empty when it has none
    quint64 urzadzenie = 0;   // the folder itself, whatever path reached it
    quint64 wezel = 0;
};

struct DrzewoKatalogow {
    QList<KatalogDrzewa> katalogi; // the top first, every folder before the folders below it
    // What the walk left out and why, one message each, for the user to be told.
    QStringList Ostrzezenia;
    // Why the walk ended before it reached the whole tree (a bound, a stop); empty when it did.
    // A tree walked in part is no gallery: a run refuses it with this message.
    QString Niedokonczone;

    int LiczbaZdjec() const { return katalogi.isEmpty() ? 0 : katalogi.front().zdjecWDrzewie; }
    // The folders below the top that hold photos.
    int LiczbaAlbumow() const { return katalogi.isEmpty() ? 0 : static_cast<int>(katalogi.size()) - 1; }
    // Every folder after the folders below it, the top last: the order in which the albums are
    // written, so an album's index is written once the albums it shows are.
    QList<int> OdDolu() const;
};

// A walk on a thread of its own: what stops it, and what hears, on that thread, how many
// folders it has entered so far, after each.
struct PrzebiegPrzejscia {
    std::stop_token przerwanie;
    std::function<void(int katalogow)> postep;
};

// Walks the tree under the folder, its symlinks to folders followed, counting the photos of these
// extensions (RozszerzeniaZdjec) as a list counts them. A folder reached a second time
// (a symlink loop, two links to one folder) is entered only the first time; folders whose names
// begin with "." (a card's .Trash-1000, a viewer's .thumbnails) are not albums and are not
// entered. Left out with a message in Ostrzezenia: folders further down than
// kNajwiekszaGlebokoscDrzewa, folders whose names are not UTF-8, folders that cannot be read,
// folders of the file systems that show the system's state rather than hold files (proc, sysfs,
// cgroup and the like, told by the file system itself, whatever path leads there), and a folder
// that holds the source folder (a link to / or to a folder above), which would lead out of the
// tree. Folders with no photo anywhere below them are left out without one. The folders of
// pominiete (those that exist) are never entered below the top: the gallery that is written
// inside the tree must not become one of its albums. Past kNajwiecejKatalogowDrzewa folders or
// kNajwiecejZdjecDrzewa photos, or when stopped, the walk ends with Niedokonczone. An empty folder
// path gives an empty tree.
DrzewoKatalogow PrzejdzDrzewo(const QString& katalogZrodlowy, const QStringList& rozszerzenia,
                              const QStringList& pominiete = {}, const PrzebiegPrzejscia& przebieg = {});

} // namespace kadrel
