// SPDX-License-Identifier: MIT
#include "core/galeria/postep.h"

#include <QtWidgets/QProgressBar>
