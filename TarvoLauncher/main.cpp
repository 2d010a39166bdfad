// SPDX-License-Identifier: GPL-3.0-or-later
// Started at login: starts Tarvo unless it already runs, then quits.
#include "Launcher.h"

#include <BraxCore/Log.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    brax::setApplicationId(QString::fromLatin1(tarvo::launcher::launcherId));
    tarvo::launcher::launchUnlessRunning(QString::fromLatin1(tarvo::launcher::launcherId),
                                         QCoreApplication::applicationFilePath());
    return 0;
}
