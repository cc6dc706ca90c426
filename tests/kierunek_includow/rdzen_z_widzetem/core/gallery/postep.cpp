// SPDX-License-Identifier: MIT
#include "core/gallery/postep.h"

#include <QtWidgets/QProgressBar>
