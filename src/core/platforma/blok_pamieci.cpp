// SPDX-License-Identifier: MIT
#include "core/platforma/blok_pamieci.h"

#include <new>

#include <sys/mman.h>

namespace kadrel {

// The constructor maps private anonymous pages and the destructor unmaps them; size 0 maps
// nothing, since mmap rejects a zero length, and leaves dane_ null.
BlokPamieci::BlokPamieci(std::size_t rozmiar) : rozmiar_(rozmiar)
{
    if (rozmiar_ == 0)
        return;
    void* dane = mmap(nullptr, rozmiar_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (dane == MAP_FAILED)
        throw std::bad_alloc();
    dane_ = static_cast<std::uint8_t*>(dane);
}

BlokPamieci::~BlokPamieci()
{
    if (dane_)
        munmap(dane_, rozmiar_);
}

} // namespace kadrel
