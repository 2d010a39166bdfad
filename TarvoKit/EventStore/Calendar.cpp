// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calendar.h"

#include "HandleAccess.h"

namespace tarvo {

using detail::readMember;
using detail::writeMember;

// Shared state behind a handle: every copy of a Calendar points at the same Data, so a field
// written here is seen through each copy. The mutex is mutable so that it can be locked through a
// const Data.
struct Calendar::Data {
    mutable std::mutex mutex;
    QString identifier;
    QString title;
    std::optional<RgbColor> color;
    Source source;
    // A new list counts as writable until its backend says otherwise.
    bool allowsContentModifications = true;
};

// Leaves `d` empty, which isNull() reports as a handle to no list.
Calendar::Calendar() = default;

// Allocates the Data that all copies of the returned handle share; the title stays empty and the
// colour unset until they are set.
Calendar Calendar::create(const QString& identifier, const Source& source) {
    Calendar calendar;
    calendar.d = std::make_shared<Data>();
    calendar.d->identifier = identifier;
    calendar.d->source = source;
    return calendar;
}

QString Calendar::calendarIdentifier() const {
    return readMember(d, &Data::identifier);
}

QString Calendar::title() const {
    return readMember(d, &Data::title);
}

void Calendar::setTitle(const QString& title) {
    writeMember(d, &Data::title, title);
}

std::optional<RgbColor> Calendar::color() const {
    return readMember(d, &Data::color);
}

void Calendar::setColor(const std::optional<RgbColor>& color) {
    writeMember(d, &Data::color, color);
}

Source Calendar::source() const {
    return readMember(d, &Data::source);
}

void Calendar::setSource(const Source& source) {
    writeMember(d, &Data::source, source);
}

bool Calendar::allowsContentModifications() const {
    return readMember(d, &Data::allowsContentModifications);
}

void Calendar::setAllowsContentModifications(bool allows) {
    writeMember(d, &Data::allowsContentModifications, allows);
}

} // namespace tarvo
