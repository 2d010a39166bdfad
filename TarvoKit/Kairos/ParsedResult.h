// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/ComponentUnit.h"
#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedComponents.h"
#include "TarvoKit/Kairos/Recurrence.h"
#include "TarvoKit/Kairos/TagUnit.h"

#include <optional>
#include <string>

namespace tarvo::kairos {

// One date expression found in a text: where it is, what it says, and who produced it.
// `index` and the length of `text` count UTF-16 code units.
struct ParsedResult {
    ParsedResult() = default;
    // `start` and, when given, `end` are built as ParsedComponents(components, ref).
    ParsedResult(Date ref, int index, std::u16string text, TagSet tags = {},
                 const std::optional<ComponentValues>& start = std::nullopt,
                 const std::optional<ComponentValues>& end = std::nullopt,
                 bool isMoveIndexMode = false);

    // A marker that carries no date and only tells the scan loop to continue at `index`.
    static ParsedResult moveIndexMarker(int index);

    // The offset just past the expression: index + length of text.
    int endIndex() const { return index + static_cast<int>(text.size()); }

    Date ref;
    int index = 0;
    std::u16string text;
    TagSet tags;
    ParsedComponents start;
    std::optional<ParsedComponents> end;
    bool isMoveIndexMode = false;
    // For a repeating date ("every Monday"): how it repeats; start is its first occurrence.
    std::optional<Recurrence> recurrence;

    bool operator==(const ParsedResult&) const = default;
};

} // namespace tarvo::kairos
