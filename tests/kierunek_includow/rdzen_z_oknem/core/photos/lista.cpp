#include "core/photos/lista.h"
#include "ui/widzety/siatka.h"
