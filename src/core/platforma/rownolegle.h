// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace kadrel {

// Runs praca(i) for every i from 0 to ile - 1 on up to watki threads (0: every core) and returns
// when all are done. The error of the lowest i is thrown, the one a loop taking them in turn would
// have met first; those above it may have run meanwhile. Where no thread can be started, the
// calling thread does the work.
void DlaKazdego(int ile, int watki, const std::function<void(int)>& praca);

} // namespace kadrel
