// SPDX-License-Identifier: MIT
#include "core/photos/lista.h"
#include "ui/widzety/siatka.h"
