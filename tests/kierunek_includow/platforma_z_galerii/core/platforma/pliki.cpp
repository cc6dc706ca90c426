// SPDX-License-Identifier: MIT
#include "core/galeria/nazwy_galerii.h"
