// SPDX-License-Identifier: MIT
#include <QApplication>

#include <gtest/gtest.h>

// The windows are driven under Qt's offscreen platform: no person, no screen.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
