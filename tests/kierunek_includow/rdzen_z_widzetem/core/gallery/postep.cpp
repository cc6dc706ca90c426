#include "core/gallery/postep.h"

#include <QtWidgets/QProgressBar>
