// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvo::app {

// Where the running copy of the application is reached: its object on the session bus, its
// local socket and the instance lock beside it. Commands use these to hand their work to the
// running copy; SingleInstance (in the tray application) holds them.
namespace InstanceAddress {

// Object path and interface of the running copy's bus object.
QString objectPath();
QString interfaceName(const QString& applicationId);

// The local socket of the running copy, and the instance lock beside it.
QString localSocketPath(const QString& applicationId);
QString lockFilePath(const QString& applicationId);

// True when another process holds the instance (checks without claiming).
bool isRunning(const QString& applicationId);

} // namespace InstanceAddress

} // namespace tarvo::app
