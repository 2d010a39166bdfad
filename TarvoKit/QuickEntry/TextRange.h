// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace tarvo {

// A stretch of a string: where it starts and how long it is, both in UTF-16 code units.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    bool operator==(const TextRange&) const = default;
};

// `text` without the spaces and tabs at either end (line breaks are kept).
QString trimmedBlanks(QStringView text);

} // namespace tarvo
