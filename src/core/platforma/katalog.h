// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/sciezki.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace kadrel {

// A folder opened once. Every file inside it is made, replaced and removed relative to this
// descriptor, and every new file is created O_EXCL|O_NOFOLLOW under a fresh name and renamed over
// its final name: someone who swaps names in the folder while we write (a shared web folder) can
// neither redirect a write nor have a mode set on a file of theirs. A symlink standing where a
// file is written is replaced, never followed.
class Katalog {
public:
    // Opens an existing folder; the path, as the user chose it, may go through symlinks.
    // Throws Blad with the reason.
    static Katalog Otworz(const QString& sciezka);

    Katalog(Katalog&& inny) noexcept;
    Katalog& operator=(Katalog&& inny) noexcept;
    ~Katalog();
    Katalog(const Katalog&) = delete;
    Katalog& operator=(const Katalog&) = delete;

    // The subfolder of that name, made when missing; a symlink standing there is refused, so the
    // folder cannot be swapped for someone else's. Throws Blad ("Nie można utworzyć katalogu …").
    Katalog OtworzPodkatalog(const QString& nazwa) const;
    // The subfolder of that name when there is one, never through a symlink; nothing is made.
    std::optional<Katalog> OtworzIstniejacy(const QString& nazwa) const;

    const QString& Sciezka() const { return sciezka_; } // ends with "/"
    int Deskryptor() const { return deskryptor_; }

    // The entry itself, a symlink not followed; empty when there is none.
    std::optional<struct stat> Stan(const QString& nazwa) const;
    // What the entry stands for, a symlink followed.
    std::optional<struct stat> StanCelu(const QString& nazwa) const;
    // The names of the regular files in the folder (no symlinks, no subfolders), in no order.
    QStringList ZwyklePliki() const;

    // The bytes of a regular file of the folder, not through a symlink; empty when it cannot be
    // read or holds more than najwiecej bytes.
    QByteArray Czytaj(const QString& nazwa, qint64 najwiecej) const;

    // Removes an entry (a symlink itself, not its target); tells whether it went.
    bool Usun(const QString& nazwa) const;
    // Removes an empty subfolder; tells whether it went.
    bool UsunPusty(const QString& nazwa) const;
    // Moves an entry to another folder of the same file system under a new name, replacing
    // whatever stands there; tells whether it moved.
    bool Przenies(const QString& nazwa, const Katalog& cel, const QString& nowaNazwa) const;

    // The entry of that name, not through a symlink, is that very folder: nobody moved it away.
    bool Zawiera(const QString& nazwa, const Katalog& podkatalog) const;
    // Its path still names this folder.
    bool NaMiejscu() const;

    // An exclusive lock on the folder itself, held while this object lives: any path or symlink
    // that names this folder meets the same lock. False when another process holds it; throws
    // Blad when no lock can be taken at all.
    bool Zablokuj() const;

private:
    Katalog(int deskryptor, QString sciezka);

    int deskryptor_ = -1;
    QString sciezka_;
};

// A file being written into a folder: it exists under a temporary name of the program's own
// pattern until Umiesc puts it in place; destroyed before that, it leaves nothing behind.
class NowyPlik {
public:
    // Throws Blad naming nazwaDocelowa, the name the file is meant to take.
    NowyPlik(const Katalog& katalog, const QString& nazwaDocelowa);
    ~NowyPlik();
    NowyPlik(const NowyPlik&) = delete;
    NowyPlik& operator=(const NowyPlik&) = delete;

    // Throws Blad when not every byte reached the file.
    void Dopisz(const QByteArray& dane);
    // Throws Blad when the mode cannot be set: the file is then not put in place.
    void UstawPrawa(mode_t prawa);
    // Puts what was written on the disk, so a crash after Umiesc leaves the whole file. Throws Blad.
    void Synchronizuj();
    // Renames the file over its final name, replacing whatever stands there; the file stays open,
    // so the rest of it can still be appended. Throws Blad.
    void Umiesc();
    // Puts the file under its final name only while that name is free, in one step, so a file
    // that someone put there meanwhile is never replaced. Throws Blad ("… już istnieje") when taken.
    void UmiescBezZastepowania();
    // The final name holds this file: nobody sharing the folder put something else under the
    // temporary name before Umiesc moved it, nor in its place since.
    bool NaMiejscu() const;
    // Open for reading and writing, for a writer that reads back what it wrote (a video's muxer
    // putting its index in front).
    int Deskryptor() const { return deskryptor_; }

private:
    const Katalog& katalog_;
    QString nazwa_;
    QString tymczasowa_;
    int deskryptor_ = -1;
    bool umieszczony_ = false;
};

// Writes the bytes as a new file and puts it in place of nazwa; throws Blad naming it.
void ZapiszWKatalogu(const Katalog& katalog, const QString& nazwa, const QByteArray& dane);

// The temporary names NowyPlik gives: ".kadrel-" and six letters or digits, then ".tmp".
bool NazwaTymczasowaPliku(const QString& nazwa);

// A regular file open for reading, opened without waiting, so a FIFO or a device where a file
// was expected cannot hold the program. Throws Blad when it cannot be opened or is no regular file.
class PlikDoOdczytu {
public:
    explicit PlikDoOdczytu(const QString& sciezka);
    ~PlikDoOdczytu();
    PlikDoOdczytu(const PlikDoOdczytu&) = delete;
    PlikDoOdczytu& operator=(const PlikDoOdczytu&) = delete;

    mode_t Prawa() const { return stan_.st_mode & 07777; }
    // The entry of that name in the folder, a symlink followed, is this very file.
    bool JestWpisem(const Katalog& katalog, const QString& nazwa) const;
    // The entry of that name, not through a symlink, is a regular file of this one's mode and bytes.
    bool TakiSamJak(const Katalog& katalog, const QString& nazwa) const;
    // Appends the whole file to the new one; throws Blad when it cannot be read.
    void PrzepiszDo(NowyPlik& plik) const;

private:
    QString sciezka_;
    int deskryptor_ = -1;
    struct stat stan_ {};
};

// Copies a regular file into the folder under nazwa, with the source's permissions, through a new
// file, so a failure leaves what stood there. An entry that already is the source (the same
// file, a symlink followed) stays as it is. Throws Blad when the source cannot be read or the
// copy written.
void KopiujDoKatalogu(const QString& zrodlo, const Katalog& katalog, const QString& nazwa);

// Makes room for the gallery's folder and this many albums' folders open at once, raising the
// process's soft limit on open files up to its hard limit when needed; throws Blad when even that
// is too low.
void ZapewnijOtwarteKatalogi(int albumow);

// Creates the last level of a folder path when it is missing; throws Blad when that fails.
void UtworzKatalog(const QString& sciezka);

// The longest file name the file system of that folder takes, in bytes; for a folder not made
// yet, that of the nearest one above it that exists.
long NajdluzszaNazwaPliku(const QString& katalog);

} // namespace kadrel
