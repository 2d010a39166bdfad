// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvo {

// Posted on brax::NotificationCenter::defaultCenter() (on the store's own thread) the first time
// a store that reaches its tasks through another process (the desktop's store) loses its
// connection to it; the object is the store, the payload a QString to show to the user. Here
// rather than with that store, so that the application can listen without its library.
inline constexpr const char* storeConnectionLostNotification = "EdsEventStoreConnectionLost";

} // namespace tarvo
