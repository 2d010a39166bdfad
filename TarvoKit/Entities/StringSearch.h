// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace tarvo {

// Locale-aware containment of one search string in texts, ignoring case and diacritics ("cafe"
// is found in "Café au lait"): ICU string search with a collator of primary strength for the
// current locale. Prepared once per search string and reused for many texts; thread-safe.
class StringSearch {
public:
    explicit StringSearch(const QString& pattern);
    ~StringSearch();
    StringSearch(const StringSearch&) = delete;
    StringSearch& operator=(const StringSearch&) = delete;

    // False for an empty pattern or text.
    bool isFoundIn(const QString& text) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tarvo
