// SPDX-License-Identifier: MIT
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's error manager, extended with the jump back into the program. Errors jump to skok
// (set by setjmp in a function holding no C++ object with a destructor); warnings are dropped,
// so a truncated file decodes with what libjpeg fills in.
struct BledyJpeg {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
    bool zaDuzoSkanow = false; // set by the scan limit before it jumps
    bool zaDuzoPracy = false;  // set by the bound on the decoder's work before it jumps
    int kod = 0;               // libjpeg's message code of the error
};

// Connects the manager to a libjpeg object's err field and returns it.
jpeg_error_mgr* PodlaczBledy(BledyJpeg& bledy);

// Stops the decode from inside libjpeg for a reason of the program's own.
[[noreturn]] void PrzerwijZaDuzoSkanow(j_common_ptr info);
[[noreturn]] void PrzerwijZaDuzoPracy(j_common_ptr info);
