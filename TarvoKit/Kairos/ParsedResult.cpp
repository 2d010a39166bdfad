// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/ParsedResult.h"

namespace tarvo::kairos {

// start is always built, from empty values when none are given, and takes the reference's day,
// month and year as implied; end is assigned only when endValues is present.
ParsedResult::ParsedResult(Date reference, int at, std::u16string matched, TagSet tagSet,
                           const std::optional<ComponentValues>& startValues,
                           const std::optional<ComponentValues>& endValues, bool moveIndexMode)
    : ref(reference)
    , index(at)
    , text(std::move(matched))
    , tags(tagSet)
    , start(startValues.value_or(ComponentValues{}), reference)
    , isMoveIndexMode(moveIndexMode) {
    if (endValues)
        end = ParsedComponents(*endValues, reference);
}

// A marker carries just an index, the current time as ref and the move-index flag; its other
// members keep their default values.
ParsedResult ParsedResult::moveIndexMarker(int index) {
    ParsedResult marker;
    marker.ref = Date::now();
    marker.index = index;
    marker.isMoveIndexMode = true;
    return marker;
}

} // namespace tarvo::kairos
