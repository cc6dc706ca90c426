// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace kadrel {

// A block of memory mapped for itself, used again by job after job: the memory of one large
// buffer a job needs is taken from the system once and reused without new page faults, and it
// leaves the process the moment the block goes. Its pages are those of whatever job used it
// last: a user clears what it needs cleared. Throws std::bad_alloc when the system refuses.
class BlokPamieci {
public:
    explicit BlokPamieci(std::size_t rozmiar);
    ~BlokPamieci();
    BlokPamieci(const BlokPamieci&) = delete;
    BlokPamieci& operator=(const BlokPamieci&) = delete;

    std::uint8_t* Dane() const { return dane_; }
    std::size_t Rozmiar() const { return rozmiar_; }

private:
    std::uint8_t* dane_ = nullptr;
    std::size_t rozmiar_ = 0;
};

} // namespace kadrel
