// SPDX-License-Identifier: MIT
#include "core/platform/pliki.h"

#include "core/platform/awarie.h"
#include "core/platform/blad.h"
#include "core/platform/katalog.h"
#include "core/platform/opis_bledu.h"
#include "core/platform/tekst.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode bits only: "writable by the current user" is always true for root.
constexpr QFileDevice::Permissions kPrawaZapisu =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Callers pass errno as an argument straight after the failed call, before other work can change
// it. Being noreturn, it also lets them go on below a failed check without a return of their own.
[[noreturn]] void BladZapisu(const QString& sciezka, int kod)
{
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, OpisBleduPolski(kod)));
}

// Writes everything or reports the errno of the first failure.
int ZapiszWszystko(int deskryptor, const QByteArray& dane, const QString& sciezka)
{
    // Asked once per call and before any byte goes out, so an injected failure leaves the
    // descriptor's file as it was.
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::Zapisz, sciezka))
        return awaria;
    const char* wsk = dane.constData();
    qsizetype zostalo = dane.size();
    // write may take less than it was given: with 10 bytes left and 6 taken, the next round starts
    // 6 bytes further with 4 to go. Empty data skips the loop and counts as success.
    while (zostalo > 0) {
        const ssize_t zapisano = ::write(deskryptor, wsk, static_cast<size_t>(zostalo));
        if (zapisano < 0) {
            // A signal came before anything was written, so the same piece is offered again.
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
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type, which
    // st_mode also carries. If either call fails, the copy stays with the mode it already had.
    if (::stat(QFile::encodeName(zrodlo).constData(), &info) == 0)
        ::chmod(QFile::encodeName(cel).constData(), info.st_mode & 07777);
}

// A rename changes the folder, not the file, so syncing the file alone does not make its new name
// survive a crash. This is best effort: the file is already in place when it runs, and a failure
// here is not reported.
void SynchronizujKatalog(const QString& katalog)
{
    const int deskryptor = ::open(QFile::encodeName(katalog).constData(), O_RDONLY | O_DIRECTORY);
    if (deskryptor >= 0) {
        ::fsync(deskryptor);
        ::close(deskryptor);
    }
}

// The length of the well-formed UTF-8 sequence at i, or 0 when the byte there starts none.
int DlugoscUtf8(const QByteArray& b, qsizetype i)
{
    // A position past the end reads as 0, which lies outside the range of continuation bytes, so a
    // sequence cut short by the end of the name is refused without reading beyond the array.
    const auto bajt = [&b](qsizetype k) { return k < b.size() ? static_cast<unsigned char>(b[k]) : 0u; };
    const unsigned pierwszy = bajt(i);
    if (pierwszy < 0x80)
        return 1;
    int dlugosc = 0;
    // The range allowed for the second byte. Some first bytes narrow it below; the later bytes
    // have the full 0x80 to 0xBF.
    unsigned od = 0x80, doB = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start an overlong form of a one-byte
    // character.
    if (pierwszy >= 0xC2 && pierwszy <= 0xDF)
        dlugosc = 2;
    else if (pierwszy >= 0xE0 && pierwszy <= 0xEF) {
        dlugosc = 3;
        // After 0xE0 a second byte below 0xA0 would spell a character that fits in two bytes.
        od = pierwszy == 0xE0 ? 0xA0 : 0x80;
        // After 0xED a second byte above 0x9F would spell a UTF-16 surrogate, which UTF-8 does not
        // allow.
        doB = pierwszy == 0xED ? 0x9F : 0xBF;
    } else if (pierwszy >= 0xF0 && pierwszy <= 0xF4) {
        dlugosc = 4;
        // The same two limits for four bytes: 0xF0 followed by less than 0x90 is overlong, and
        // 0xF4 followed by more than 0x8F lies beyond U+10FFFF.
        od = pierwszy == 0xF0 ? 0x90 : 0x80;
        doB = pierwszy == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (bajt(i + 1) < od || bajt(i + 1) > doB)
        return 0;
    // Starts at the third byte, so a two-byte sequence such as C4 85 skips the loop and gives 2.
    for (int k = 2; k < dlugosc; ++k) {
        if (bajt(i + k) < 0x80 || bajt(i + k) > 0xBF)
            return 0;
    }
    return dlugosc;
}

// Keeps well-formed characters and spells out each other byte, so the user can tell such names
// apart. The bytes 7A F3 2E give "z\xF3.": F3 would start a four-byte sequence, but 2E cannot
// continue it.
QString NazwaDoPokazania(const QByteArray& nazwa)
{
    QString wynik;
    for (qsizetype i = 0; i < nazwa.size();) {
        const int dlugosc = DlugoscUtf8(nazwa, i);
        if (dlugosc == 0) {
            // toUpper applies to the two digits alone, as the call binds tighter than the plus;
            // the "x" stays small.
            wynik += QStringLiteral("\\x")
                     + QStringLiteral("%1").arg(static_cast<unsigned char>(nazwa[i]), 2, 16, QLatin1Char('0')).toUpper();
            // Only the one bad byte is passed over, so a good character right after it is still
            // decoded.
            ++i;
        } else {
            wynik += QString::fromUtf8(nazwa.mid(i, dlugosc));
            i += dlugosc;
        }
    }
    return wynik;
}

// unique_ptr does not call its deleter for a null pointer, so a failed opendir needs no check
// here.
struct ZamknijKatalog {
    void operator()(DIR* katalog) const { ::closedir(katalog); }
};

// Closes on return and on a throw alike. It does not test the number, so build it only after the
// open is known to have succeeded, and do not copy it, or the descriptor is closed twice.
struct ZamknijDeskryptor {
    int deskryptor;
    ~ZamknijDeskryptor() { ::close(deskryptor); }
};

} // namespace

// Adds the owner's write bit and leaves the rest of the mode alone: 0444 becomes 0644. A missing
// file, or one its owner can already write, is not touched.
void UstawTylkoArchiwum(const QString& sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat info {};
    if (::stat(nazwa.constData(), &info) == 0 && !(info.st_mode & S_IWUSR))
        ::chmod(nazwa.constData(), (info.st_mode & 07777) | S_IWUSR);
}

// Takes writing away from everyone: 0664 becomes 0444. WriteUser is cleared as well, because
// permissions() also reports what the current user may do and that flag would otherwise be handed
// back to setPermissions.
void UstawTylkoDoOdczytu(const QString& sciezka)
{
    QFile plik(sciezka);
    if (plik.exists())
        plik.setPermissions(plik.permissions() & ~(kPrawaZapisu | QFileDevice::WriteUser));
}

// One write bit anywhere is enough to say no, so 0464 is not read-only. A missing file is not
// read-only either.
bool JestTylkoDoOdczytu(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    return info.exists() && !(info.permissions() & kPrawaZapisu);
}

// Links are followed, so a dangling one counts as missing. A FIFO or a device counts as present;
// JestZwyklymPlikiem is the stricter test.
bool PlikIstnieje(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    return info.exists() && !info.isDir();
}

bool KatalogIstnieje(const QString& sciezka)
{
    return QFileInfo(sciezka).isDir();
}

bool JestZwyklymPlikiem(const QString& sciezka)
{
    struct stat info {};
    return !sciezka.isEmpty() && ::stat(QFile::encodeName(sciezka).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Compares device and inode, not text, so two spellings of a path, a symbolic link and its target,
// or two hard links count as the same. If either path cannot be examined the answer is false.
bool TenSamWpis(const QString& a, const QString& b)
{
    struct stat infoA {}, infoB {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &infoA) == 0
           && ::stat(QFile::encodeName(b).constData(), &infoB) == 0 && infoA.st_dev == infoB.st_dev
           && infoA.st_ino == infoB.st_ino;
}

bool UsunPlik(const QString& sciezka)
{
    // Removing a name needs write access to its folder, not to the file: the read-only
    // attribute has nothing to clear first here.
    return ::unlink(QFile::encodeName(sciezka).constData()) == 0;
}

// The result says whether something stands at cel in the end, not whether a copy was made.
bool KopiujZAtrybutami(const QString& zrodlo, const QString& cel)
{
    // The same-entry test has to come before the removal below: if cel led to the source, clearing
    // it could delete the only copy of the data.
    if (!JestZwyklymPlikiem(zrodlo) || cel.isEmpty() || TenSamWpis(zrodlo, cel))
        return PlikIstnieje(cel);
    if (PlikIstnieje(cel)) {
        // A read-only target is kept with its old content, and that counts as success.
        if (JestTylkoDoOdczytu(cel))
            return true;
        // QFile::copy refuses to overwrite, so the old name has to go first.
        UsunPlik(cel);
    }
    if (QFile::copy(zrodlo, cel))
        KopiujPrawa(zrodlo, cel);
    return PlikIstnieje(cel);
}

// Returns the name as it is spelled on disk: asked for "FOTO.jpg" where only "foto.JPG" stands, it
// gives "foto.JPG". No match gives an empty string.
QString ZnajdzNazweWKatalogu(const QString& katalog, const QString& nazwa)
{
    if (nazwa.isEmpty())
        return {};
    // The exact spelling wins over one that differs in case. Folder and name are joined as they
    // are, so katalog must bring its own closing slash.
    if (JestZwyklymPlikiem(katalog + nazwa))
        return nazwa;
    const QDir dir(katalog);
    // Sorted, so that the choice does not depend on the order of the disk when several names
    // differ only in case.
    const QFileInfoList wpisy = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& wpis : wpisy) {
        if (wpis.isFile() && wpis.fileName().compare(nazwa, Qt::CaseInsensitive) == 0)
            return wpis.fileName();
    }
    return {};
}

QStringList PlikiZRozszerzeniem(const QString& katalog, const QString& rozszerzenie)
{
    // QDir takes an empty path for the current folder, which would then be listed by mistake.
    if (katalog.isEmpty())
        return {};
    const QDir dir(katalog);
    // rozszerzenie comes without its dot. With the dot added, "jpg" matches "a.JPG" but not
    // "ajpg".
    const QString koncowka = u'.' + rozszerzenie;
    QStringList wynik;
    const QFileInfoList wpisy = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& info : wpisy) {
        if (info.isFile() && info.fileName().endsWith(koncowka, Qt::CaseInsensitive))
            wynik.append(info.fileName());
    }
    SortujNaturalnie(wynik);
    return wynik;
}

void SortujNaturalnie(QStringList& nazwy)
{
    QCollator porzadek{QLocale(QLocale::Polish)};
    // Runs of digits compare as numbers, which puts "foto2" before "foto10".
    porzadek.setNumericMode(true);
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nazwy.begin(), nazwy.end(), [&porzadek](const QString& a, const QString& b) {
        const int wynikPorownania = porzadek.compare(a, b);
        // Names the collator holds equal, such as "A.jpg" and "a.jpg", are settled by their
        // character codes, so the result does not depend on the order they came in.
        return wynikPorownania != 0 ? wynikPorownania < 0 : a < b;
    });
}

// Lists names that Qt cannot turn into text and back, which its own listing could not hand over
// usably. That is why the folder is read with readdir and the names stay bytes until they are
// shown.
QStringList NazwyNieUtf8(const QString& katalog, const QString& rozszerzenie)
{
    const QByteArray folder = QFile::encodeName(ZUkosnikiem(katalog));
    // An empty path and a folder that cannot be opened both end as a null pointer, and so as an
    // empty list.
    const std::unique_ptr<DIR, ZamknijKatalog> wpisy(folder.isEmpty() ? nullptr : ::opendir(folder.constData()));
    if (!wpisy)
        return {};
    const QByteArray koncowka = '.' + rozszerzenie.toLatin1().toLower();
    QList<QByteArray> nazwy;
    while (const dirent* wpis = ::readdir(wpisy.get())) {
        const QByteArray nazwa(wpis->d_name);
        struct stat info {};
        // The round trip through QString is the test: a name that comes back with other bytes
        // could not be opened through Qt. The stat goes last, so it runs only for names that
        // passed the cheaper checks.
        if (nazwa.toLower().endsWith(koncowka) && QFile::encodeName(QFile::decodeName(nazwa)) != nazwa
            && ::stat((folder + nazwa).constData(), &info) == 0 && S_ISREG(info.st_mode))
            nazwy.append(nazwa);
    }
    // readdir promises no order. The bytes are sorted, since these names have no faithful text
    // form to collate.
    std::sort(nazwy.begin(), nazwy.end());
    QStringList wynik;
    for (const QByteArray& nazwa : nazwy)
        wynik.append(NazwaDoPokazania(nazwa));
    return wynik;
}

// A negative najwiecej means no limit. Every failure, a file over the limit included, is thrown as
// Blad, so an empty result means an empty file.
QByteArray CzytajPlik(const QString& sciezka, qint64 najwiecej)
{
    // Opened without waiting, so a FIFO put where a file was expected cannot hold the program.
    const int deskryptor = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (deskryptor < 0)
        throw Blad(QStringLiteral("Cannot open file %1").arg(sciezka));
    const ZamknijDeskryptor zamknij{deskryptor};
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file examined is the very file read
    // below.
    if (::fstat(deskryptor, &info) != 0 || !S_ISREG(info.st_mode))
        throw Blad(QStringLiteral("%1 nie jest zwykłym plikiem.").arg(sciezka));
    if (najwiecej >= 0 && info.st_size > najwiecej)
        throw Blad(QStringLiteral("Plik %1 jest za duży (%2 bajtów, najwyżej %3).")
                       .arg(sciezka, QString::number(info.st_size), QString::number(najwiecej)));
    QByteArray dane;
    char bufor[65536];
    for (;;) {
        const ssize_t przeczytano = ::read(deskryptor, bufor, sizeof bufor);
        if (przeczytano < 0 && errno == EINTR)
            continue;
        if (przeczytano < 0)
            throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(sciezka, OpisBleduPolski(errno)));
        if (przeczytano == 0)
            return dane;
        // The size from fstat can be out of date, as a file may grow while it is read. With a
        // limit of 100 and 90 bytes reported, a read that brings 120 still ends here; exactly 100
        // passes.
        if (najwiecej >= 0 && dane.size() + przeczytano > najwiecej)
            throw Blad(QStringLiteral("Plik %1 jest za duży (najwyżej %2 bajtów).").arg(sciezka, QString::number(najwiecej)));
        dane.append(bufor, przeczytano);
    }
}

// Writes a temporary file beside the target and renames it over the old one, so a reader opening
// the path finds the old content or the new, not a part of it.
void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane, bool tylkoDoOdczytu)
{
    const QFileInfo info(sciezka);
    const QString katalog = info.absolutePath();
    // mkstemp replaces the six X in place. The file sits in the target's own folder because rename
    // cannot cross file systems.
    const QByteArray wzor = QFile::encodeName(katalog + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    QByteArray nazwaTymczasowa = wzor;
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::Utworz, sciezka))
        BladZapisu(sciezka, awaria);
    const int deskryptor = ::mkstemp(nazwaTymczasowa.data());
    if (deskryptor < 0)
        BladZapisu(sciezka, errno);

    // From here blad keeps the first failure and the later steps are skipped, except for close,
    // which has to run in either case.
    int blad = ZapiszWszystko(deskryptor, dane, sciezka);
    // Has to precede the rename: otherwise a crash could leave the final name on data that had not
    // reached the disk.
    if (blad == 0 && ::fsync(deskryptor) != 0)
        blad = errno;
    // mkstemp creates the file for its owner alone, so the mode must be set. fchmod is not cut by
    // the umask.
    const mode_t prawa = tylkoDoOdczytu ? 0444 : 0644;
    if (blad == 0 && ::fchmod(deskryptor, prawa) != 0)
        blad = errno;
    // Some file systems report a failed write only at close, so its result counts too, unless an
    // earlier error is already kept.
    if (::close(deskryptor) != 0 && blad == 0)
        blad = errno;
    if (blad == 0)
        blad = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, sciezka);
    if (blad == 0 && ::rename(nazwaTymczasowa.constData(), QFile::encodeName(sciezka).constData()) != 0)
        blad = errno;
    // The rename did not happen on this path, so the temporary name is still there to be removed
    // and the target is untouched.
    if (blad != 0) {
        ::unlink(nazwaTymczasowa.constData());
        BladZapisu(sciezka, blad);
    }
    SynchronizujKatalog(katalog);
}

// Both paths must lie on one file system, or rename fails. A failure leaves gotowy where it was
// and is reported under the name of cel.
void ZastapPlik(const QString& gotowy, const QString& cel)
{
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, cel))
        BladZapisu(cel, awaria);
    if (::rename(QFile::encodeName(gotowy).constData(), QFile::encodeName(cel).constData()) != 0)
        BladZapisu(cel, errno);
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane)
{
    const QString katalog = KatalogZeSciezki(sciezka);
    // A bare name such as "a.txt" has no folder part and is meant for the current one. A file
    // already bearing the name is replaced, since ZapiszWKatalogu ends with a rename.
    ZapiszWKatalogu(Katalog::Otworz(katalog.isEmpty() ? QStringLiteral(".") : katalog), NazwaZeSciezki(sciezka), dane);
}

QString DomyslnyKatalogDocelowy()
{
    return ZUkosnikiem(QDir::homePath()) + DomyslnyKatalogDocelowyWDomu;
}
