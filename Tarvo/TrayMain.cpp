// SPDX-License-Identifier: GPL-3.0-or-later
// The tarvo-tray program: the tray application, which `tarvo` becomes when it is given no
// command. Given one (`tarvo` hands over `add-selection` when it reads the display's selection),
// it runs the command line as `tarvo` does, with the display's selection reader.
#include "Tarvo/App/AppDelegate.h"
#include "Tarvo/App/ApplicationBus.h"
#include "Tarvo/App/CommandLine.h"
#include "Tarvo/App/MemoryRelease.h"
#include "Tarvo/App/QuitSignals.h"
#include "Tarvo/App/SingleInstance.h"
#include "Tarvo/App/StartupTimeline.h"
#include "Tarvo/Services/SelectionReader.h"
#include "Tarvo/StatusItem/StoreChoice.h"
#include "TaskList/Translations.h"

#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Log.h>

#include <QApplication>
#include <QSessionManager>

#include <cstdio>

namespace {

constexpr const char* applicationId = "org.tarvo.Tarvo";

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarvo::app;
    brax::setApplicationId(QString::fromLatin1(applicationId));
    // What the store says names files and folders that any program may have named.
    brax::installPrintableLogHandler();
    StartupTimeline::mark("main");

    const std::optional<QStringList> given = StoreChoice::takeRunOptions(argc, argv);
    if (!given)
        return 2;
    const QStringList& arguments = *given;
    if (CommandLine::isCommand(arguments)) {
        AddSelectionCommand::setSelectionReader(&readDisplaySelection);
        return CommandLine::runFromTerminal(argc, argv);
    }

    if (!hasDisplay()) {
        const QByteArray message =
            translateBeforeStart(
                "TrayMain",
                QT_TRANSLATE_NOOP("TrayMain",
                                  "tarvo: no graphical display found (neither DISPLAY nor "
                                  "WAYLAND_DISPLAY is set); start it from a desktop session, or "
                                  "see 'tarvo --help' for its command line\n"))
                .toUtf8();
        std::fputs(message.constData(), stderr);
        return 1;
    }

    MemoryRelease::keepLargeBlocksApart();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tarvo"));
    QApplication::setApplicationName(QStringLiteral("Tarvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvo"));
    QApplication::setDesktopFileName(QString::fromLatin1(applicationId));
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations();
    StartupTimeline::mark("application made");
    StartupTimeline::watchFirstPanelPaint();

    // The object is on the bus before the name: a call that made the bus start this program
    // comes as soon as the name is claimed, and waits in the object until the delegate is there.
    ApplicationBus bus;
    bus.registerObject();
    // Before any window or store is opened: a second copy hands over to the first and leaves.
    SingleInstance instance(QString::fromLatin1(applicationId));
    if (!instance.claim())
        return 0;
    if (!StoreChoice::installForApplication())
        return 1;

    AppDelegate delegate;
    instance.onActivateRequested = [&delegate] { delegate.activate(); };
    bus.onActivate = [&delegate] { delegate.activate(); };
    bus.onTogglePanel = [&delegate] { delegate.togglePanel(); };
    bus.onToggleQuickEntry = [&delegate] { delegate.toggleQuickTaskPanel(); };
    bus.onQuit = [&delegate] { delegate.requestQuit(); };
    bus.onAddTask = [&delegate](const QString& text) { delegate.addTaskFromText(text); };
    bus.onCommand = [&delegate](const QStringList& args, ApplicationBus::CommandDone done) {
        delegate.runCommand(args, std::move(done));
    };
    instance.onCommand = bus.onCommand;

    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &delegate,
                     &AppDelegate::requestQuit);
    // The desktop session asks before it ends: the same save-before-quit decision.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                     [&delegate](QSessionManager& manager) {
                         if (delegate.applicationShouldTerminate() ==
                             AppDelegate::TerminateReply::terminateCancel)
                             manager.cancel();
                     });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     &AppDelegate::applicationWillTerminate);
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &delegate,
                     [&delegate](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationInactive)
                             delegate.applicationWillResignActive();
                     });

    delegate.applicationDidFinishLaunching();
    bus.start();
    StartupTimeline::mark("event loop starts");
    const int status = app.exec();
    // No thread of the engine runs on while the exit handlers destroy what it uses (a store
    // that hangs keeps its threads: the process then ends around them, as after a kill).
    if (tarvo::CalendarIO::shared().waitForWorkUnderWay(0))
        tarvo::CalendarIO::shared().stop();
    return status;
}
