# SPDX-License-Identifier: MIT
# The program's facts have one place each, in debian/: the version and its release day in the
# newest entry of the changelog, the copyright holder in the copyright file, the project's page
# in the control file. The build reads them from there, and runs again when they change.
get_filename_component(kadrel_debian "${CMAKE_CURRENT_LIST_DIR}/../debian" ABSOLUTE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${kadrel_debian}/changelog" "${kadrel_debian}/copyright" "${kadrel_debian}/control")

function(kadrel_pole plik wzorzec zmienna)
  file(STRINGS "${kadrel_debian}/${plik}" linie REGEX "${wzorzec}" LIMIT_COUNT 1)
  if(NOT linie MATCHES "${wzorzec}")
    message(FATAL_ERROR "debian/${plik} has no line matching ${wzorzec}")
  endif()
  set(${zmienna} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  if(CMAKE_MATCH_COUNT GREATER 1)
    set(${zmienna}_2 "${CMAKE_MATCH_2}" PARENT_SCOPE)
    set(${zmienna}_3 "${CMAKE_MATCH_3}" PARENT_SCOPE)
  endif()
endfunction()

kadrel_pole(changelog "^kadrel \\(([0-9]+\\.[0-9]+(\\.[0-9]+)?)\\) " KADREL_WERSJA)
# The entry's signature: " -- Name <address>  Sat, 02 Jan 2027 12:00:00 +0000".
kadrel_pole(changelog "^ -- .*  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) " kadrel_dzien)
set(kadrel_miesiace Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND kadrel_miesiace "${kadrel_dzien_2}" kadrel_miesiac)
if(kadrel_miesiac LESS 0)
  message(FATAL_ERROR "debian/changelog: no month named ${kadrel_dzien_2}")
endif()
math(EXPR kadrel_miesiac "${kadrel_miesiac} + 1")
string(LENGTH "${kadrel_dzien}" kadrel_cyfry)
if(kadrel_cyfry EQUAL 1)
  set(kadrel_dzien "0${kadrel_dzien}")
endif()
if(kadrel_miesiac LESS 10)
  set(kadrel_miesiac "0${kadrel_miesiac}")
endif()
set(KADREL_DATA_WYDANIA "${kadrel_dzien_3}-${kadrel_miesiac}-${kadrel_dzien}")

kadrel_pole(copyright "^Copyright: (.+)$" KADREL_PRAWA)
kadrel_pole(control "^Homepage: (.+)$" KADREL_STRONA)
