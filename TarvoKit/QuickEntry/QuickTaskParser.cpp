// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickTaskParser.h"

#include <TarvoKit/Entities/List.h>

#include <QRegularExpression>

namespace tarvo {
namespace {

// The same text with every unpaired surrogate replaced by U+FFFD, so that the regular
// expressions (which need valid UTF-16) see a string of the same length.
QString validUtf16(const QString& text) {
    QString copy = text;
    const qsizetype size = copy.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = copy[i];
        if (c.isHighSurrogate() && i + 1 < size && copy[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            copy[i] = QChar::ReplacementCharacter;
        }
    }
    return copy;
}

// "#word" or "{words or bars}" with the closing brace optional.
const QRegularExpression& listTokenPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"((#\w+)|(\{[\w|\s]+\}?))"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Where the token naming `title` first stands in `line`: "#title" (not followed by another
// word character) or "{title" with an optional closing brace, ignoring case. The title is text,
// not a pattern: "C++" or "a|b" match only themselves.
std::optional<TextRange> listTitleRange(const QString& line, const QString& title) {
    const QString escaped = QRegularExpression::escape(title);
    const QRegularExpression pattern(QStringLiteral(R"((#%1(?!\w))|(\{%1\}?))").arg(escaped),
                                     QRegularExpression::UseUnicodePropertiesOption |
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return TextRange{match.capturedStart(), match.capturedLength()};
}

// "+tag": a plus at the start of a word, then a letter and word characters or hyphens.
const QRegularExpression& tagPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"((?<!\S)\+(\p{L}[\w-]*))"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Removes every occurrence of `token` from `text`.
QString removingAll(QString text, const QString& token) {
    return token.isEmpty() ? text : text.remove(token, Qt::CaseSensitive);
}

} // namespace

QuickTaskParser::TaskDescription QuickTaskParser::parse(const QString& string,
                                                        const std::vector<List*>& lists,
                                                        const QDateTime& now) const {
    QStringList titles;
    titles.reserve(static_cast<qsizetype>(lists.size()));
    for (const List* list : lists)
        titles << (list ? list->title() : QString());
    TaskDescription description = parse(string, titles, now);
    if (description.listIndex >= 0)
        description.list = lists[static_cast<std::size_t>(description.listIndex)];
    return description;
}

QuickTaskParser::TaskDescription QuickTaskParser::parse(const QString& string,
                                                        const QStringList& listTitles,
                                                        const QDateTime& now) const {
    TaskDescription description;
    description.kairosItem = m_kairos.parse(string, now);
    description.string =
        trimmedBlanks(description.kairosItem ? description.kairosItem->title() : string);
    const QString& base = description.string;
    // Tags typed after the flag ("Pay rent !! +home") leave it the line's last word.
    static const QRegularExpression trailingTags(QStringLiteral(R"((?:\s+\+\p{L}[\w-]*)+$)"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    description.flagged = base.endsWith(QStringLiteral("!!")) ||
                          validUtf16(base).remove(trailingTags).endsWith(u"!!");

    QString title = base;
    const QRegularExpressionMatch token = listTokenPattern().match(validUtf16(base));
    if (token.hasMatch()) {
        const TextRange range{token.capturedStart(), token.capturedLength()};
        const QString tokenText = base.mid(range.location, range.length);
        description.parsedList = tokenText;
        description.parsedListRange = range;
        QString name = tokenText;
        name.remove(u'{').remove(u'}').remove(u'#');
        for (qsizetype i = 0; i < listTitles.size(); ++i) {
            if (listTitles[i].compare(name, Qt::CaseInsensitive) != 0)
                continue;
            description.listIndex = static_cast<int>(i);
            description.listTitleRange = listTitleRange(validUtf16(string), listTitles[i]);
            break;
        }
        title = removingAll(title, tokenText);
    }
    QString withoutTags;
    qsizetype copied = 0;
    const QString checked = validUtf16(title);
    for (auto it = tagPattern().globalMatch(checked); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString tag = title.mid(match.capturedStart(1), match.capturedLength(1));
        if (!description.tags.contains(tag, Qt::CaseInsensitive))
            description.tags << tag;
        withoutTags += QStringView(title).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        // One blank goes with the tag, so that no double blank is left behind.
        if (copied < title.size() && title[copied] == u' ')
            ++copied;
    }
    if (copied > 0)
        title = trimmedBlanks(withoutTags + title.mid(copied));
    if (description.flagged && title.endsWith(QStringLiteral("!!")))
        title.chop(2);
    description.title = trimmedBlanks(title);
    return description;
}

} // namespace tarvo
