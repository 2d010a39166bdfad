// SPDX-License-Identifier: GPL-3.0-or-later
// The entry through which openEdsEventStore() (EdsLoader.cpp) reaches this library.
#include "EdsEventStore.h"
#include "EdsLoader.h"

extern "C" __attribute__((visibility("default"))) void
tarvoOpenEdsEventStore(tarvo::EdsConnection* connection) {
    auto store = std::make_shared<tarvo::EdsEventStore>();
    connection->authorized = store->authorizationStatus() == tarvo::AuthorizationStatus::authorized;
    if (!connection->authorized)
        connection->unreachable = store->reachabilityError();
    connection->store = std::move(store);
}
