// SPDX-License-Identifier: GPL-3.0-or-later
// Shared main of the Qt-based test programs: a Qt application object exists for the whole run,
// and the process starts with its own temporary XDG folders.
#include "TempHome.h"

#include <gtest/gtest.h>

#include <cstring>

#ifdef TARVO_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    // Listing the cases (as CTest does before a run) runs none: it needs no application object,
    // and a widget program could not make one without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            ::testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    }
    TempHome home;
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
