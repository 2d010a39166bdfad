// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountService.h"

#include <TarvoKit/Loader/SideLibrary.h>

// The entry of the CalDAV library (CalDavEntry.cpp).
using OpenAccountService = tarvo::AccountService* (*)(const QString*, const QString*);

namespace tarvo {

std::unique_ptr<AccountService> openAccountService(const QString& databasePath,
                                                   const QString& root) {
    // The entry is found by name at run time. The pointer type has to match
    // tarvoOpenAccountService in CalDavEntry.cpp, and nothing checks that across the cast.
    const auto entry = reinterpret_cast<OpenAccountService>(
        sideLibraryEntry("libTarvoKitCalDav.so", "tarvoOpenAccountService", "CalDAV"));
    // The unique_ptr owns the object the library made and deletes it through AccountService's
    // virtual destructor.
    return std::unique_ptr<AccountService>(entry(&databasePath, &root));
}

} // namespace tarvo
