// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace kadrel {

// libjpeg's error manager, extended with the jump back into the program. Errors jump to skok
// (set by setjmp in a function holding no C++ object with a destructor); warnings do not stop
// the decode, but those that tell of missing or corrupt image data are kept.
struct BledyJpeg {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
    bool zaDuzoSkanow = false; // set by the scan limit before it jumps
    bool zaDuzoPracy = false;  // set by the bound on the decoder's work before it jumps
    int kod = 0;               // libjpeg's message code of the error
    int parametr = 0;          // its first parameter (a precision, a marker)
    bool koniecPliku = false;  // the input ended before its end-of-image marker
    int uszkodzenie = 0;       // the code of the first warning of corrupt image data; 0: none
};

// Connects the manager to a libjpeg object's err field and returns it.
jpeg_error_mgr* PodlaczBledy(BledyJpeg& bledy);

// Stops the decode from inside libjpeg for a reason of the program's own.
[[noreturn]] void PrzerwijZaDuzoSkanow(j_common_ptr info);
[[noreturn]] void PrzerwijZaDuzoPracy(j_common_ptr info);

// "JPEG error #%d" with libjpeg's code, and after it, for the errors a user meets (an empty file,
// not a JPEG, a cut-off header, an unsupported kind of JPEG), the reason in Polish.
QString KomunikatBleduJpeg(const BledyJpeg& bledy);

// Why the picture is not whole, in Polish, from the warnings kept; brakDanych: the input ended
// before all of the image data the decode reads.
QString PowodUszkodzeniaJpeg(const BledyJpeg& bledy, bool brakDanych);

} // namespace kadrel
