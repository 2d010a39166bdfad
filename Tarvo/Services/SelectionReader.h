// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/Services/AddSelectionCommand.h"

namespace tarvo::app {

// The tray program's reader of the display's primary selection and clipboard for
// `tarvo add-selection`: makes a QGuiApplication, then reads `source` into `text`.
std::unique_ptr<QCoreApplication>
readDisplaySelection(int& argc, char** argv, AddSelectionCommand::Source source, QString* text);

} // namespace tarvo::app
