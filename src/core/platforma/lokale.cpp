// SPDX-License-Identifier: MIT
#include "core/platforma/lokale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <langinfo.h>

namespace kadrel {

namespace {

bool LokaleUtf8()
{
    return std::setlocale(LC_ALL, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

} // namespace

void WybierzLokaleUtf8()
{
    if (LokaleUtf8())
        return;
    // LC_ALL stands over every category: it becomes each one's own setting, so that the
    // character type alone can change.
    if (const char* wszystkie = std::getenv("LC_ALL"); wszystkie != nullptr && *wszystkie != '\0') {
        const std::string wartosc = wszystkie;
        for (const char* kategoria : {"LANG", "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"})
            ::setenv(kategoria, wartosc.c_str(), 1);
        ::unsetenv("LC_ALL");
    }
    ::setenv("LC_CTYPE", "C.UTF-8", 1);
    // A locale the system lacks fails every category, so each one is C already.
    if (!LokaleUtf8())
        ::setenv("LC_ALL", "C.UTF-8", 1);
}

} // namespace kadrel
