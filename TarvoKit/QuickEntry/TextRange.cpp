// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRange.h"

namespace tarvo {

// Moves two indices inward past spaces and tabs only, so " \ta\n " gives "a\n"; an empty or
// all-blank view gives an empty string.
QString trimmedBlanks(QStringView text) {
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

} // namespace tarvo
