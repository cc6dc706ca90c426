// SPDX-License-Identifier: MIT
#include "core/photos/lista_plikow.h"
