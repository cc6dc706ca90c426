// SPDX-License-Identifier: MIT
#include "core/platforma/pliki.h"

#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/opis_bledu.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kadrel {

namespace {


// The error code is an argument so that errno is read at the call, before the string work here can
// change it.
[[noreturn]] void BladZapisu(const QString& sciezka, int kod)
{
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, OpisBleduPolski(kod)));
}

// unique_ptr runs this only for a non-null pointer, so a failed opendir never reaches closedir.
struct ZamknijKatalog {
    void operator()(DIR* katalog) const { ::closedir(katalog); }
};

// Owns an open descriptor and closes it on every way out of the scope, exceptions included. It
// must not be copied, as each copy would close the same number again.
struct ZamknijDeskryptor {
    int deskryptor;
    ~ZamknijDeskryptor() { ::close(deskryptor); }
};

// Follows symlinks. A dangling link, an empty path and a folder that may not be searched all give
// nothing, so callers cannot tell these from a missing file.
std::optional<struct stat> Stan(const QString& sciezka)
{
    struct stat info {};
    if (sciezka.isEmpty() || ::stat(BajtySciezki(sciezka).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

bool MaRozszerzenie(const QString& nazwa, const QStringList& rozszerzenia)
{
    // Extensions are passed without the dot: "jpg" matches "a.JPG" but not "ajpg".
    return std::any_of(rozszerzenia.begin(), rozszerzenia.end(),
                       [&nazwa](const QString& r) { return nazwa.endsWith(u'.' + r, Qt::CaseInsensitive); });
}

// The kind of a folder's entry, a symlink followed. The folder's own listing tells it for most
// entries, so a folder of thousands of photos is read without a stat of each.
bool JestRodzaju(DIR* katalog, const dirent* wpis, unsigned char rodzaj, mode_t typ)
{
    if (wpis->d_type == rodzaj)
        return true;
    // Any other type reported by the listing is final; only a link or an unknown type needs the
    // stat below.
    if (wpis->d_type != DT_LNK && wpis->d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    // Flags of 0 follow the link, and the name is resolved against the open folder, so no full
    // path is needed. A dangling link fails here and counts as not matching.
    return ::fstatat(::dirfd(katalog), wpis->d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == typ;
}

} // namespace

void UstawTylkoArchiwum(const QString& sciezka)
{
    const QByteArray nazwa = BajtySciezki(sciezka);
    struct stat info {};
    // The mask 07777 strips the file type from st_mode, leaving the permission bits for chmod:
    // 0100444 becomes 0644. A failure is not reported.
    if (::stat(nazwa.constData(), &info) == 0 && !(info.st_mode & S_IWUSR))
        ::chmod(nazwa.constData(), (info.st_mode & 07777) | S_IWUSR);
}

void UstawTylkoDoOdczytu(const QString& sciezka)
{
    const QByteArray nazwa = BajtySciezki(sciezka);
    struct stat info {};
    // Write permission goes for owner, group and others alike, so 0644 becomes 0444.
    if (::stat(nazwa.constData(), &info) == 0)
        ::chmod(nazwa.constData(), info.st_mode & 07777 & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH});
}

bool JestTylkoDoOdczytu(const QString& sciezka)
{
    const auto info = Stan(sciezka);
    // Judged by the mode bits alone: a single write bit, even one for the group only, makes the
    // file not read-only, whoever runs the program.
    return info && !(info->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
}

bool PlikIstnieje(const QString& sciezka)
{
    const auto info = Stan(sciezka);
    // Anything that is not a folder counts, a FIFO or a device too; JestZwyklymPlikiem is the
    // stricter test.
    return info && !S_ISDIR(info->st_mode);
}

bool WpisIstnieje(const QString& sciezka)
{
    return Stan(sciezka).has_value();
}

qint64 RozmiarPliku(const QString& sciezka)
{
    const auto info = Stan(sciezka);
    // -1 keeps a missing or non-regular file apart from an empty one, whose size is 0.
    return info && S_ISREG(info->st_mode) ? static_cast<qint64>(info->st_size) : -1;
}

bool KatalogIstnieje(const QString& sciezka)
{
    const auto info = Stan(sciezka);
    return info && S_ISDIR(info->st_mode);
}

bool JestZwyklymPlikiem(const QString& sciezka)
{
    struct stat info {};
    return !sciezka.isEmpty() && ::stat(BajtySciezki(sciezka).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString PowodNieczytelnosci(const QString& sciezka)
{
    // An empty answer therefore also covers a missing path or something other than a regular file,
    // not just a file that opens.
    if (!JestZwyklymPlikiem(sciezka))
        return {};
    // Really opening the file lets the system decide, which covers access rules that the mode bits
    // do not show.
    const int deskryptor = ::open(BajtySciezki(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (deskryptor < 0)
        return OpisBleduPolski(errno);
    ::close(deskryptor);
    return {};
}

bool TenSamWpis(const QString& a, const QString& b)
{
    // Inode numbers are unique only within one file system, so the device must match too. Hard
    // links and symlinks to one file count as the same entry.
    struct stat infoA {}, infoB {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(BajtySciezki(a).constData(), &infoA) == 0
           && ::stat(BajtySciezki(b).constData(), &infoB) == 0 && infoA.st_dev == infoB.st_dev
           && infoA.st_ino == infoB.st_ino;
}

bool UsunPlik(const QString& sciezka)
{
    // Removing a name needs write access to its folder, not to the file: the read-only
    // attribute has nothing to clear first here.
    return ::unlink(BajtySciezki(sciezka).constData()) == 0;
}

bool KopiujZAtrybutami(const QString& zrodlo, const QString& cel)
{
    if (!JestZwyklymPlikiem(zrodlo) || cel.isEmpty() || TenSamWpis(zrodlo, cel))
        return PlikIstnieje(cel);
    // A read-only target is kept as it is and reported as present.
    if (PlikIstnieje(cel) && JestTylkoDoOdczytu(cel))
        return true;
    try {
        const QString katalog = KatalogZeSciezki(cel);
        KopiujDoKatalogu(zrodlo, Katalog::Otworz(katalog.isEmpty() ? QStringLiteral(".") : katalog), NazwaZeSciezki(cel));
    } catch (const Blad&) {
        // A copy that fails leaves the target as it was; the caller looks at what exists.
    }
    // True says that the target exists, not that this call copied it: an earlier file left after a
    // failed copy also gives true.
    return PlikIstnieje(cel);
}

QList<PlikWKatalogu> PlikiWKatalogu(const QString& katalog)
{
    QList<PlikWKatalogu> pliki;
    const std::unique_ptr<DIR, ZamknijKatalog> wpisy(katalog.isEmpty() ? nullptr
                                                                       : ::opendir(BajtySciezki(katalog).constData()));
    if (!wpisy)
        return pliki;
    while (const dirent* wpis = ::readdir(wpisy.get())) {
        struct stat info {};
        // The stat follows links, so a linked photo is listed with the size of its target. The
        // regular-file test also drops "." and "..".
        if (::fstatat(::dirfd(wpisy.get()), wpis->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            pliki.append({SciezkaZBajtow(wpis->d_name), static_cast<qint64>(info.st_size)});
    }
    return pliki;
}

QStringList Podkatalogi(const QString& katalog)
{
    QStringList nazwy;
    const std::unique_ptr<DIR, ZamknijKatalog> wpisy(katalog.isEmpty() ? nullptr
                                                                       : ::opendir(BajtySciezki(katalog).constData()));
    if (!wpisy)
        return nazwy;
    while (const dirent* wpis = ::readdir(wpisy.get())) {
        const QByteArray nazwa(wpis->d_name);
        // Both dot entries are folders and would pass the type test, leading a recursive caller
        // back into the same folder or its parent.
        if (nazwa != "." && nazwa != ".." && JestRodzaju(wpisy.get(), wpis, DT_DIR, S_IFDIR))
            nazwy.append(SciezkaZBajtow(nazwa));
    }
    return nazwy;
}

QString ZnajdzNazweWKatalogu(const QString& katalog, const QString& nazwa)
{
    if (nazwa.isEmpty())
        return {};
    // The two are joined as they stand, so katalog must already end with a slash. An exact match
    // wins over names differing only in case.
    if (JestZwyklymPlikiem(katalog + nazwa))
        return nazwa;
    QStringList pasujace;
    for (const PlikWKatalogu& plik : PlikiWKatalogu(katalog)) {
        if (plik.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            pasujace.append(plik.nazwa);
    }
    // The folder lists names in no set order; sorting makes the pick repeatable, "FOTO.jpg" before
    // "Foto.jpg".
    std::sort(pasujace.begin(), pasujace.end());
    return pasujace.value(0);
}

QStringList PlikiZRozszerzeniem(const QString& katalog, const QStringList& rozszerzenia)
{
    QStringList wynik;
    const std::unique_ptr<DIR, ZamknijKatalog> wpisy(katalog.isEmpty() ? nullptr
                                                                       : ::opendir(BajtySciezki(katalog).constData()));
    if (!wpisy)
        return wynik;
    while (const dirent* wpis = ::readdir(wpisy.get())) {
        const QString nazwa = SciezkaZBajtow(wpis->d_name);
        // The name tests come first because the type test may cost a stat. Names that are not text
        // are left out here and reported by NazwyNieUtf8.
        if (SciezkaJestTekstem(nazwa) && MaRozszerzenie(nazwa, rozszerzenia) && JestRodzaju(wpisy.get(), wpis, DT_REG, S_IFREG))
            wynik.append(nazwa);
    }
    SortujNaturalnie(wynik);
    return wynik;
}

void SortujNaturalnie(QStringList& nazwy)
{
    QCollator porzadek{QLocale(QLocale::Polish)};
    // Digits compare as numbers, so "foto2" comes before "foto10".
    porzadek.setNumericMode(true);
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nazwy.begin(), nazwy.end(), [&porzadek](const QString& a, const QString& b) {
        const int wynikPorownania = porzadek.compare(a, b);
        // Names the collator holds equal, such as "A.jpg" and "a.jpg", are ordered by their code
        // units; std::sort alone promises no order for equals.
        return wynikPorownania != 0 ? wynikPorownania < 0 : a < b;
    });
}

QStringList NazwyNieUtf8(const QString& katalog, const QStringList& rozszerzenia)
{
    QList<QByteArray> nazwy;
    const std::unique_ptr<DIR, ZamknijKatalog> wpisy(katalog.isEmpty() ? nullptr
                                                                       : ::opendir(BajtySciezki(katalog).constData()));
    if (!wpisy)
        return {};
    while (const dirent* wpis = ::readdir(wpisy.get())) {
        const QString nazwa = SciezkaZBajtow(wpis->d_name);
        if (!SciezkaJestTekstem(nazwa) && MaRozszerzenie(nazwa, rozszerzenia) && JestRodzaju(wpisy.get(), wpis, DT_REG, S_IFREG))
            nazwy.append(wpis->d_name);
    }
    // Sorted as raw bytes, before conversion to the form shown to the user.
    std::sort(nazwy.begin(), nazwy.end());
    QStringList wynik;
    for (const QByteArray& nazwa : nazwy)
        wynik.append(SciezkaDoPokazania(SciezkaZBajtow(nazwa)));
    return wynik;
}

QByteArray CzytajPlik(const QString& sciezka, qint64 najwiecej)
{
    // Opened without waiting, so a FIFO put where a file was expected cannot hold the program.
    const int deskryptor = ::open(BajtySciezki(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (deskryptor < 0)
        throw Blad(KomunikatOtwarcia(sciezka, errno));
    const ZamknijDeskryptor zamknij{deskryptor};
    struct stat info {};
    // Checking the descriptor rather than the path ensures that the file tested is the one read,
    // even if the name is replaced meanwhile. A folder also opens for reading and is refused here.
    if (::fstat(deskryptor, &info) != 0 || !S_ISREG(info.st_mode))
        throw Blad(QStringLiteral("%1 nie jest zwykłym plikiem.").arg(sciezka));
    // A negative limit means no limit.
    if (najwiecej >= 0 && info.st_size > najwiecej)
        throw Blad(QStringLiteral("Plik %1 jest za duży (%2, najwyżej %3).")
                       .arg(sciezka, LiczbaBajtow(info.st_size), QString::number(najwiecej)));
    QByteArray dane;
    char bufor[65536];
    for (;;) {
        const ssize_t przeczytano = ::read(deskryptor, bufor, sizeof bufor);
        // A signal interrupted the read before any data came, so it is simply repeated.
        if (przeczytano < 0 && errno == EINTR)
            continue;
        if (przeczytano < 0)
            throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(sciezka, OpisBleduPolski(errno)));
        if (przeczytano == 0)
            return dane;
        // Counted again because the file may grow after fstat. With a limit of 100000, reads of
        // 65536 and then 40000 bytes make 105536 and throw before the second is appended.
        if (najwiecej >= 0 && dane.size() + przeczytano > najwiecej)
            throw Blad(QStringLiteral("Plik %1 jest za duży (najwyżej %2).").arg(sciezka, LiczbaBajtow(najwiecej)));
        dane.append(bufor, przeczytano);
    }
}

void ZastapPlik(const QString& gotowy, const QString& cel)
{
    // A non-zero injected code takes the same error path as a real rename failure, and the target
    // is left untouched.
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, cel))
        BladZapisu(cel, awaria);
    // rename swaps the target in one step, so readers see the old file or the new one. Both paths
    // must lie on one file system, otherwise it fails with EXDEV.
    if (::rename(BajtySciezki(gotowy).constData(), BajtySciezki(cel).constData()) != 0)
        BladZapisu(cel, errno);
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane)
{
    const QString katalog = KatalogZeSciezki(sciezka);
    // A bare file name has no folder part, so the current folder is opened for it.
    ZapiszWKatalogu(Katalog::Otworz(katalog.isEmpty() ? QStringLiteral(".") : katalog), NazwaZeSciezki(sciezka), dane);
}

QString DomyslnyKatalogDocelowy()
{
    return ZUkosnikiem(KatalogDomowy()) + DomyslnyKatalogDocelowyWDomu;
}

} // namespace kadrel
