// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepeatedProperties.h"

#include <vector>

namespace tarvo::local::RepeatedProperties {

namespace {

// A content line split at the first colon outside a quoted parameter value: the name with
// its parameters, and the value.
struct SplitLine {
    QByteArray head;
    QByteArray value;
};

// Toggles `quoted` at each double quote, so a colon inside a quoted parameter value does not end
// the name. For example, `X-A;P="a:b":v` gives the head `X-A;P="a:b"` and the value `v`.
SplitLine splitLine(const QByteArray& unfolded) {
    bool quoted = false;
    for (qsizetype i = 0; i < unfolded.size(); ++i) {
        if (unfolded[i] == '"')
            quoted = !quoted;
        else if (unfolded[i] == ':' && !quoted)
            return {unfolded.left(i), unfolded.mid(i + 1)};
    }
    // With no colon outside quotes, the whole line is the head and the value is empty.
    // `rawListValues` then yields one empty value.
    return {unfolded, {}};
}

// A raw line (folds and line end included) as one logical line.
QByteArray unfolded(const QByteArray& raw) {
    QByteArray out;
    out.reserve(raw.size());
    // Walks the physical lines, each ending after its '\n' or at the end of `raw`, and strips the
    // CR/LF from each. Every line but the first loses one leading space or tab. For example,
    // "CATEGORIES:a,b\r\n ,c\r\n" becomes "CATEGORIES:a,b,c".
    qsizetype start = 0;
    while (start < raw.size()) {
        qsizetype end = raw.indexOf('\n', start);
        end = end < 0 ? raw.size() : end + 1;
        QByteArrayView physical(raw.constData() + start, end - start);
        while (physical.endsWith('\n') || physical.endsWith('\r'))
            physical.chop(1);
        if (start > 0 && (physical.startsWith(' ') || physical.startsWith('\t')))
            physical = physical.sliced(1);
        out += physical;
        start = end;
    }
    return out;
}

} // namespace

// A backslash skips the byte after it, so an escaped comma never splits. "a\,b,c" gives ["a\,b",
// "c"]. The value is appended after the loop, so an empty input still gives one empty entry.
QList<QByteArray> rawListValues(const QByteArray& value) {
    QList<QByteArray> values;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            ++i;
        } else if (value[i] == ',') {
            values.append(value.mid(start, i - start));
            start = i + 1;
        }
    }
    values.append(value.mid(start));
    return values;
}

QString unescapedText(const QByteArray& value) {
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash as the last byte has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        // Only n and N become a newline; any other escaped byte stands for itself, so "\;" gives
        // ";" and "\\" gives "\".
        out += next == 'n' || next == 'N' ? '\n' : next;
    }
    return QString::fromUtf8(out);
}

QByteArray escapedText(const QString& text) {
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() + 8);
    for (const char c : utf8) {
        switch (c) {
        case '\\':
        case ',':
        case ';':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        // A CR is dropped, so a CRLF in the text is written as a single "\n" escape.
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray foldedLine(const QByteArray& line) {
    constexpr qsizetype kOctets = 75;
    QByteArray out;
    // Each fold adds three bytes (CR, LF and the leading space), and the final line end adds two.
    out.reserve(line.size() + line.size() / kOctets * 3 + 2);
    qsizetype start = 0;
    // The first segment holds 75 octets. Each later one holds 74, since its leading space counts
    // toward the 75. A 160-byte ASCII line is split 75 + 74 + 11.
    qsizetype room = kOctets;
    while (line.size() - start > room) {
        // Backs `end` off continuation bytes (10xxxxxx), so that `end` lands on a lead byte. The
        // loop stops at start + 1, so each segment keeps at least one byte and the loop always
        // advances.
        qsizetype end = start + room;
        // Never between the bytes of one character.
        while (end > start + 1 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        out += QByteArrayView(line.constData() + start, end - start);
        out += "\r\n ";
        start = end;
        room = kOctets - 1;
    }
    out += QByteArrayView(line.constData() + start, line.size() - start);
    out += "\r\n";
    return out;
}

bool isParentRelation(const QByteArray& unfoldedLine) {
    // Index 0 is the property name. Only the parameters after it are checked, name and value
    // compared case-insensitively.
    const QList<QByteArray> parameters = splitLine(unfoldedLine).head.split(';');
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const qsizetype equals = parameters[i].indexOf('=');
        if (equals < 0 || parameters[i].left(equals).trimmed().toUpper() != "RELTYPE")
            continue;
        QByteArray type = parameters[i].mid(equals + 1).trimmed().toUpper();
        if (type.startsWith('"') && type.endsWith('"') && type.size() >= 2)
            type = type.mid(1, type.size() - 2);
        // The first RELTYPE decides, quoted or not; a line with no RELTYPE counts as the parent.
        return type == "PARENT";
    }
    return true;
}

QByteArray categoriesText(const QList<QByteArray>& rawLines, const QStringList& categories) {
    // Empty categories are never written. Each wanted category can be matched once, so a value
    // repeated in the file beyond the wanted count is dropped.
    QStringList remaining;
    for (const QString& category : categories) {
        if (!category.isEmpty())
            remaining.append(category);
    }
    // Each line's values that stay, in their own spelling.
    std::vector<QList<QByteArray>> kept(std::size_t(rawLines.size()));
    std::vector<bool> whole(std::size_t(rawLines.size()));
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        const QList<QByteArray> values = rawListValues(splitLine(unfolded(rawLines[i])).value);
        for (const QByteArray& value : values) {
            const qsizetype at = remaining.indexOf(unescapedText(value));
            if (at >= 0) {
                remaining.removeAt(at);
                kept[std::size_t(i)].append(value);
            }
        }
        whole[std::size_t(i)] = kept[std::size_t(i)].size() == values.size();
    }
    QList<QByteArray> added;
    for (const QString& category : std::as_const(remaining))
        added.append(escapedText(category));
    if (rawLines.isEmpty())
        return added.isEmpty() ? QByteArray() : foldedLine("CATEGORIES:" + added.join(','));
    QByteArray out;
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        QList<QByteArray> values = kept[std::size_t(i)];
        // New tags join the first line: todoman 4.1 cannot read a to-do with several.
        if (i == 0)
            values += added;
        // The first line is rewritten when new values join it, even if all its values stay. A line
        // left with no values is dropped. The example gives a refolded "CATEGORIES:a,d" followed
        // by the raw second line.
        if (whole[std::size_t(i)] && (i > 0 || added.isEmpty()))
            out += rawLines[i];
        else if (!values.isEmpty())
            out += foldedLine(splitLine(unfolded(rawLines[i])).head + ':' + values.join(','));
    }
    return out;
}

QByteArray relatedToText(const QList<QByteArray>& rawLines, const QString& parent) {
    QByteArray out;
    // Every parent line is dropped, the other lines stay raw, and the single new parent line goes
    // after them.
    for (const QByteArray& raw : rawLines) {
        if (!isParentRelation(unfolded(raw)))
            out += raw;
    }
    if (!parent.isEmpty())
        out += foldedLine("RELATED-TO;RELTYPE=PARENT:" + escapedText(parent));
    return out;
}

} // namespace tarvo::local::RepeatedProperties
