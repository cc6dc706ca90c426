// SPDX-License-Identifier: MIT
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <csignal>
#include <stdexcept>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kadrel {

// Small file helpers for tests, working on exact bytes and names. The free functions read, write
// and list, and they report a failed open, write or pipe creation as std::runtime_error. The
// classes hold a process limit, a thread's file identity or a file from constructor to destructor,
// so the object must stay in scope while the tested code runs.
QByteArray CzytajBajty(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + sciezka.toStdString());
    return plik.readAll();
}

void ZapiszBajty(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
        throw std::runtime_error("cannot write " + sciezka.toStdString());
}

QByteArray BajtyLinii(const QStringList& linie)
{
    QStringEncoder koder("windows-1250");
    QByteArray wynik;
    // The lines "a" and "b" give six bytes: a, CR, LF, b, CR, LF. An empty string gives a bare CR
    // LF, an empty list no bytes.
    for (const QString& linia : linie)
        wynik.append(koder.encode(linia)).append("\r\n");
    return wynik;
}

QStringList NazwyWKatalogu(const QString& katalog)
{
    // Without System, entries such as pipes and broken symlinks would be left out of the list.
    return QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

LimitRozmiaruPliku::LimitRozmiaruPliku(long bajty)
{
    // By default SIGXFSZ ends the process; ignored, it lets the oversized write return an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    poprzedni_ = limit.rlim_cur;
    // Only the soft limit moves: lowering the hard one could not be undone without privileges.
    limit.rlim_cur = static_cast<rlim_t>(bajty);
    setrlimit(RLIMIT_FSIZE, &limit);
}

LimitRozmiaruPliku::~LimitRozmiaruPliku()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(poprzedni_);
    setrlimit(RLIMIT_FSIZE, &limit);
}

BezPrawaOdczytu::BezPrawaOdczytu(const QString& plik)
{
    ::chmod(QFile::encodeName(plik).constData(), 0);
    ::chmod(QFile::encodeName(QFileInfo(plik).absolutePath()).constData(), 0777);
    // An ordinary user is already stopped by mode 0; only root needs the other identity.
    if (::geteuid() == 0) {
        ::setfsuid(65534);
        zmienionyUzytkownik_ = true;
    }
}

BezPrawaOdczytu::~BezPrawaOdczytu()
{
    // setfsuid acts on the calling thread alone, so destroy this on the thread that built it.
    if (zmienionyUzytkownik_)
        ::setfsuid(0);
}

PlikPodSurowaNazwa::PlikPodSurowaNazwa(const QString& katalog, const QByteArray& nazwa, const QByteArray& dane)
    : sciezka_(QFile::encodeName(katalog) + '/' + nazwa)
{
    const int deskryptor = ::open(sciezka_.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (deskryptor < 0)
        throw std::runtime_error("cannot create " + sciezka_.toStdString());
    // The result is kept so that the descriptor is closed before any throw.
    const bool zapisany = ::write(deskryptor, dane.constData(), static_cast<size_t>(dane.size())) == dane.size();
    ::close(deskryptor);
    if (!zapisany)
        throw std::runtime_error("cannot write " + sciezka_.toStdString());
}

PlikPodSurowaNazwa::~PlikPodSurowaNazwa()
{
    ::unlink(sciezka_.constData());
}

void UtworzFifo(const QString& sciezka)
{
    // mkfifo also fails when the path already exists.
    if (::mkfifo(QFile::encodeName(sciezka).constData(), 0644) != 0)
        throw std::runtime_error("cannot make a FIFO " + sciezka.toStdString());
}

QMap<QString, QByteArray> ZawartoscKatalogu(const QString& katalog)
{
    QMap<QString, QByteArray> pliki;
    const QString folder = katalog.endsWith(u'/') ? katalog : katalog + u'/';
    for (const QString& nazwa : NazwyWKatalogu(folder)) {
        // Subfolders are skipped because CzytajBajty would throw on one.
        if (!QFileInfo(folder + nazwa).isDir())
            pliki.insert(nazwa, CzytajBajty(folder + nazwa));
    }
    return pliki;
}

} // namespace kadrel
