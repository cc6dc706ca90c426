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

} // namespace kadrel
