// SPDX-License-Identifier: GPL-3.0-or-later
// The entry through which openAccountService() (AccountServiceLoader.cpp) reaches this library.
#include "AccountManager.h"

extern "C" __attribute__((visibility("default"))) tarvo::AccountService*
tarvoOpenAccountService(const QString* databasePath, const QString* root) {
    return new tarvo::caldav::AccountManager(
        *databasePath, *root, std::make_unique<tarvo::caldav::KeychainPasswordStore>());
}
