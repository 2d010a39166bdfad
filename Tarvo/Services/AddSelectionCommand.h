#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvo::app {

// `tarvo add-selection [--from primary|clipboard|stdin]`: hands the selected text (by default
// the primary selection, else the clipboard) to the running application, which makes a task of
// it; the application is started when it does not run. Meant to be bound to a key in the
// desktop's keyboard settings.
class AddSelectionCommand {
public:
    enum class Source { selectionOrClipboard, primary, clipboard, standardInput };

    // The most text handed over; a longer selection is refused.
    static constexpr qsizetype maximumTextLength = 1024 * 1024;

    // The source the options ask for; nothing (and `error` set) for bad options.
    static std::optional<Source> parseOptions(const QStringList& options, QString* error);

    // The program's entry for `tarvo add-selection ...`; answers the exit status.
    static int runFromTerminal(int argc, char** argv);
};

} // namespace tarvo::app
