// SPDX-License-Identifier: MIT
#include "core/platforma/blad.h"

namespace kadrel {

// Keeps the message's UTF-8 bytes so what() can point into them.
Blad::Blad(QString komunikat)
    : komunikat_(std::move(komunikat)), utf8_(komunikat_.toUtf8())
{
}

} // namespace kadrel
