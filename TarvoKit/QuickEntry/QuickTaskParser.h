// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/QuickEntry/KairosParseHelper.h>
#include <TarvoKit/QuickEntry/KairosParseItem.h>
#include <TarvoKit/QuickEntry/TextRange.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvo {

class List;

// Reads one quick-entry line such as "Buy milk tomorrow 5pm #groceries !!" into the parts of a
// new task: the date (through KairosParseHelper), a list token ("#groceries" or "{Home Stuff}",
// the first one only) matched against the user's lists by title ignoring case, tags ("+home",
// a "+" at the start of a word followed by a letter) and a final "!!" that flags the task.
class QuickTaskParser {
public:
    struct TaskDescription {
        // The line without its date text, blanks trimmed.
        QString string;
        // The task's title: `string` without the list token, the tags and the final "!!",
        // blanks trimmed.
        QString title;
        // The list token as it stands in `string`, with its "#" or braces.
        std::optional<QString> parsedList;
        std::optional<TextRange> parsedListRange;
        // Where the matched list's token stands in the line as typed; only when a list matched.
        std::optional<TextRange> listTitleRange;
        // The matched list (from the lists given to parse()), or null.
        List* list = nullptr;
        // The index of the matched title among the titles given to parse(), or -1.
        int listIndex = -1;
        std::optional<KairosParseItem> kairosItem;
        bool flagged = false;
        // The "+tag" words without their "+", each once (ignoring case), in line order; the
        // title no longer holds them.
        QStringList tags;

        std::optional<QDateTime> dueDate() const {
            return kairosItem ? std::optional(kairosItem->dueDate()) : std::nullopt;
        }
        // The RRULE of a repeating date ("every Monday"), without the "RRULE:" prefix.
        std::optional<QString> recurrenceRule() const {
            return kairosItem ? kairosItem->recurrenceRule() : std::nullopt;
        }
    };

    QuickTaskParser() = default;

    // Parses `string` against the user's lists, in their order; `now` is the reference time
    // (the current time when invalid).
    TaskDescription parse(const QString& string, const std::vector<List*>& lists,
                          const QDateTime& now = QDateTime()) const;
    // The same against plain list titles; the match is reported by `listIndex` only.
    TaskDescription parse(const QString& string, const QStringList& listTitles,
                          const QDateTime& now = QDateTime()) const;

private:
    KairosParseHelper m_kairos;
};

} // namespace tarvo
