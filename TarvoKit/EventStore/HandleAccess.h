// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <mutex>

namespace tarvo::detail {

// Locked member access for the shared data of the handle classes (Calendar, Reminder): a null
// handle reads as `fallback` and ignores writes.
template <class Data, class T>
T readMember(const std::shared_ptr<Data>& d, T Data::*member, T fallback = T()) {
    if (!d)
        return fallback;
    std::lock_guard lock(d->mutex);
    return (*d).*member;
}

template <class Data, class T, class V>
void writeMember(const std::shared_ptr<Data>& d, T Data::*member, V&& value) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    (*d).*member = std::forward<V>(value);
}

} // namespace tarvo::detail
