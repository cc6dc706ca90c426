// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <memory>

namespace kadrel {

// What the program says, in Polish, when no graphical desktop can be reached.
QString KomunikatBrakuEkranu();

// The application on the desktop's display. Without one the program prints KomunikatBrakuEkranu
// on standard error and ends with status 1, instead of Qt's abort in English.
std::unique_ptr<QApplication> AplikacjaNaEkranie(int& argc, char** argv);

} // namespace kadrel
