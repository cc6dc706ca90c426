// SPDX-License-Identifier: MIT
#include "core/nowy/lista.h"
