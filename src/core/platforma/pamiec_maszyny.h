// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kadrel {

// What the system lets this process use.
struct PamiecMaszyny {
    std::optional<std::int64_t> fizyczna; // MemTotal of /proc/meminfo
    // The lowest limit of the process's control group and of every group above it: memory.max
    // and memory.high of cgroup v2, memory.limit_in_bytes of cgroup v1. None when no limit is set.
    std::optional<std::int64_t> limitGrupy;
};

// Reads /proc/meminfo, /proc/self/cgroup, /proc/self/mountinfo and the control groups' files
// they lead to, each path taken under korzen ("" for the system itself). A file that is missing
// or cannot be read leaves its value unknown.
PamiecMaszyny OdczytajPamiecMaszyny(const QString& korzen);

// Makes every block of memory of 1 MiB or more a mapping of its own, returned to the system the
// moment it is freed. glibc otherwise raises that threshold after the first large block is freed
// and keeps the freed coefficient buffers in each thread's arena: memory the process holds but no
// budget sees. Smaller blocks (rows, rasters of small boxes, encoded images) stay in the arenas,
// a few MiB each, and are used again without new page faults; mapping those too costs every
// thread the faults and the TLB flushes of each unmapping. Applies to the whole process; calling
// it again changes nothing.
void OddawajZwolnionaPamiec();

} // namespace kadrel
