// SPDX-License-Identifier: MIT
#include "core/platforma/tekst.h"
