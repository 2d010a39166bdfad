// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsLoader.h"

#include <TarvoKit/Loader/SideLibrary.h>

// The entry of the EDS library (EdsEntry.cpp).
using OpenEdsEventStore = void (*)(tarvo::EdsConnection*);

namespace tarvo {

EdsConnection openEdsEventStore() {
    // Packages ship the library apart (tarvo-eds), so that the desktop's store is no dependency
    // of Tarvo.
    const auto entry = reinterpret_cast<OpenEdsEventStore>(sideLibraryEntry(
        "libTarvoKitEds.so", "tarvoOpenEdsEventStore", "Evolution Data Server", "tarvo-eds"));
    EdsConnection connection;
    entry(&connection);
    return connection;
}

} // namespace tarvo
