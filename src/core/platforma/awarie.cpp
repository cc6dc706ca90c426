// SPDX-License-Identifier: MIT
#include "core/platforma/awarie.h"

namespace kadrel {

namespace {

// One hook serves the whole process: UstawAwarie replaces it and WstrzyknietaAwaria consults it,
// answering 0, no failure, while it is empty.
Awaria& Biezaca()
{
    static Awaria awaria;
    return awaria;
}

} // namespace

void UstawAwarie(Awaria awaria)
{
    Biezaca() = std::move(awaria);
}

int WstrzyknietaAwaria(OperacjaPliku operacja, const QString& sciezka)
{
    const Awaria& awaria = Biezaca();
    return awaria ? awaria(operacja, sciezka) : 0;
}

} // namespace kadrel
