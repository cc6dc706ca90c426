# SPDX-License-Identifier: MIT
# Fails when an include runs against the layers of the tree. Every folder of src/ has a layer;
# a file includes only from its own folder or from a folder of a lower layer, so no two folders
# ever include each other, and folders of one layer nothing of each other. The core reaches no
# Qt Gui or Widgets header either.
# cmake -DKORZEN=<src folder> "-DKATALOGI_GUI=<QtGui and QtWidgets include folders>" -P this file
if(NOT IS_DIRECTORY "${KORZEN}")
  message(FATAL_ERROR "no source folder: ${KORZEN}")
endif()

# Lowest first; folders separated by "," share a layer. The windows come above the whole core;
# kadrel-cli stands beside the lowest of them, so it reaches the core and never a window.
set(warstwy
  "core"
  "core/platforma"
  "core/obrazy,core/zdjecia"
  "core/filmy,core/galeria/nowoczesne"
  "core/galeria"
  "core/ustawienia"
  "ui/widzety,cli"
  "ui/dialogi"
  "ui/okno_glowne"
  "app")

set(numer 0)
foreach(warstwa IN LISTS warstwy)
  string(REPLACE "," ";" foldery "${warstwa}")
  foreach(folder IN LISTS foldery)
    set(warstwa_${folder} ${numer})
  endforeach()
  math(EXPR numer "${numer} + 1")
endforeach()
function(folder_pliku wynik plik)
  get_filename_component(folder "${plik}" DIRECTORY)
  set(${wynik} "${folder}" PARENT_SCOPE)
endfunction()

function(sprawdz_plik plik)
  folder_pliku(folder "${plik}")
  if(NOT DEFINED warstwa_${folder})
    list(APPEND bledy "${plik} is in a folder no layer names")
    set(bledy "${bledy}" PARENT_SCOPE)
    return()
  endif()
  set(gui OFF)
  if(folder MATCHES "^core(/|$)")
    set(gui ON)
  endif()
  file(STRINGS "${KORZEN}/${plik}" wiersze REGEX "^[ \t]*#[ \t]*include")
  foreach(wiersz IN LISTS wiersze)
    if(wiersz MATCHES "include[ \t]*\"([^\"]+)\"")
      set(naglowek "${CMAKE_MATCH_1}")
      folder_pliku(jego "${naglowek}")
      if(jego STREQUAL folder)
        continue()
      endif()
      if(NOT DEFINED warstwa_${jego} OR NOT warstwa_${jego} LESS warstwa_${folder})
        list(APPEND bledy "${plik} includes \"${naglowek}\"")
      endif()
    elseif(gui AND wiersz MATCHES "include[ \t]*<([^>]+)>")
      set(naglowek "${CMAKE_MATCH_1}")
      set(z_gui OFF)
      if(naglowek MATCHES "^Qt(Gui|Widgets)/")
        set(z_gui ON)
      endif()
      foreach(katalog IN LISTS KATALOGI_GUI)
        if(EXISTS "${katalog}/${naglowek}")
          set(z_gui ON)
        endif()
      endforeach()
      if(z_gui)
        list(APPEND bledy "${plik} includes <${naglowek}>")
      endif()
    endif()
  endforeach()
  set(bledy "${bledy}" PARENT_SCOPE)
endfunction()

set(bledy "")
file(GLOB_RECURSE pliki RELATIVE "${KORZEN}" "${KORZEN}/*.h" "${KORZEN}/*.cpp" "${KORZEN}/*.cpp.in")
foreach(plik IN LISTS pliki)
  sprawdz_plik("${plik}")
endforeach()

if(bledy)
  list(JOIN bledy "\n  " tekst)
  message(FATAL_ERROR "includes against the layers:\n  ${tekst}")
endif()
