// The tarvo program: given a command, the command line, which needs none of the tray
// application's libraries (widgets, GUI, X, PDF) and so loads none; without one, the tray
// application, which it becomes by starting tarvo-tray in its own place.
#include "Tarvo/App/CommandLine.h"
#include "Tarvo/App/ProgramFiles.h"
#include "Tarvo/Services/AddSelectionCommand.h"
#include "Tarvo/StatusItem/StoreChoice.h"

#include <BraxCore/Log.h>

#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

constexpr const char* applicationId = "org.tarvo.Tarvo";

} // namespace

int main(int argc, char** argv) {
    using namespace tarvo::app;
    // The tray application reads the arguments as they were given, --store and --folder too.
    const std::vector<char*> original(argv, argv + argc + 1);
    brax::setApplicationId(QString::fromLatin1(applicationId));

    QString storeError;
    if (!StoreChoice::takeStoreOption(argc, argv, &storeError) ||
        !StoreChoice::takeFolderOption(argc, argv, &storeError)) {
        std::fprintf(stderr, "tarvo: %s\n", qPrintable(storeError));
        return 2;
    }

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Reading the display's selection needs the display's libraries: the tray program does it.
    const bool readsSelection = arguments.value(0) == u"add-selection" &&
                                AddSelectionCommand::needsDisplay(arguments.mid(1));
    if (CommandLine::isCommand(arguments) && !readsSelection)
        return CommandLine::runFromTerminal(argc, argv);
    return ProgramFiles::execTrayProgram(original.data());
}
