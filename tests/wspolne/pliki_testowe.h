// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kadrel {

QByteArray CzytajBajty(const QString& sciezka);
void ZapiszBajty(const QString& sciezka, const QByteArray& dane);

// The lines as Windows-1250 bytes, each ended by CR LF: what a page or a file must hold exactly.
QByteArray BajtyLinii(const QStringList& linie);

// The names in a folder, hidden ones included, sorted.
QStringList NazwyWKatalogu(const QString& katalog);

// Every file of a folder by name with its bytes (not its subfolders), for comparing two galleries whole.
QMap<QString, QByteArray> ZawartoscKatalogu(const QString& katalog);

// Limits the size of files this process may write, so a write fails as on a full disk,
// whoever runs the tests (root ignores permissions, not this limit). Restores it when destroyed.
class LimitRozmiaruPliku {
public:
    explicit LimitRozmiaruPliku(long bajty);
    ~LimitRozmiaruPliku();
    LimitRozmiaruPliku(const LimitRozmiaruPliku&) = delete;
    LimitRozmiaruPliku& operator=(const LimitRozmiaruPliku&) = delete;

private:
    unsigned long long poprzedni_;
};

// The file's mode becomes 0 and its folder open to all while this lives, and this thread is a
// user who may not read the file: as root, with the file system identity of another user,
// which takes root's right to read anything away from the thread.
class BezPrawaOdczytu {
public:
    explicit BezPrawaOdczytu(const QString& plik);
    ~BezPrawaOdczytu();
    BezPrawaOdczytu(const BezPrawaOdczytu&) = delete;
    BezPrawaOdczytu& operator=(const BezPrawaOdczytu&) = delete;

private:
    bool zmienionyUzytkownik_ = false;
};

// A file under a name of raw bytes, which need not be UTF-8 (as a Windows zip leaves them).
// Qt cannot reach such a name, so QTemporaryDir could not remove it: the file goes with this.
class PlikPodSurowaNazwa {
public:
    PlikPodSurowaNazwa(const QString& katalog, const QByteArray& nazwa, const QByteArray& dane = "x");
    ~PlikPodSurowaNazwa();
    PlikPodSurowaNazwa(const PlikPodSurowaNazwa&) = delete;
    PlikPodSurowaNazwa& operator=(const PlikPodSurowaNazwa&) = delete;

private:
    QByteArray sciezka_;
};

// A named pipe: opening it for reading waits for a writer, for ever if none comes.
void UtworzFifo(const QString& sciezka);

} // namespace kadrel
