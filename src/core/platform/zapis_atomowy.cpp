// SPDX-License-Identifier: MIT
#include "core/platform/zapis_atomowy.h"

#include "core/platform/awarie.h"
#include "core/platform/blad.h"
#include "core/platform/opis_bledu.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

class Deskryptor {
public:
    explicit Deskryptor(int deskryptor) : deskryptor_(deskryptor) {}
    ~Deskryptor()
    {
        if (deskryptor_ >= 0)
            ::close(deskryptor_);
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;

    int operator*() const { return deskryptor_; }
    bool Otwarty() const { return deskryptor_ >= 0; }
    // A write error the file system reports only at the close counts as a failed write.
    int Zamknij() { return ::close(std::exchange(deskryptor_, -1)) == 0 ? 0 : errno; }

private:
    int deskryptor_;
};

[[noreturn]] void BladZapisu(const QString& sciezka, int kod)
{
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, OpisBleduPolski(kod)));
}

int ZapiszCalosc(int deskryptor, const char* dane, qsizetype rozmiar, const QString& sciezka)
{
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::Zapisz, sciezka))
        return awaria;
    while (rozmiar > 0) {
        const ssize_t zapisano = ::write(deskryptor, dane, static_cast<size_t>(rozmiar));
        if (zapisano < 0 && errno == EINTR)
            continue;
        if (zapisano < 0)
            return errno;
        dane += zapisano;
        rozmiar -= zapisano;
    }
    return 0;
}

QByteArray LosowaNazwa(const QByteArray& nazwaCelu)
{
    static constexpr char kZnaki[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A long target name leaves no room for the rest within the 255 bytes of a name.
    QByteArray nazwa = '.' + (nazwaCelu.size() <= 200 ? nazwaCelu : QByteArrayLiteral("kadrel")) + '.';
    for (int i = 0; i < 8; ++i)
        nazwa += kZnaki[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kZnaki - 1))];
    return nazwa;
}

// The whole new file is made under a fresh name by wypelnij (which returns an errno or 0), gets
// its mode and replaces the target by one rename within the folder.
template <typename Wypelnienie>
void ZastapPlikNowym(const QString& sciezka, mode_t prawa, Wypelnienie wypelnij)
{
    const QFileInfo info(sciezka);
    const QByteArray nazwaCelu = QFile::encodeName(info.fileName());
    const Deskryptor katalog(::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!katalog.Otwarty())
        BladZapisu(sciezka, errno);
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::Utworz, sciezka))
        BladZapisu(sciezka, awaria);
    QByteArray tymczasowa;
    int deskryptor = -1;
    for (int proba = 0; proba < 100 && deskryptor < 0; ++proba) {
        tymczasowa = LosowaNazwa(nazwaCelu);
        deskryptor = ::openat(*katalog, tymczasowa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (deskryptor < 0 && errno != EEXIST)
            BladZapisu(sciezka, errno);
    }
    if (deskryptor < 0)
        BladZapisu(sciezka, EEXIST);
    Deskryptor plik(deskryptor);

    struct stat nasz {}, umieszczony {};
    int blad = wypelnij(*plik);
    if (blad == 0 && ::fsync(*plik) != 0)
        blad = errno;
    if (blad == 0 && (::fchmod(*plik, prawa) != 0 || ::fstat(*plik, &nasz) != 0))
        blad = errno;
    if (const int bladZamkniecia = plik.Zamknij(); blad == 0)
        blad = bladZamkniecia;
    if (blad == 0)
        blad = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, sciezka);
    if (blad == 0 && ::renameat(*katalog, tymczasowa.constData(), *katalog, nazwaCelu.constData()) != 0)
        blad = errno;
    if (blad != 0) {
        ::unlinkat(*katalog, tymczasowa.constData(), 0);
        BladZapisu(sciezka, blad);
    }
    ::fsync(*katalog);
    // Someone sharing the folder may have put something else under the fresh name meanwhile;
    // it is what the rename moved, and the user must not be told the file was saved.
    if (::fstatat(*katalog, nazwaCelu.constData(), &umieszczony, AT_SYMLINK_NOFOLLOW) != 0 || umieszczony.st_dev != nasz.st_dev
        || umieszczony.st_ino != nasz.st_ino)
        throw Blad(QStringLiteral("Nie można zapisać pliku %1: w czasie zapisu inny program podmienił ten plik, więc "
                                  "na jego miejscu nie ma tego, co zapisano.")
                       .arg(sciezka));
}

QByteArray CelDowiazania(const QByteArray& dowiazanie)
{
    std::vector<char> bufor(PATH_MAX);
    for (;;) {
        const ssize_t dlugosc = ::readlink(dowiazanie.constData(), bufor.data(), bufor.size());
        if (dlugosc < 0)
            return {};
        if (static_cast<std::size_t>(dlugosc) < bufor.size())
            return QByteArray(bufor.data(), dlugosc);
        bufor.resize(bufor.size() * 2);
    }
}

} // namespace

void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane, bool tylkoDoOdczytu)
{
    ZastapPlikNowym(sciezka, tylkoDoOdczytu ? 0444 : 0644,
                    [&](int plik) { return ZapiszCalosc(plik, dane.constData(), dane.size(), sciezka); });
}

void KopiujAtomowo(const QString& zrodlo, const QString& cel)
{
    // Opened without waiting, so a FIFO put where a file was expected cannot hold the program.
    const Deskryptor wejscie(::open(QFile::encodeName(zrodlo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {}, infoCelu {};
    if (!wejscie.Otwarty() || ::fstat(*wejscie, &info) != 0)
        throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(zrodlo, OpisBleduPolski(errno)));
    if (!S_ISREG(info.st_mode))
        throw Blad(QStringLiteral("%1 nie jest zwykłym plikiem.").arg(zrodlo));
    if (::stat(QFile::encodeName(cel).constData(), &infoCelu) == 0 && infoCelu.st_dev == info.st_dev
        && infoCelu.st_ino == info.st_ino)
        return;
    ZastapPlikNowym(cel, info.st_mode & 07777, [&](int plik) {
        char bufor[65536];
        for (;;) {
            const ssize_t przeczytano = ::read(*wejscie, bufor, sizeof bufor);
            if (przeczytano < 0 && errno == EINTR)
                continue;
            if (przeczytano <= 0)
                return przeczytano < 0 ? errno : 0;
            if (const int blad = ZapiszCalosc(plik, bufor, przeczytano, cel))
                return blad;
        }
    });
}

QString PlikZaDowiazaniami(const QString& sciezka)
{
    QByteArray biezaca = QFile::encodeName(sciezka);
    // As many links as the kernel follows in one path.
    for (int poziom = 0; poziom < 40; ++poziom) {
        struct stat info {};
        if (::lstat(biezaca.constData(), &info) != 0 || !S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
            return QFile::decodeName(biezaca);
        const QByteArray cel = CelDowiazania(biezaca);
        if (cel.isEmpty())
            return QFile::decodeName(biezaca);
        biezaca = cel.startsWith('/') ? cel : biezaca.left(biezaca.lastIndexOf('/') + 1) + cel;
        if (QFile::encodeName(QFile::decodeName(biezaca)) != biezaca)
            throw Blad(QStringLiteral("Nie można zapisać pliku %1: dowiązanie wskazuje plik, którego nazwa nie jest "
                                      "zapisana w UTF-8.")
                           .arg(sciezka));
    }
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: zbyt wiele dowiązań symbolicznych po kolei (może tworzą "
                              "pętlę).")
                   .arg(sciezka));
}
