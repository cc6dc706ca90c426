// SPDX-License-Identifier: MIT
#include "core/platforma/rownolegle.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace kadrel {

// Hands out indices from one shared atomic counter to the calling thread and up to ilu - 1
// helpers. An exception goes into the slot of its own index, so no lock is needed and the other
// jobs still run; a final scan from slot 0 rethrows the first one found.
void DlaKazdego(int ile, int watki, const std::function<void(int)>& praca)
{
    std::vector<std::exception_ptr> bledy(static_cast<std::size_t>(std::max(ile, 0)));
    std::atomic<int> nastepny{0};
    const auto pracuj = [&] {
        for (int i = nastepny++; i < ile; i = nastepny++) {
            try {
                praca(i);
            } catch (...) {
                bledy[static_cast<std::size_t>(i)] = std::current_exception();
            }
        }
    };
    const int ilu = std::min(watki > 0 ? watki : std::max(1, QThread::idealThreadCount()), ile);
    std::vector<std::thread> pula;
    for (int w = 1; w < ilu; ++w) {
        try {
            pula.emplace_back(pracuj);
        } catch (const std::system_error&) {
            break;
        }
    }
    pracuj();
    // Joined before bledy is read: the helpers write to it and use these locals by reference.
    for (std::thread& watek : pula)
        watek.join();
    for (const std::exception_ptr& blad : bledy) {
        if (blad)
            std::rethrow_exception(blad);
    }
}

} // namespace kadrel
