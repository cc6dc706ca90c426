// SPDX-License-Identifier: MIT
// The memory budget a run gets on this machine, with what it is taken from, in MiB:
// kadrel-bench-budzet → "BUDZET FIZYCZNA LIMIT_GRUPY" (LIMIT_GRUPY "-" when there is none), for a
// run on every core.

#include "core/galeria/opcje_generacji.h"
#include "core/platforma/pamiec_maszyny.h"

#include <cstdio>

namespace kadrel {


} // namespace kadrel

int main()
{
    using namespace kadrel;
    const PamiecMaszyny pamiec = OdczytajPamiecMaszyny(QString());
    std::printf("%lld %lld ", static_cast<long long>(BudzetPamieci(pamiec, 0) >> 20),
                static_cast<long long>(pamiec.fizyczna.value_or(0) >> 20));
    if (pamiec.limitGrupy)
        std::printf("%lld\n", static_cast<long long>(*pamiec.limitGrupy >> 20));
    else
        std::printf("-\n");
    return 0;
}
