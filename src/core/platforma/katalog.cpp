// SPDX-License-Identifier: MIT
#include "core/platforma/katalog.h"

#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/opis_bledu.h"
#include "core/platforma/tekst.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Does file work relative to an open folder descriptor, so a path swapped during a run does not
// change where new files land. Content goes through Dopisz into a randomly named temporary file,
// and a rename or link then gives it its final name; an exception on the way lets the destructor
// remove the temporary. Copies take their bytes from PlikDoOdczytu. Failures come out as a Blad
// with Polish text or as a false or empty result, depending on the method. Before several system
// calls WstrzyknietaAwaria is asked for an errno, and a non-zero one takes the place of the call.
[[noreturn]] void BladZapisu(const QString& sciezka, int kod)
{
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, OpisBleduPolski(kod)));
}

// Writes everything or tells the errno of the first failure.
int ZapiszWszystko(int deskryptor, const QByteArray& dane)
{
    const char* wsk = dane.constData();
    qsizetype zostalo = dane.size();
    while (zostalo > 0) {
        // One write may take only part of the data: of 10 bytes with 4 accepted, the pointer moves
        // by 4 and the loop goes on with the other 6.
        const ssize_t zapisano = ::write(deskryptor, wsk, static_cast<size_t>(zostalo));
        if (zapisano < 0) {
            // A signal that arrives before anything is written is no failure; the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        wsk += zapisano;
        zostalo -= zapisano;
    }
    return 0;
}

// The shape drawn here must stay in step with the pattern in NazwaTymczasowaPliku, or the program
// stops recognising its own temporary files.
QString LosowaNazwaTymczasowa()
{
    static constexpr char kZnaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString nazwa = QStringLiteral(".kadrel-");
    for (int i = 0; i < 6; ++i)
        nazwa += QLatin1Char(kZnaki[QRandomGenerator::global()->bounded(int{sizeof kZnaki - 1})]);
    return nazwa + QStringLiteral(".tmp");
}

// Closes the descriptor on each way out of the scope that holds it, early returns included.
struct ZamknijDeskryptor {
    int deskryptor;
    ~ZamknijDeskryptor() { ::close(deskryptor); }
};

struct ZamknijKatalog {
    void operator()(DIR* katalog) const { ::closedir(katalog); }
};

} // namespace

// Takes ownership of an already open descriptor. The path gets its closing slash here, so the
// other methods can append a name to it directly.
Katalog::Katalog(int deskryptor, QString sciezka) : deskryptor_(deskryptor), sciezka_(ZUkosnikiem(std::move(sciezka))) {}

// The source is left with -1, which its destructor skips; otherwise the descriptor would be closed
// twice, the second time perhaps after its number went to another file.
Katalog::Katalog(Katalog&& inny) noexcept
    : deskryptor_(std::exchange(inny.deskryptor_, -1)), sciezka_(std::move(inny.sciezka_))
{
}

Katalog& Katalog::operator=(Katalog&& inny) noexcept
{
    // Without this check a self-assignment would close the very descriptor it is about to keep.
    if (this != &inny) {
        if (deskryptor_ >= 0)
            ::close(deskryptor_);
        deskryptor_ = std::exchange(inny.deskryptor_, -1);
        sciezka_ = std::move(inny.sciezka_);
    }
    return *this;
}

Katalog::~Katalog()
{
    if (deskryptor_ >= 0)
        ::close(deskryptor_);
}

Katalog Katalog::Otworz(const QString& sciezka)
{
    // O_CLOEXEC keeps the descriptor out of programs started by exec. The absence of O_NOFOLLOW is
    // what lets the user's path end in a symlink.
    const int deskryptor = ::open(BajtySciezki(sciezka).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (deskryptor < 0)
        throw Blad(QStringLiteral("Nie można otworzyć katalogu %1: %2").arg(sciezka, OpisBleduPolski(errno)));
    return Katalog(deskryptor, sciezka);
}

Katalog Katalog::OtworzPodkatalog(const QString& nazwa) const
{
    const QString sciezka = ZUkosnikiem(sciezka_ + nazwa);
    const QByteArray bajty = BajtySciezki(nazwa);
    int blad = WstrzyknietaAwaria(OperacjaPliku::UtworzKatalog, sciezka);
    // The mode 0777 is narrowed by the process's umask.
    if (blad == 0 && ::mkdirat(deskryptor_, bajty.constData(), 0777) != 0)
        blad = errno;
    // EEXIST: made earlier, or by another run a moment ago.
    if (blad == 0 || blad == EEXIST) {
        // The folder is opened even when it was just made, because the name may have changed hands
        // in between; O_NOFOLLOW and O_DIRECTORY turn away a symlink or a plain file.
        const int deskryptor = ::openat(deskryptor_, bajty.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (deskryptor >= 0)
            return Katalog(deskryptor, sciezka);
        blad = errno;
    }
    // The errno of a refused symlink would not tell the user what is wrong, so the entry is looked
    // at again just to choose the clearer message.
    const auto stan = Stan(nazwa);
    if (stan && S_ISLNK(stan->st_mode))
        throw Blad(QStringLiteral("Nie można utworzyć katalogu %1: w jego miejscu stoi dowiązanie symboliczne. Usuń je "
                                  "albo wybierz katalog, do którego ono prowadzi.")
                       .arg(sciezka));
    throw Blad(QStringLiteral("Nie można utworzyć katalogu %1: %2").arg(sciezka, OpisBleduPolski(blad)));
}

std::optional<Katalog> Katalog::OtworzIstniejacy(const QString& nazwa) const
{
    // An absent entry, a symlink, a plain file and a folder without read permission all give the
    // same empty result.
    const int deskryptor =
        ::openat(deskryptor_, BajtySciezki(nazwa).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (deskryptor < 0)
        return std::nullopt;
    return Katalog(deskryptor, sciezka_ + nazwa);
}

std::optional<struct stat> Katalog::Stan(const QString& nazwa) const
{
    struct stat info {};
    if (::fstatat(deskryptor_, BajtySciezki(nazwa).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return info;
}

std::optional<struct stat> Katalog::StanCelu(const QString& nazwa) const
{
    struct stat info {};
    if (::fstatat(deskryptor_, BajtySciezki(nazwa).constData(), &info, 0) != 0)
        return std::nullopt;
    return info;
}

QStringList Katalog::ZwyklePliki() const
{
    QStringList nazwy;
    // fdopendir takes over the descriptor it is given and closedir closes it, so the listing works
    // on a copy and deskryptor_ stays open. The copy shares its reading position with the
    // original, which is why the listing is rewound first: a second call would otherwise start at
    // the end and find nothing.
    const int kopia = ::fcntl(deskryptor_, F_DUPFD_CLOEXEC, 0);
    if (kopia < 0)
        return nazwy;
    const std::unique_ptr<DIR, ZamknijKatalog> wpisy(::fdopendir(kopia));
    // When fdopendir fails it has not taken the copy over, so the copy is closed by hand.
    if (!wpisy) {
        ::close(kopia);
        return nazwy;
    }
    ::rewinddir(wpisy.get());
    // The listing tells the kind of most entries; only the others are looked at.
    while (const dirent* wpis = ::readdir(wpisy.get())) {
        const QString nazwa = SciezkaZBajtow(wpis->d_name);
        if (wpis->d_type == DT_REG) {
            nazwy.append(nazwa);
            continue;
        }
        // Some file systems report DT_UNKNOWN for their entries; those need a stat, while a known
        // kind other than a regular file is passed over.
        if (wpis->d_type != DT_UNKNOWN)
            continue;
        const auto stan = Stan(nazwa);
        if (stan && S_ISREG(stan->st_mode))
            nazwy.append(nazwa);
    }
    return nazwy;
}

QByteArray Katalog::Czytaj(const QString& nazwa, qint64 najwiecej) const
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the kind is then
    // checked on the open descriptor, so the file checked is the file read.
    const int deskryptor =
        ::openat(deskryptor_, BajtySciezki(nazwa).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (deskryptor < 0)
        return {};
    const ZamknijDeskryptor zamknij{deskryptor};
    struct stat info {};
    if (::fstat(deskryptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > najwiecej)
        return {};
    // The size is fixed at this moment: bytes appended later are not read, and a file that shrinks
    // meanwhile ends the loop early with an empty result.
    QByteArray dane(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype przeczytane = 0;
    while (przeczytane < dane.size()) {
        const ssize_t ile = ::read(deskryptor, dane.data() + przeczytane, static_cast<size_t>(dane.size() - przeczytane));
        if (ile < 0 && errno == EINTR)
            continue;
        if (ile <= 0)
            return {};
        przeczytane += ile;
    }
    return dane;
}

bool Katalog::Usun(const QString& nazwa) const
{
    return ::unlinkat(deskryptor_, BajtySciezki(nazwa).constData(), 0) == 0;
}

bool Katalog::UsunPusty(const QString& nazwa) const
{
    // AT_REMOVEDIR makes unlinkat act as rmdir, which refuses a folder that still has entries.
    return ::unlinkat(deskryptor_, BajtySciezki(nazwa).constData(), AT_REMOVEDIR) == 0;
}

bool Katalog::Przenies(const QString& nazwa, const Katalog& cel, const QString& nowaNazwa) const
{
    return ::renameat(deskryptor_, BajtySciezki(nazwa).constData(), cel.deskryptor_, BajtySciezki(nowaNazwa).constData())
           == 0;
}

namespace {

// Both numbers are needed, as inode numbers are unique only within one file system.
bool TenSamWezel(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool Katalog::Zawiera(const QString& nazwa, const Katalog& podkatalog) const
{
    struct stat wlasny {};
    const auto wpis = Stan(nazwa);
    return wpis && ::fstat(podkatalog.deskryptor_, &wlasny) == 0 && TenSamWezel(*wpis, wlasny);
}

bool Katalog::NaMiejscu() const
{
    struct stat wlasny {}, podSciezka {};
    // The path is looked up afresh and through symlinks, as Otworz did; if the folder was renamed
    // and another stands in its place, the inodes differ.
    return ::fstat(deskryptor_, &wlasny) == 0 && ::stat(BajtySciezki(sciezka_).constData(), &podSciezka) == 0
           && TenSamWezel(wlasny, podSciezka);
}

bool Katalog::Zablokuj() const
{
    // The lock belongs to the open folder, not to the process, so a second Katalog opened on the
    // same folder meets it too. Closing the copy made in ZwyklePliki does not release it, since
    // deskryptor_ still refers to the same opening.
    if (::flock(deskryptor_, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    throw Blad(QStringLiteral("Nie można zablokować katalogu galerii %1 przed innym przebiegiem programu: %2.")
                   .arg(sciezka_, OpisBleduPolski(errno)));
}

// Only a reference to the folder is kept, so the Katalog must outlive this object and not be moved
// from meanwhile: later calls, the destructor's included, use its descriptor.
NowyPlik::NowyPlik(const Katalog& katalog, const QString& nazwaDocelowa) : katalog_(katalog), nazwa_(nazwaDocelowa)
{
    const QString sciezka = katalog.Sciezka() + nazwaDocelowa;
    if (const int awaria = WstrzyknietaAwaria(OperacjaPliku::Utworz, sciezka))
        BladZapisu(sciezka, awaria);
    // Someone may have taken the name first: a fresh one is drawn rather than theirs opened.
    for (int proba = 0; proba < 100 && deskryptor_ < 0; ++proba) {
        tymczasowa_ = LosowaNazwaTymczasowa();
        deskryptor_ = ::openat(katalog.Deskryptor(), BajtySciezki(tymczasowa_).constData(),
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another draw; a full disk or a missing permission would fail
        // the same way each time.
        if (deskryptor_ < 0 && errno != EEXIST)
            BladZapisu(sciezka, errno);
    }
    if (deskryptor_ < 0)
        BladZapisu(sciezka, EEXIST);
}

NowyPlik::~NowyPlik()
{
    if (deskryptor_ >= 0)
        ::close(deskryptor_);
    // Until a rename or link succeeds the temporary name is still ours to remove; afterwards that
    // name is no longer this file's.
    if (!umieszczony_)
        katalog_.Usun(tymczasowa_);
}

void NowyPlik::Dopisz(const QByteArray& dane)
{
    const QString sciezka = katalog_.Sciezka() + nazwa_;
    int blad = WstrzyknietaAwaria(OperacjaPliku::Zapisz, sciezka);
    if (blad == 0)
        blad = ZapiszWszystko(deskryptor_, dane);
    if (blad != 0)
        BladZapisu(sciezka, blad);
}

void NowyPlik::UstawPrawa(mode_t prawa)
{
    const QString sciezka = katalog_.Sciezka() + nazwa_;
    int blad = WstrzyknietaAwaria(OperacjaPliku::UstawPrawa, sciezka);
    // fchmod works on the open file, not on a name, and ignores the umask, so the mode is set
    // exactly as given.
    if (blad == 0 && ::fchmod(deskryptor_, prawa) != 0)
        blad = errno;
    if (blad != 0)
        throw Blad(QStringLiteral("Nie można ustawić praw dostępu do pliku %1 (%2): %3")
                       .arg(sciezka, QString::number(prawa, 8), OpisBleduPolski(blad)));
}

void NowyPlik::Synchronizuj()
{
    if (::fsync(deskryptor_) != 0)
        BladZapisu(katalog_.Sciezka() + nazwa_, errno);
}

// Compares the entry itself, so a symlink under the final name counts as something else even if it
// leads to this file.
bool NowyPlik::NaMiejscu() const
{
    struct stat info {};
    const auto naMiejscu = katalog_.Stan(nazwa_);
    return ::fstat(deskryptor_, &info) == 0 && naMiejscu && naMiejscu->st_dev == info.st_dev && naMiejscu->st_ino == info.st_ino;
}

// Both names are in one folder, so the rename is a single step: a reader sees the old file or the
// new one, never a part. On failure umieszczony_ stays false and the destructor clears up.
void NowyPlik::Umiesc()
{
    const QString sciezka = katalog_.Sciezka() + nazwa_;
    int blad = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, sciezka);
    if (blad == 0
        && ::renameat(katalog_.Deskryptor(), BajtySciezki(tymczasowa_).constData(), katalog_.Deskryptor(),
                      BajtySciezki(nazwa_).constData())
               != 0)
        blad = errno;
    if (blad != 0)
        BladZapisu(sciezka, blad);
    umieszczony_ = true;
}

void NowyPlik::UmiescBezZastepowania()
{
    const QString sciezka = katalog_.Sciezka() + nazwa_;
    const QByteArray z = BajtySciezki(tymczasowa_);
    const QByteArray na = BajtySciezki(nazwa_);
    int blad = WstrzyknietaAwaria(OperacjaPliku::ZmienNazwe, sciezka);
    if (blad == 0 && ::renameat2(katalog_.Deskryptor(), z.constData(), katalog_.Deskryptor(), na.constData(), RENAME_NOREPLACE) != 0) {
        blad = errno;
        // A file system that knows no such rename still refuses a link over a name that is taken.
        if (blad == EINVAL && ::linkat(katalog_.Deskryptor(), z.constData(), katalog_.Deskryptor(), na.constData(), 0) == 0) {
            katalog_.Usun(tymczasowa_);
            blad = 0;
        } else if (blad == EINVAL) {
            // The link's own errno replaces EINVAL, so a taken name reaches the EEXIST message
            // below.
            blad = errno;
        }
    }
    if (blad == EEXIST)
        throw Blad(QStringLiteral("Plik %1 już istnieje.").arg(sciezka));
    if (blad != 0)
        BladZapisu(sciezka, blad);
    umieszczony_ = true;
}

void ZapiszWKatalogu(const Katalog& katalog, const QString& nazwa, const QByteArray& dane)
{
    NowyPlik plik(katalog, nazwa);
    plik.Dopisz(dane);
    plik.Umiesc();
}

bool NazwaTymczasowaPliku(const QString& nazwa)
{
    // The anchors \A and \z demand the whole name; a $ would also accept a name that ends with a
    // newline.
    static const QRegularExpression wzor(QStringLiteral(R"(\A\.kadrel-[a-z0-9]{6}\.tmp\z)"));
    return wzor.match(nazwa).hasMatch();
}

PlikDoOdczytu::PlikDoOdczytu(const QString& sciezka) : sciezka_(sciezka)
{
    deskryptor_ = ::open(BajtySciezki(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (deskryptor_ < 0)
        throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(sciezka, OpisBleduPolski(errno)));
    // The destructor does not run when a constructor throws, so the descriptor has to be closed
    // here before the exception leaves.
    if (::fstat(deskryptor_, &stan_) != 0 || !S_ISREG(stan_.st_mode)) {
        ::close(deskryptor_);
        throw Blad(QStringLiteral("%1 nie jest zwykłym plikiem.").arg(sciezka));
    }
}

PlikDoOdczytu::~PlikDoOdczytu()
{
    ::close(deskryptor_);
}

bool PlikDoOdczytu::JestWpisem(const Katalog& katalog, const QString& nazwa) const
{
    const auto obecny = katalog.StanCelu(nazwa);
    return obecny && obecny->st_dev == stan_.st_dev && obecny->st_ino == stan_.st_ino;
}

bool PlikDoOdczytu::TakiSamJak(const Katalog& katalog, const QString& nazwa) const
{
    const auto inny = katalog.Stan(nazwa);
    // Kind, size and mode are compared first, so the contents are read only when they could still
    // be equal.
    if (!inny || !S_ISREG(inny->st_mode) || inny->st_size != stan_.st_size || (inny->st_mode & 07777) != Prawa())
        return false;
    const QByteArray jego = katalog.Czytaj(nazwa, stan_.st_size);
    if (jego.size() != stan_.st_size)
        return false;
    QByteArray moje(jego.size(), Qt::Uninitialized);
    qsizetype przeczytane = 0;
    while (przeczytane < moje.size()) {
        // pread leaves the file position where it was, so a comparison made before PrzepiszDo does
        // not make the copy start partway.
        const ssize_t ile = ::pread(deskryptor_, moje.data() + przeczytane, static_cast<size_t>(moje.size() - przeczytane),
                                    przeczytane);
        if (ile < 0 && errno == EINTR)
            continue;
        if (ile <= 0)
            return false;
        przeczytane += ile;
    }
    return moje == jego;
}

// Reads on from the current file position to the end, 65536 bytes at a time, so a second call on
// the same object would append nothing.
void PlikDoOdczytu::PrzepiszDo(NowyPlik& plik) const
{
    QByteArray bufor(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t przeczytano = ::read(deskryptor_, bufor.data(), static_cast<size_t>(bufor.size()));
        if (przeczytano < 0 && errno == EINTR)
            continue;
        if (przeczytano < 0)
            throw Blad(QStringLiteral("Nie można odczytać pliku %1: %2").arg(sciezka_, OpisBleduPolski(errno)));
        if (przeczytano == 0)
            return;
        // fromRawData wraps the buffer without copying; that holds because Dopisz has written the
        // bytes before the next read overwrites them.
        plik.Dopisz(QByteArray::fromRawData(bufor.constData(), przeczytano));
    }
}

void KopiujDoKatalogu(const QString& zrodlo, const Katalog& katalog, const QString& nazwa)
{
    const PlikDoOdczytu wejscie(zrodlo);
    // Going on here would replace the source with its own copy, or a symlink to it with a separate
    // file.
    if (wejscie.JestWpisem(katalog, nazwa))
        return;
    NowyPlik kopia(katalog, nazwa);
    wejscie.PrzepiszDo(kopia);
    // The mode comes after the bytes, because writing as an ordinary user can clear set-user-ID
    // bits, and before Umiesc, so the final name never shows the file with other permissions.
    kopia.UstawPrawa(wejscie.Prawa());
    kopia.Umiesc();
}

long NajdluzszaNazwaPliku(const QString& katalog)
{
    QString sciezka = katalog;
    while (!sciezka.isEmpty()) {
        // pathconf fails for a folder that does not exist yet, and the loop then tries the one
        // above it.
        const long najwiecej = ::pathconf(BajtySciezki(sciezka).constData(), _PC_NAME_MAX);
        if (najwiecej > 0)
            return najwiecej;
        while (sciezka.endsWith(u'/') && sciezka.size() > 1)
            sciezka.chop(1);
        // The root has nothing above it; an empty path ends the loop and the system's NAME_MAX is
        // the answer.
        sciezka = sciezka == QLatin1String("/") ? QString() : KatalogZeSciezki(sciezka);
    }
    return NAME_MAX;
}

void ZapewnijOtwarteKatalogi(int albumow)
{
    // What the rest of the run opens besides: the files being written, the decoders' files, Qt's own.
    constexpr rlim_t kZapas = 256;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    // One descriptor for each album and one for the gallery, plus the reserve: 100 albums need
    // 357, so a soft limit of 256 is raised while 1024 is left alone.
    const rlim_t potrzeba = static_cast<rlim_t>(albumow) + 1 + kZapas;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= potrzeba)
        return;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < potrzeba)
        throw Blad(QStringLiteral("Galeria ma %1, a system pozwala temu programowi otworzyć najwyżej %2 naraz.")
                       .arg(LiczbaSlownie(albumow, QStringLiteral("album"), QStringLiteral("albumy"), QStringLiteral("albumów")),
                            LiczbaSlownie(static_cast<qint64>(limit.rlim_max), QStringLiteral("plik"),
                                          QStringLiteral("pliki"), QStringLiteral("plików"))));
    limit.rlim_cur = potrzeba;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

void UtworzKatalog(const QString& sciezka)
{
    struct stat info {};
    const QByteArray bajty = BajtySciezki(sciezka);
    // stat follows symlinks, so a link that leads to a folder counts as the folder.
    if (::stat(bajty.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return;
    int blad = WstrzyknietaAwaria(OperacjaPliku::UtworzKatalog, sciezka);
    if (blad == 0 && ::mkdir(bajty.constData(), 0777) != 0)
        blad = errno;
    // Another run may have made it in the meantime.
    if (blad == 0 || (blad == EEXIST && ::stat(bajty.constData(), &info) == 0 && S_ISDIR(info.st_mode)))
        return;
    throw Blad(QStringLiteral("Nie można utworzyć katalogu %1: %2").arg(sciezka, OpisBleduPolski(blad)));
}

} // namespace kadrel
