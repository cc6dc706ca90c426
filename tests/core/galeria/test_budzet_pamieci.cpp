// SPDX-License-Identifier: MIT
#include "core/galeria/opcje_generacji.h"
#include "core/platforma/pamiec_maszyny.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>
#include <utility>
#include <vector>

namespace kadrel {

namespace {

// 64-bit, so products such as 8 * kGiB, which is 2^33, do not overflow an int.
constexpr std::int64_t kMiB = std::int64_t{1} << 20;
constexpr std::int64_t kGiB = std::int64_t{1} << 30;

// The mounts of a machine whose cgroup v2 tree is at /sys/fs/cgroup (the usual systemd machine),
// and of one that keeps the memory controller in v1 with an empty v2 tree beside it.
const char* const kMontowaniaV2 =
    "22 27 0:20 / /proc rw,nosuid - proc proc rw\n"
    "29 21 0:26 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:4 - cgroup2 cgroup2 rw,nsdelegate\n";
const char* const kMontowaniaHybrydowe =
    "32 23 0:29 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "33 32 0:30 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n"
    "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
    "42 32 0:39 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";

// One machine, described by the files it would show, and the budget it must get. The expected
// budget is the smallest of three figures: 128 MiB for each worker, a quarter of the physical
// memory and half of the tightest group limit. A figure that cannot be read drops out.
struct Przypadek {
    const char* opis;
    const char* meminfo; // empty: no /proc/meminfo
    const char* cgroup;
    // Joined with cgroup to find the group's files: the fourth field of a line is the part of the
    // tree that is mounted and the fifth is where. In the container case the fourth equals the
    // group's own path, so its limit lies directly in /sys/fs/cgroup.
    const char* mountinfo;
    std::vector<std::pair<const char*, const char*>> pliki; // under the root: path, contents
    std::int64_t budzet;
    int watki = 16; // 128 MiB each: the 2 GiB of the first case
};

// The paths begin with a slash and lie several folders deep, so the folders are made first.
void Zapisz(const QString& korzen, const QString& sciezka, const QByteArray& tresc)
{
    QDir().mkpath(QFileInfo(korzen + sciezka).path());
    ZapiszBajty(korzen + sciezka, tresc);
}

} // namespace

// With 96 workers on 32 GiB the quarter wins, since 8 GiB is less than 96 times 128 MiB, which is
// 12 GiB; with 16 workers the 2 GiB for the workers would win.
TEST(BudzetPamieci, CwiercPamieciPolowaGrupy128MiBNaWatek)
{
    // In the group cases each level from the group up to the mount point counts, and memory.high
    // as much as memory.max. For sesja.scope the levels say max, 1 GiB and 4 GiB, so the budget is
    // half of 1 GiB, 512 MiB. For the group /a the lower memory.high of 600 MiB gives 300 MiB.
    const std::vector<Przypadek> przypadki{
        {"a big machine, no limit: 128 MiB a worker", "MemTotal:       65840128 kB\n", "0::/user.slice\n", kMontowaniaV2,
         {{"/sys/fs/cgroup/user.slice/memory.max", "max\n"}}, 2 * kGiB},
        {"a big machine, 4 workers", "MemTotal:       65840128 kB\n", "0::/user.slice\n", kMontowaniaV2,
         {{"/sys/fs/cgroup/user.slice/memory.max", "max\n"}}, 512 * kMiB, 4},
        {"a big machine, 96 workers: a quarter", "MemTotal:       33554432 kB\n", "0::/\n", kMontowaniaV2, {}, 8 * kGiB, 96},
        {"a laptop of 4 GiB: a quarter", "MemTotal:        4194304 kB\nMemFree:  1000 kB\n", "0::/\n", kMontowaniaV2, {},
         kGiB},
        {"memory unknown, no group: 128 MiB a worker", "", "", "", {}, 2 * kGiB},
        {"v2 group of 512 MiB: half of it", "MemTotal:       65840128 kB\n", "0::/system.slice/kadrel.scope\n",
         kMontowaniaV2,
         {{"/sys/fs/cgroup/system.slice/kadrel.scope/memory.max", "536870912\n"},
          {"/sys/fs/cgroup/system.slice/memory.max", "max\n"}},
         256 * kMiB},
        {"v2 limit on the group above binds the one below", "MemTotal:       65840128 kB\n",
         "0::/user.slice/user-1000.slice/sesja.scope\n", kMontowaniaV2,
         {{"/sys/fs/cgroup/user.slice/user-1000.slice/sesja.scope/memory.max", "max\n"},
          {"/sys/fs/cgroup/user.slice/user-1000.slice/memory.max", "1073741824\n"},
          {"/sys/fs/cgroup/user.slice/memory.max", "4294967296\n"}},
         512 * kMiB},
        {"v2 memory.high below memory.max", "MemTotal:       65840128 kB\n", "0::/a\n", kMontowaniaV2,
         {{"/sys/fs/cgroup/a/memory.max", "1073741824\n"}, {"/sys/fs/cgroup/a/memory.high", "629145600\n"}},
         300 * kMiB},
        {"v1 memory controller beside an empty v2 tree", "MemTotal:       24680640 kB\n",
         "4:memory:/process_api/7ebe\n3:cpuset:/\n0::/\n", kMontowaniaHybrydowe,
         {{"/sys/fs/cgroup/memory/process_api/7ebe/memory.limit_in_bytes", "805306368\n"},
          {"/sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", "9223372036854771712\n"},
          {"/sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"}},
         384 * kMiB},
        {"v1 without a limit: a quarter", "MemTotal:        6291456 kB\n", "4:memory:/process_api/7ebe\n0::/\n",
         kMontowaniaHybrydowe, {{"/sys/fs/cgroup/memory/process_api/7ebe/memory.limit_in_bytes", "9223372036854771712\n"}},
         1536 * kMiB},
        {"v1 controller listed with others", "MemTotal:       65840128 kB\n", "7:cpu,memory,pids:/praca\n",
         "36 32 0:33 / /sys/fs/cgroup/cpu,memory rw - cgroup cgroup rw,cpu,memory,pids\n",
         {{"/sys/fs/cgroup/cpu,memory/praca/memory.limit_in_bytes", "268435456\n"}}, 128 * kMiB},
        {"a container that mounts its own part of the tree", "MemTotal:       65840128 kB\n",
         "0::/kubepods/pod7/kontener\n",
         "500 400 0:26 /kubepods/pod7/kontener /sys/fs/cgroup ro,nosuid - cgroup2 cgroup2 rw\n",
         {{"/sys/fs/cgroup/memory.max", "1610612736\n"}}, 768 * kMiB},
        {"a group outside the mounted part: the mount's top", "MemTotal:       65840128 kB\n", "0::/inne\n",
         "500 400 0:26 /kontener /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n",
         {{"/sys/fs/cgroup/memory.max", "1073741824\n"}}, 512 * kMiB},
        {"a mount point with a blank in it", "MemTotal:       65840128 kB\n", "0::/g\n",
         "29 21 0:26 / /mnt/grupy\\040kontrolne rw - cgroup2 cgroup2 rw\n",
         {{"/mnt/grupy kontrolne/g/memory.max", "419430400\n"}}, 200 * kMiB},
        {"unreadable values count as no limit", "MemTotal:  lots kB\n", "0::/g\n", kMontowaniaV2,
         {{"/sys/fs/cgroup/g/memory.max", "-5\n"}, {"/sys/fs/cgroup/g/memory.high", "\n"}}, 2 * kGiB},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A new root for each case, so no limit file of an earlier machine is found by a later
        // one.
        QTemporaryDir korzen;
        // Only meminfo is left out when empty; the other two files are then written with nothing
        // in them.
        if (*p.meminfo)
            Zapisz(korzen.path(), QStringLiteral("/proc/meminfo"), p.meminfo);
        Zapisz(korzen.path(), QStringLiteral("/proc/self/cgroup"), p.cgroup);
        Zapisz(korzen.path(), QStringLiteral("/proc/self/mountinfo"), p.mountinfo);
        for (const auto& [sciezka, tresc] : p.pliki)
            Zapisz(korzen.path(), QString::fromUtf8(sciezka), tresc);
        EXPECT_EQ(BudzetPamieci(OdczytajPamiecMaszyny(korzen.path()), p.watki), p.budzet);
    }
}

TEST(BudzetPamieci, PamiecTegoKomputera)
{
    // The real /proc/meminfo, against what the system reports through another door.
    const PamiecMaszyny pamiec = OdczytajPamiecMaszyny(QString());
    // Stops here if nothing was read, since the next line dereferences the optional.
    ASSERT_TRUE(pamiec.fizyczna.has_value());
    // The page count is widened before the multiplication, so the product is 64-bit even where
    // long has 32 bits.
    EXPECT_EQ(*pamiec.fizyczna, std::int64_t{::sysconf(_SC_PHYS_PAGES)} * ::sysconf(_SC_PAGESIZE));
}

} // namespace kadrel
