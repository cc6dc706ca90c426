/*
 * Wraps file work in Qt and POSIX calls: checks, read-only marks, copying, listing, reading and
 * writing. ZapiszAtomowo fills a temporary neighbour and renames it over the target, while
 * PlikDopisywany, and ZapiszNowyPlik through it, removes the old file and fills a new one in
 * place. Write failures become Blad with the system's error text, whereas removal and copying
 * answer with a bool. Creating, writing and renaming in the write paths first ask
 * WstrzyknietaAwaria, whose non-zero answer is treated as an errno value.
 */
#include "platform/pliki.h"

#include "platform/awarie.h"
#include "platform/blad.h"
#include "platform/tekst.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode bits only: "writable by the current user" is always true for root.
constexpr QFileDevice::Permissions kPrawaZapisu =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

QString OpisBleduSystemu(int kod)
{
    return QString::fromLocal8Bit(std::strerror(kod));
}

[[noreturn]] void BladZapisu(const QString& sciezka, int kod)
{
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, OpisBleduSystemu(kod)));
}

// Writes everything or reports the errno of the first failure.
int ZapiszWszystko(int deskryptor, const QByteArray& dane, const QString& sciezka)
{
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::Zapisz, sciezka))
        return awaria;
    const char* wsk = dane.constData();
    qsizetype zostalo = dane.size();
    while (zostalo > 0) {
        // write may take only part of the buffer, so the pointer and the remaining count advance
        // by what it took. EINTR means a signal arrived before anything was written, and the same
        // piece is tried again.
        const ssize_t zapisano = ::write(deskryptor, wsk, static_cast<size_t>(zostalo));
        if (zapisano < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        wsk += zapisano;
        zostalo -= zapisano;
    }
    return 0;
}

// Mode bits straight from stat: Qt's permissions() also reports what the current user may do,
// which for root is everything.
void KopiujPrawa(const QString& zrodlo, const QString& cel)
{
    struct stat info {};
    // The mask passes on the permission, set-id and sticky bits and drops the file type bits that
    // st_mode also holds. A failure here is not reported.
    if (::stat(QFile::encodeName(zrodlo).constData(), &info) == 0)
        ::chmod(QFile::encodeName(cel).constData(), info.st_mode & 07777);
}

// A rename is recorded in the folder, so syncing the file alone does not make it durable. Errors
// are ignored because the new file is already in place by then.
void SynchronizujKatalog(const QString& katalog)
{
    const int deskryptor = ::open(QFile::encodeName(katalog).constData(), O_RDONLY | O_DIRECTORY);
    if (deskryptor >= 0) {
        ::fsync(deskryptor);
        ::close(deskryptor);
    }
}

} // namespace

void UstawTylkoArchiwum(const QString& sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat info {};
    // Only a missing owner write bit leads to a change: 0444 becomes 0644, and the other bits
    // stay. A missing file is passed over.
    if (::stat(nazwa.constData(), &info) == 0 && !(info.st_mode & S_IWUSR))
        ::chmod(nazwa.constData(), (info.st_mode & 07777) | S_IWUSR);
}

void UstawTylkoDoOdczytu(const QString& sciezka)
{
    QFile plik(sciezka);
    // WriteUser is cleared too, because permissions() can report it for the current user besides
    // the owner, group and other bits.
    if (plik.exists())
        plik.setPermissions(plik.permissions() & ~(kPrawaZapisu | QFileDevice::WriteUser));
}

bool JestTylkoDoOdczytu(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    // One write bit is enough to make a file not read-only: 0464 gives false because the group may
    // write. A missing file gives false as well.
    return info.exists() && !(info.permissions() & kPrawaZapisu);
}

bool PlikIstnieje(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    return info.exists() && !info.isDir();
}

bool KatalogIstnieje(const QString& sciezka)
{
    return QFileInfo(sciezka).isDir();
}

bool UsunZAtrybutami(const QString& sciezka)
{
    // Removing a name needs write access to its folder, not to the file: the read-only
    // attribute has nothing to clear first here.
    return ::unlink(QFile::encodeName(sciezka).constData()) == 0;
}

bool KopiujZAtrybutami(const QString& zrodlo, const QString& cel)
{
    // The answer tells whether the target exists in the end, not whether a copy was made: with the
    // source missing, an existing target still gives true.
    if (!PlikIstnieje(zrodlo) || cel.isEmpty())
        return PlikIstnieje(cel);
    if (PlikIstnieje(cel)) {
        // A read-only target is kept unchanged and counts as success.
        if (JestTylkoDoOdczytu(cel))
            return true;
        // QFile::copy refuses to overwrite, so the old target has to go first.
        QFile::remove(cel);
    }
    if (QFile::copy(zrodlo, cel))
        KopiujPrawa(zrodlo, cel);
    return PlikIstnieje(cel);
}

QString ZnajdzNazweWKatalogu(const QString& katalog, const QString& nazwa)
{
    if (nazwa.isEmpty())
        return {};
    // The exact spelling wins over a case-insensitive match. The two strings are joined directly,
    // so katalog must end with a slash.
    if (PlikIstnieje(katalog + nazwa))
        return nazwa;
    const QDir dir(katalog);
    // Sorting by name makes the choice repeatable when several entries differ only in case.
    const QStringList wpisy = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& wpis : wpisy) {
        if (wpis.compare(nazwa, Qt::CaseInsensitive) == 0)
            return wpis;
    }
    return {};
}

QStringList PlikiZRozszerzeniem(const QString& katalog, const QString& rozszerzenie)
{
    if (katalog.isEmpty())
        return {};
    const QDir dir(katalog);
    // The extension is expected without its dot: "jpg" then matches "a.JPG" but not "ajpg".
    const QString koncowka = u'.' + rozszerzenie;
    QStringList wynik;
    const QFileInfoList wpisy = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& info : wpisy) {
        if (info.fileName().endsWith(koncowka, Qt::CaseInsensitive))
            wynik.append(info.fileName());
    }
    QCollator porzadek{QLocale(QLocale::Polish)};
    // Numbers compare by value, so "zdj2" comes before "zdj10".
    porzadek.setNumericMode(true);
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(wynik.begin(), wynik.end(), [&porzadek](const QString& a, const QString& b) {
        const int wynikPorownania = porzadek.compare(a, b);
        // Names the collator treats as equal, such as those differing only in case, fall back to a
        // plain comparison. Otherwise their order would depend on how the folder was listed.
        return wynikPorownania != 0 ? wynikPorownania < 0 : a < b;
    });
    return wynik;
}

QByteArray CzytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw Blad(QStringLiteral("Cannot open file %1").arg(sciezka));
    QByteArray dane = plik.readAll();
    // readAll returns what it got even when reading fails midway, so without this check a
    // truncated file would pass for a whole one.
    if (plik.error() != QFileDevice::NoError)
        throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(sciezka, plik.errorString()));
    return dane;
}

void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane, bool tylkoDoOdczytu)
{
    const QFileInfo info(sciezka);
    const QString katalog = info.absolutePath();
    // The temporary file sits in the target's folder because rename cannot cross file systems. For
    // "/a/b.txt" the pattern is "/a/.b.txt.XXXXXX", and mkstemp replaces the X characters in the
    // buffer.
    const QByteArray wzor = QFile::encodeName(katalog + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    QByteArray nazwaTymczasowa = wzor;
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::Utworz, sciezka))
        BladZapisu(sciezka, awaria);
    const int deskryptor = ::mkstemp(nazwaTymczasowa.data());
    if (deskryptor < 0)
        BladZapisu(sciezka, errno);

    int blad = ZapiszWszystko(deskryptor, dane, sciezka);
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // pointing to an empty or partial file.
    if (blad == 0 && ::fsync(deskryptor) != 0)
        blad = errno;
    // mkstemp creates the file with mode 0600. Setting the mode before the rename means the target
    // appears with its final permissions at once.
    const mode_t prawa = tylkoDoOdczytu ? 0444 : 0644;
    if (blad == 0 && ::fchmod(deskryptor, prawa) != 0)
        blad = errno;
    // The descriptor is closed even after an earlier error, whose code is then kept in preference
    // to the one from close.
    if (::close(deskryptor) != 0 && blad == 0)
        blad = errno;
    if (blad == 0)
        blad = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, sciezka);
    if (blad == 0 && ::rename(nazwaTymczasowa.constData(), QFile::encodeName(sciezka).constData()) != 0)
        blad = errno;
    // The old target is still intact at this point, since only a successful rename replaces it;
    // just the temporary file needs removing.
    if (blad != 0) {
        ::unlink(nazwaTymczasowa.constData());
        BladZapisu(sciezka, blad);
    }
    SynchronizujKatalog(katalog);
}

void ZastapPlik(const QString& gotowy, const QString& cel)
{
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, cel))
        BladZapisu(cel, awaria);
    // Both names must lie on one file system, or rename fails with EXDEV. On failure the prepared
    // file stays where it is.
    if (::rename(QFile::encodeName(gotowy).constData(), QFile::encodeName(cel).constData()) != 0)
        BladZapisu(cel, errno);
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane)
{
    PlikDopisywany plik(sciezka);
    // A failed creation surfaces here as Blad, even when dane is empty.
    plik.Dopisz(dane);
}

PlikDopisywany::PlikDopisywany(const QString& sciezka, const QString& nazwaWKomunikacie)
    : sciezka_(sciezka), nazwa_(nazwaWKomunikacie.isEmpty() ? sciezka : nazwaWKomunikacie)
{
    // Removing the old name first gives a fresh file: a read-only predecessor does not block the
    // opening, and other hard links to it keep their content.
    const QByteArray nazwa = QFile::encodeName(sciezka);
    ::unlink(nazwa.constData());
    const int awaria = WstrzyknietaAwaria(OperacjaPliku::Utworz, sciezka);
    deskryptor_ = awaria ? -1 : ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    // The constructor does not throw; the error is stored for Dopisz to report. errno is read
    // right after open, before another call can overwrite it.
    bladOtwarcia_ = awaria ? awaria : (deskryptor_ < 0 ? errno : 0);
}

PlikDopisywany::~PlikDopisywany()
{
    if (deskryptor_ >= 0)
        ::close(deskryptor_);
}

void PlikDopisywany::Dopisz(const QByteArray& dane)
{
    if (bladOtwarcia_ != 0)
        BladZapisu(nazwa_, bladOtwarcia_);
    // Bytes written before a failure stay in the file, so a caller that wants no partial result
    // must remove it.
    if (const int blad = ZapiszWszystko(deskryptor_, dane, sciezka_))
        BladZapisu(nazwa_, blad);
}

QString DomyslnyKatalogDocelowy()
{
    return ZUkosnikiem(QDir::homePath()) + QStringLiteral("usun_galerie/");
}
