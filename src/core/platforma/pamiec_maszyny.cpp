// SPDX-License-Identifier: MIT
#include "core/platforma/pamiec_maszyny.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>

namespace kadrel {

namespace {

// The kernel's files are a few kilobytes; a file this long under a root given for testing is
// not one of them.
constexpr qint64 kNajdluzszyPlik = 1 << 20;

// cgroup v1 writes "no limit" as the largest page-aligned 63-bit number.
constexpr std::int64_t kBezLimitu = std::int64_t{1} << 62;

QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return plik.read(kNajdluzszyPlik);
}

std::optional<std::int64_t> Liczba(const QByteArray& tekst)
{
    bool ok = false;
    const qint64 wartosc = tekst.trimmed().toLongLong(&ok);
    if (!ok || wartosc <= 0 || wartosc >= kBezLimitu)
        return std::nullopt;
    return wartosc;
}

std::optional<std::int64_t> Mniejsza(std::optional<std::int64_t> a, std::optional<std::int64_t> b)
{
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}

std::optional<std::int64_t> PamiecFizyczna(const QString& korzen)
{
    for (const QByteArray& linia : Czytaj(korzen + QStringLiteral("/proc/meminfo")).split('\n')) {
        if (!linia.startsWith("MemTotal:"))
            continue;
        const QByteArray wartosc = linia.mid(9).trimmed();
        const auto kilobajty = wartosc.endsWith(" kB") ? Liczba(wartosc.chopped(3)) : std::nullopt;
        if (kilobajty && *kilobajty < kBezLimitu / 1024)
            return *kilobajty * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

// mountinfo writes a blank, a tab, a line end and a backslash in a path as \ooo.
QString Odkoduj(const QByteArray& pole)
{
    QByteArray wynik;
    for (qsizetype i = 0; i < pole.size(); ++i) {
        const auto cyfra = [&](qsizetype k) { return k < pole.size() && pole[k] >= '0' && pole[k] <= '7'; };
        if (pole[i] == '\\' && cyfra(i + 1) && cyfra(i + 2) && cyfra(i + 3)) {
            wynik.append(static_cast<char>((pole[i + 1] - '0') * 64 + (pole[i + 2] - '0') * 8 + (pole[i + 3] - '0')));
            i += 3;
        } else {
            wynik.append(pole[i]);
        }
    }
    return QFile::decodeName(wynik);
}

struct Hierarchia {
    bool v2;
    QStringList plikiLimitu;
};

// The folder where the hierarchy is mounted and the part of its tree the mount shows.
struct Montowanie {
    QString korzen;
    QString punkt;
};

std::optional<Montowanie> Zamontowana(const QByteArray& mountinfo, const Hierarchia& h)
{
    for (const QByteArray& linia : mountinfo.split('\n')) {
        const QList<QByteArray> pola = linia.split(' ');
        const qsizetype kreska = pola.indexOf("-");
        if (kreska < 5 || kreska + 3 >= pola.size())
            continue;
        const QByteArray& typ = pola[kreska + 1];
        if (h.v2 ? typ == "cgroup2" : typ == "cgroup" && pola[kreska + 3].split(',').contains("memory"))
            return Montowanie{Odkoduj(pola[3]), Odkoduj(pola[4])};
    }
    return std::nullopt;
}

// The process's group: "0::/a/b" in v2, "4:memory:/a/b" (maybe with other controllers) in v1.
std::optional<QString> Grupa(const QByteArray& cgroup, const Hierarchia& h)
{
    for (const QByteArray& linia : cgroup.split('\n')) {
        const qsizetype a = linia.indexOf(':');
        const qsizetype b = a < 0 ? -1 : linia.indexOf(':', a + 1);
        if (b < 0)
            continue;
        const QByteArray kontrolery = linia.mid(a + 1, b - a - 1);
        if (h.v2 ? linia.left(a) == "0" && kontrolery.isEmpty() : kontrolery.split(',').contains("memory"))
            return QFile::decodeName(linia.mid(b + 1));
    }
    return std::nullopt;
}

// The lowest limit on the way from the process's group up to the top of the mount: a group's
// limit binds every group below it.
std::optional<std::int64_t> LimitHierarchii(const QString& korzen, const QByteArray& mountinfo,
                                            const QByteArray& cgroup, const Hierarchia& h)
{
    const std::optional<Montowanie> montowanie = Zamontowana(mountinfo, h);
    const std::optional<QString> grupa = Grupa(cgroup, h);
    if (!montowanie || !grupa)
        return std::nullopt;
    // A mount of part of the tree shows the groups below its root; a group outside it is read
    // at the mount's top, the nearest group to it that is visible.
    QString wzgledna;
    const QString& korzenMontowania = montowanie->korzen;
    if (korzenMontowania == QLatin1String("/"))
        wzgledna = *grupa;
    else if (*grupa == korzenMontowania || grupa->startsWith(korzenMontowania + u'/'))
        wzgledna = grupa->mid(korzenMontowania.size());
    const QString szczyt = QDir::cleanPath(korzen + montowanie->punkt);
    QString folder = QDir::cleanPath(szczyt + u'/' + wzgledna);
    if (folder != szczyt && !folder.startsWith(szczyt + u'/'))
        folder = szczyt;
    std::optional<std::int64_t> limit;
    for (;;) {
        for (const QString& plik : h.plikiLimitu)
            limit = Mniejsza(limit, Liczba(Czytaj(folder + u'/' + plik)));
        if (folder.size() <= szczyt.size())
            return limit;
        folder = folder.left(folder.lastIndexOf(u'/'));
    }
}

} // namespace

PamiecMaszyny OdczytajPamiecMaszyny(const QString& korzen)
{
    const QByteArray mountinfo = Czytaj(korzen + QStringLiteral("/proc/self/mountinfo"));
    const QByteArray cgroup = Czytaj(korzen + QStringLiteral("/proc/self/cgroup"));
    const Hierarchia v2{true, {QStringLiteral("memory.max"), QStringLiteral("memory.high")}};
    const Hierarchia v1{false, {QStringLiteral("memory.limit_in_bytes")}};
    return {PamiecFizyczna(korzen), Mniejsza(LimitHierarchii(korzen, mountinfo, cgroup, v2),
                                             LimitHierarchii(korzen, mountinfo, cgroup, v1))};
}

} // namespace kadrel
