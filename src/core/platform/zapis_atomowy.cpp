// SPDX-License-Identifier: MIT
#include "core/platform/zapis_atomowy.h"

#include "core/platform/blad.h"
#include "core/platform/katalog.h"
#include "core/platform/opis_bledu.h"
#include "core/platform/pliki.h"
#include "core/platform/sciezki.h"
#include "core/platform/tekst.h"


#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The most common failure, a folder that is gone, is told of the file the user saves.
Katalog KatalogPliku(const QString& sciezka)
{
    // A bare file name has an empty folder part, which open would refuse, so the current folder
    // stands in for it.
    const QString folder = KatalogZeSciezki(sciezka).isEmpty() ? QStringLiteral(".") : KatalogZeSciezki(sciezka);
    if (!KatalogIstnieje(folder))
        throw Blad(QStringLiteral("Nie można zapisać pliku %1: nie ma katalogu, w którym miał powstać.").arg(sciezka));
    return Katalog::Otworz(folder);
}

// Synced, with its mode, in place, and the folder's entry synced too. Throws Blad when the name
// does not hold the file afterwards: the user must not be told it was saved.
void Umiesc(NowyPlik& plik, const Katalog& katalog, const QString& sciezka, mode_t prawa)
{
    plik.Synchronizuj();
    plik.UstawPrawa(prawa);
    // The rename follows the writing and the mode, so the final name does not show a file that is
    // still incomplete. The folder can be synced only after it, when the new entry exists.
    plik.Umiesc();
    ::fsync(katalog.Deskryptor());
    // Compares the file still held open with the one now under the name, which catches another
    // program's rename that landed right after this one.
    if (!plik.NaMiejscu())
        throw Blad(QStringLiteral("Nie można zapisać pliku %1: w czasie zapisu inny program podmienił ten plik, więc "
                                  "na jego miejscu nie ma tego, co zapisano.")
                       .arg(sciezka));
}

// Gives the link's own text, unresolved. An empty result means it could not be read.
QByteArray CelDowiazania(const QByteArray& dowiazanie)
{
    std::vector<char> bufor(PATH_MAX);
    for (;;) {
        const ssize_t dlugosc = ::readlink(dowiazanie.constData(), bufor.data(), bufor.size());
        if (dlugosc < 0)
            return {};
        // readlink cuts a long target without saying so, so a full buffer may hold only a part.
        // Only a shorter result is taken as whole; otherwise the buffer doubles and the link is
        // read again.
        if (static_cast<std::size_t>(dlugosc) < bufor.size())
            return QByteArray(bufor.data(), dlugosc);
        bufor.resize(bufor.size() * 2);
    }
}

struct ZamknijDeskryptor {
    int deskryptor;
    ~ZamknijDeskryptor() { ::close(deskryptor); }
};

} // namespace

void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane, bool tylkoDoOdczytu)
{
    const Katalog katalog = KatalogPliku(sciezka);
    // If a later step throws, the destructor of plik removes the temporary file through katalog,
    // so katalog must be declared first to be destroyed last.
    NowyPlik plik(katalog, NazwaZeSciezki(sciezka));
    plik.Dopisz(dane);
    Umiesc(plik, katalog, sciezka, tylkoDoOdczytu ? 0444 : 0644);
}

// Copies content and mode through a temporary file in the folder of cel, so a failed read or write
// leaves the old cel in place.
void KopiujAtomowo(const QString& zrodlo, const QString& cel)
{
    // Opened without waiting, so a FIFO put where a file was expected cannot hold the program.
    const int wejscie = ::open(BajtySciezki(zrodlo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (wejscie < 0)
        throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(zrodlo, OpisBleduPolski(errno)));
    const ZamknijDeskryptor zamknij{wejscie};
    struct stat info {};
    // Taken from the open descriptor, so the type, the identity and the mode used below all belong
    // to the file being read.
    if (::fstat(wejscie, &info) != 0 || !S_ISREG(info.st_mode))
        throw Blad(QStringLiteral("%1 nie jest zwykłym plikiem.").arg(zrodlo));
    const Katalog katalog = KatalogPliku(cel);
    const auto obecny = katalog.StanCelu(NazwaZeSciezki(cel));
    // StanCelu follows links, so a cel that is a link to the source ends here too; otherwise the
    // rename would put a separate copy in the link's place.
    if (obecny && obecny->st_dev == info.st_dev && obecny->st_ino == info.st_ino)
        return;
    NowyPlik kopia(katalog, NazwaZeSciezki(cel));
    QByteArray bufor(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t przeczytano = ::read(wejscie, bufor.data(), static_cast<size_t>(bufor.size()));
        if (przeczytano < 0 && errno == EINTR)
            continue;
        if (przeczytano < 0)
            throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(zrodlo, OpisBleduPolski(errno)));
        if (przeczytano == 0)
            break;
        // fromRawData wraps the buffer without copying it. That holds because Dopisz has written
        // the bytes out before the next read overwrites them.
        kopia.Dopisz(QByteArray::fromRawData(bufor.constData(), przeczytano));
    }
    Umiesc(kopia, katalog, cel, info.st_mode & 07777);
}

// Finds the file a save should replace, so that the rename hits the target and the link stays a
// link.
QString PlikZaDowiazaniami(const QString& sciezka)
{
    QByteArray biezaca = BajtySciezki(sciezka);
    // As many links as the kernel follows in one path.
    for (int poziom = 0; poziom < 40; ++poziom) {
        struct stat info {};
        // The walk ends at the first entry that is not the user's own link. A missing name is a
        // valid end, as the file may be yet to be made; another user's link is returned itself,
        // not followed.
        if (::lstat(biezaca.constData(), &info) != 0 || !S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
            return SciezkaZBajtow(biezaca);
        const QByteArray cel = CelDowiazania(biezaca);
        if (cel.isEmpty())
            return SciezkaZBajtow(biezaca);
        // A relative target counts from the link's folder: "/a/b/link" holding "../c" gives
        // "/a/b/../c". A link given without a folder leaves just the target.
        biezaca = cel.startsWith('/') ? cel : biezaca.left(biezaca.lastIndexOf('/') + 1) + cel;
        if (!SciezkaJestTekstem(SciezkaZBajtow(biezaca)))
            throw Blad(QStringLiteral("Nie można zapisać pliku %1: dowiązanie wskazuje plik, którego nazwa nie jest "
                                      "zapisana w UTF-8.")
                           .arg(sciezka));
    }
    // Reached only when 40 links in a row led to yet another one, as a link to itself would.
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: zbyt wiele dowiązań symbolicznych po kolei (może tworzą "
                              "pętlę).")
                   .arg(sciezka));
}
