// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectionReader.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvo::app {

std::unique_ptr<QCoreApplication>
readDisplaySelection(int& argc, char** argv, AddSelectionCommand::Source source, QString* text) {
    // The QGuiApplication has to exist before the clipboard is asked for; it is returned so the
    // caller keeps it.
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    using Source = AddSelectionCommand::Source;
    if (source == Source::clipboard) {
        *text = clipboard->text(QClipboard::Clipboard);
        return app;
    }
    // Where the platform has no primary selection, the selection counts as empty:
    // selectionOrClipboard then falls back to the clipboard, while primary gives empty text.
    const QString selection =
        clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
    *text = source == Source::primary || !selection.isEmpty()
                ? selection
                : clipboard->text(QClipboard::Clipboard);
    return app;
}

} // namespace tarvo::app
