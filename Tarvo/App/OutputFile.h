// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandOutput.h"

#include <QByteArray>

namespace tarvo::app {

// What a command handed to the running application printed, passed back as a file in memory:
// the application writes it, the command line reads it by its descriptor (which came over the
// session bus) and prints it.
namespace OutputFile {

// A new file in memory holding `output` in UTF-8; the caller owns the descriptor. Throws
// std::system_error when the file cannot be made or written.
int write(const CommandOutput& output);

// Everything in the file at `descriptor`, from its start; throws std::system_error when it
// cannot be read.
QByteArray read(int descriptor);

} // namespace OutputFile

} // namespace tarvo::app
