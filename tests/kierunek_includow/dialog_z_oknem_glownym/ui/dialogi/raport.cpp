// SPDX-License-Identifier: MIT
#include "ui/dialogi/raport.h"
#include "ui/okno_glowne/tform1.h"
