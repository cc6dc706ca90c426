// SPDX-License-Identifier: MIT
#include "core/zdjecia/lista.h"
#include "ui/widzety/siatka.h"
