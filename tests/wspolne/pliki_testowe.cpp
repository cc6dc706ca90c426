#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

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
    for (const QString& linia : linie)
        wynik.append(koder.encode(linia)).append("\r\n");
    return wynik;
}

QStringList NazwyWKatalogu(const QString& katalog)
{
    return QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

LimitRozmiaruPliku::LimitRozmiaruPliku(long bajty)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    poprzedni_ = limit.rlim_cur;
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
