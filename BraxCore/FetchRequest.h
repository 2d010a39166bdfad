// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/Predicate.h>

#include <QString>

#include <vector>

namespace brax {

// One sort key of a fetch: an attribute, ascending or descending. Objects without a value sort
// before every value (ascending); strings compare by code point.
struct SortDescriptor {
    QString key;
    bool ascending = true;
};

// What to fetch: the objects of an entity (and of its sub-entities) that satisfy the predicate,
// in the order of the sort descriptors (ties in the order the objects were inserted), at most
// fetchLimit of them (0: no limit). Unsaved changes of the context count: inserted objects are
// found, deleted ones are not, changed ones are judged by their current values.
struct FetchRequest {
    QString entityName;
    Predicate predicate;
    std::vector<SortDescriptor> sortDescriptors;
    int fetchLimit = 0;
    bool includesSubentities = true;

    FetchRequest() = default;
    explicit FetchRequest(QString entity, Predicate condition = {})
        : entityName(std::move(entity))
        , predicate(std::move(condition)) {}
};

} // namespace brax
