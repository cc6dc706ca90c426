// SPDX-License-Identifier: MIT
#include "core/gallery/nazwy_galerii.h"
