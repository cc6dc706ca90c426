// SPDX-License-Identifier: MIT
#include "core/zdjecia/lista_plikow.h"
