// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/EventStore.h>

#include <QString>

#include <memory>

namespace tarvo {

// The desktop's event store with its state at connection. EdsEventStore and the EDS client
// libraries (GLib, libsoup, NSS, Kerberos...) live in a library of their own, loaded only by a
// process that uses them: the command line and the application on a folder of files start
// without them.
struct EdsConnection {
    std::shared_ptr<EventStore> store;
    // Whether EDS answered when the store connected; when not, why, ready to be shown to the
    // user.
    bool authorized = false;
    QString unreachable;
};

// Loads the library (once) and connects a new EdsEventStore. Throws std::runtime_error when the
// library cannot be loaded.
EdsConnection openEdsEventStore();

} // namespace tarvo
