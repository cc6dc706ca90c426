#include "ui/widzety/podglad.h"
#include "ui/dialogi/dialogi.h"
