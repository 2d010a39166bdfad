// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandInput.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QCoreApplication;

namespace tarvo::app {

// `tarvo add-selection [--from primary|clipboard|stdin]`: hands the selected text (by default
// the primary selection, else the clipboard) to the running application, which makes a task of
// it; the application is started when it does not run. Meant to be bound to a key in the
// desktop's keyboard settings.
class AddSelectionCommand {
public:
    enum class Source { selectionOrClipboard, primary, clipboard, standardInput };

    // The most text handed over (a title and notes of the most they may have, and a line
    // break); a longer selection is refused.
    static constexpr qsizetype maximumTextLength =
        CommandInput::maximumTitleLength + 1 + CommandInput::maximumNotesLength;

    // The source the options ask for; nothing (and `error` set) for bad options.
    static std::optional<Source> parseOptions(const QStringList& options, QString* error);

    // The program's entry for `tarvo add-selection ...`; answers the exit status.
    static int runFromTerminal(int argc, char** argv);

    // Makes the application object of a program that reads the display's selection or
    // clipboard, and reads `source` into `text`. Only the tray program links the display's
    // libraries: it sets its reader; `tarvo` hands such a command to it (needsDisplay).
    using SelectionReader = std::unique_ptr<QCoreApplication> (*)(int& argc, char** argv,
                                                                  Source source, QString* text);
    static void setSelectionReader(SelectionReader reader);
    // True when `options` (after "add-selection") are valid and ask for the display's
    // selection or clipboard rather than the standard input.
    static bool needsDisplay(const QStringList& options);
};

} // namespace tarvo::app
