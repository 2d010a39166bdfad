// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/ParsedResult.h"

namespace tarvo::kairos {

ParsedResult::ParsedResult(Date ref, int index, std::u16string text, TagSet tags,
                           const std::optional<ComponentValues>& start,
                           const std::optional<ComponentValues>& end, bool isMoveIndexMode)
    : ref(ref)
    , index(index)
    , text(std::move(text))
    , tags(tags)
    , start(start.value_or(ComponentValues{}), ref)
    , isMoveIndexMode(isMoveIndexMode) {
    if (end)
        this->end = ParsedComponents(*end, ref);
}

ParsedResult ParsedResult::moveIndexMarker(int index) {
    ParsedResult marker;
    marker.ref = Date::now();
    marker.index = index;
    marker.isMoveIndexMode = true;
    return marker;
}

} // namespace tarvo::kairos
