// SPDX-License-Identifier: MIT
#include "ui/widzety/tfejpeg.h"
