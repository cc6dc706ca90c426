#pragma once

#include <QString>
#include <QImage>
