// SPDX-License-Identifier: GPL-3.0-or-later
// The tarvo program: given a command, the command line, which needs none of the tray
// application's libraries (widgets, GUI, X, PDF) and so loads none; without one, the tray
// application, which it becomes by starting tarvo-tray in its own place.
#include "Tarvo/App/CommandLine.h"
#include "Tarvo/App/ProgramFiles.h"
#include "Tarvo/Services/AddSelectionCommand.h"
#include "Tarvo/StatusItem/StoreChoice.h"

#include <BraxCore/Log.h>

#include <QStringList>

#include <vector>

namespace {

constexpr const char* applicationId = "org.tarvo.Tarvo";

} // namespace

int main(int argc, char** argv) {
    using namespace tarvo::app;
    // The tray application reads the arguments as they were given, --store and --folder too.
    const std::vector<char*> original(argv, argv + argc + 1);
    brax::setApplicationId(QString::fromLatin1(applicationId));
    // What the store says names files and folders that any program may have named.
    brax::installPrintableLogHandler();

    const std::optional<QStringList> given = StoreChoice::takeRunOptions(argc, argv);
    if (!given)
        return 2;
    const QStringList& arguments = *given;
    // Reading the display's selection needs the display's libraries: the tray program does it.
    const bool readsSelection = arguments.value(0) == u"add-selection" &&
                                AddSelectionCommand::needsDisplay(arguments.mid(1));
    if (CommandLine::isCommand(arguments) && !readsSelection)
        return CommandLine::runFromTerminal(argc, argv);
    return ProgramFiles::execTrayProgram(original.data());
}
