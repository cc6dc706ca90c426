// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

namespace kadrel {

// A look at an MP4 or MOV file's boxes through its descriptor, before FFmpeg reads it: whether
// it is one at all, and how many samples its tracks declare, which is what the demuxer's index
// grows with. Only box headers and a few counters are read.

// The first box is one that starts an MP4 or MOV file.
bool WygladaNaMp4(int deskryptor, std::int64_t rozmiarPliku);

// The samples of every track (moov's sample tables and the fragments' runs) added up; nothing
// when the boxes do not hold together (a size past the end, more boxes than any film has).
std::optional<std::int64_t> ProbkiFilmu(int deskryptor, std::int64_t rozmiarPliku);

// Turns every udta and meta box of moov and of its tracks into a free box of the same size, its
// bytes zeroed: what a muxer writes there on its own (an empty iTunes list) goes, and no offset
// in the file moves. False when the file cannot be read or written.
bool ZwolnijDaneUzytkownika(int deskryptor, std::int64_t rozmiarPliku);

} // namespace kadrel
