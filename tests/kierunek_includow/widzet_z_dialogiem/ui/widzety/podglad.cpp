// SPDX-License-Identifier: MIT
#include "ui/widzety/podglad.h"
#include "ui/dialogi/dialogi.h"
