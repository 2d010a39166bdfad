// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemText.h"

#include <TarvoKit/EventStore/Local/ICalCodec.h>

#include <QCoreApplication>
#include <QHash>

#include <vector>

namespace tarvo::caldav {
namespace {

// One content line: its bytes as written (with folds and line end), unfolded without the line
// end, and its name in upper case (for BEGIN and END, the name and the component's).
struct Line {
    QByteArray raw;
    QByteArray logical;
    QByteArray name;
    QByteArray component; // for BEGIN and END lines
};

// Removes a trailing LF and then a trailing CR, so both CRLF and bare LF endings go.
QByteArray withoutLineEnd(QByteArray line) {
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// Where the value starts: after the first colon outside a quoted parameter value.
qsizetype valueStart(const QByteArray& logical) {
    // Quotes toggle, so a colon inside a quoted parameter value is skipped. In X;P="a:b":v the
    // value starts after the third colon. -1 means the line has no value at all.
    bool quoted = false;
    for (qsizetype i = 0; i < logical.size(); ++i) {
        if (logical[i] == '"')
            quoted = !quoted;
        else if (logical[i] == ':' && !quoted)
            return i + 1;
    }
    return -1;
}

// Splits the text at LF, keeping each line end in `raw`. A line starting with a space or tab
// continues the previous line: raw takes it as written, and logical takes it without the blank and
// the line end. Blank lines before the first line are dropped, while later blank lines stay with
// an empty name.
std::vector<Line> linesOf(const QByteArray& text) {
    std::vector<Line> lines;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype end = text.indexOf('\n', position);
        end = end < 0 ? text.size() : end + 1;
        const QByteArray physical = text.mid(position, end - position);
        position = end;
        // A folded line that comes before any line is kept as a line of its own.
        if ((physical.startsWith(' ') || physical.startsWith('\t')) && !lines.empty()) {
            lines.back().raw += physical;
            lines.back().logical += withoutLineEnd(physical.mid(1));
            continue;
        }
        if (withoutLineEnd(physical).isEmpty() && lines.empty())
            continue;
        Line line;
        line.raw = physical;
        line.logical = withoutLineEnd(physical);
        lines.push_back(std::move(line));
    }
    // Names are read only after the folds are joined, so a name or component cut by a fold still
    // comes out whole.
    for (Line& line : lines) {
        qsizetype nameEnd = 0;
        while (nameEnd < line.logical.size() && line.logical[nameEnd] != ';' &&
               line.logical[nameEnd] != ':')
            ++nameEnd;
        line.name = line.logical.left(nameEnd).trimmed().toUpper();
        if (line.name == "BEGIN" || line.name == "END") {
            const qsizetype start = valueStart(line.logical);
            line.component = start < 0 ? QByteArray() : line.logical.mid(start).trimmed().toUpper();
        }
    }
    return lines;
}

// The index of the END line that closes the BEGIN at `begin`; -1 when unbalanced.
qsizetype closingLine(const std::vector<Line>& lines, qsizetype begin) {
    int depth = 0;
    for (qsizetype i = begin; i < qsizetype(lines.size()); ++i) {
        if (lines[size_t(i)].name == "BEGIN")
            ++depth;
        else if (lines[size_t(i)].name == "END" && --depth == 0)
            return lines[size_t(i)].component == lines[size_t(begin)].component ? i : -1;
    }
    return -1;
}

// Components are compared in upper case, since linesOf upper-cased them.
qsizetype firstBegin(const std::vector<Line>& lines, const QByteArray& component,
                     qsizetype from = 0) {
    for (qsizetype i = from; i < qsizetype(lines.size()); ++i) {
        if (lines[size_t(i)].name == "BEGIN" && lines[size_t(i)].component == component)
            return i;
    }
    return -1;
}

// A VTODO's content by property: every line of one name (or every line of the nested components
// of one kind) in order, as written and as compared.
struct Entry {
    QByteArray raw;
    QByteArray compared;
};

// `begin` and `end` index the first VTODO's BEGIN and END in `lines`. `order` keeps each key where
// it first appears, so a merge can write keys in a side's own order.
struct TodoParts {
    std::vector<Line> lines;
    qsizetype begin = -1;
    qsizetype end = -1;
    QHash<QByteArray, Entry> entries;
    std::vector<QByteArray> order;
    bool valid() const { return begin >= 0 && end > begin; }
};

// Each line inside the VTODO is filed under its name. A nested BEGIN takes every line through its
// END under the component's kind, so two VALARMs form one entry. Repeated properties such as two
// CATEGORIES lines also join in one entry, in order.
TodoParts partsOf(const QByteArray& text) {
    TodoParts parts;
    parts.lines = linesOf(text);
    parts.begin = firstBegin(parts.lines, "VTODO");
    if (parts.begin < 0)
        return parts;
    parts.end = closingLine(parts.lines, parts.begin);
    if (parts.end < 0)
        return parts;
    for (qsizetype i = parts.begin + 1; i < parts.end; ++i) {
        const Line& line = parts.lines[size_t(i)];
        QByteArray key = line.name;
        qsizetype last = i;
        if (line.name == "BEGIN") {
            key = line.component;
            last = closingLine(parts.lines, i);
            // An unbalanced nested component is cut off before END:VTODO, so no entry ever takes
            // that line.
            if (last < 0 || last >= parts.end)
                last = parts.end - 1;
        }
        auto it = parts.entries.find(key);
        if (it == parts.entries.end()) {
            it = parts.entries.insert(key, {});
            parts.order.push_back(key);
        }
        for (qsizetype j = i; j <= last; ++j) {
            it->raw += parts.lines[size_t(j)].raw;
            // A last line without a line end gets CRLF, so entries written one after another never
            // run together.
            if (!it->raw.endsWith('\n'))
                it->raw += "\r\n";
            // Entries are compared by logical lines, so refolding or CRLF against LF counts as no
            // change.
            it->compared += parts.lines[size_t(j)].logical + '\n';
        }
        i = last;
    }
    return parts;
}

// The time zones (TZID -> the component's lines) a text defines.
QHash<QByteArray, QByteArray> timeZonesOf(const std::vector<Line>& lines) {
    QHash<QByteArray, QByteArray> zones;
    for (qsizetype i = firstBegin(lines, "VTIMEZONE"); i >= 0;
         i = firstBegin(lines, "VTIMEZONE", i + 1)) {
        const qsizetype end = closingLine(lines, i);
        if (end < 0)
            break;
        QByteArray raw;
        QByteArray id;
        for (qsizetype j = i; j <= end; ++j) {
            raw += lines[size_t(j)].raw;
            if (lines[size_t(j)].name == "TZID")
                id = lines[size_t(j)].logical.mid(valueStart(lines[size_t(j)].logical)).trimmed();
        }
        zones.insert(id, raw);
        i = end;
    }
    return zones;
}

// When both sides change these properties differently, the merge raises no conflict.
bool isStamp(const QByteArray& key) {
    return key == "DTSTAMP" || key == "LAST-MODIFIED" || key == "SEQUENCE";
}

// Backslash, semicolon and comma get a backslash, and a newline becomes \n. For example, a,b plus
// a newline and c becomes a\,b\nc.
QByteArray escapedText(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            escaped += u'\\';
        if (c == u'\n') {
            escaped += QStringLiteral("\\n");
            continue;
        }
        escaped += c;
    }
    return escaped.toUtf8();
}

// A content line folded at 75 octets, never inside a UTF-8 sequence, with CRLF.
QByteArray folded(const QByteArray& logical) {
    QByteArray out;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < logical.size(); ++i) {
        const auto byte = static_cast<unsigned char>(logical[i]);
        const bool continuation = (byte & 0xC0) == 0x80;
        // lineLength counts the octets of the current physical line. Once 74 are written, a fold
        // goes in before the next byte that starts a character. The continuation blank counts as
        // 1.
        if (lineLength >= 74 && !continuation) {
            out += "\r\n ";
            lineLength = 1;
        }
        out += char(byte);
        ++lineLength;
    }
    return out + "\r\n";
}

} // namespace

// The size is checked before anything is parsed. kMaximumItemSize / (1024 * 1024) is 1, so the
// message says "larger than 1 MiB".
ItemCheck checkItem(const QByteArray& text) {
    ItemCheck check;
    if (text.size() > kMaximumItemSize) {
        check.problem =
            QCoreApplication::translate("tarvo::caldav::ItemText", "it is larger than %1 MiB")
                .arg(kMaximumItemSize / (1024 * 1024));
        return check;
    }
    const std::vector<Line> lines = linesOf(text);
    if (lines.empty() || lines.front().name != "BEGIN" || lines.front().component != "VCALENDAR" ||
        closingLine(lines, 0) != qsizetype(lines.size()) - 1) {
        check.problem =
            QCoreApplication::translate("tarvo::caldav::ItemText", "it is not an iCalendar object");
        return check;
    }
    for (const Line& line : lines) {
        // A blank line inside the text also fails here, because its name is empty.
        if (valueStart(line.logical) < 0 || line.name.isEmpty()) {
            check.problem = QCoreApplication::translate("tarvo::caldav::ItemText",
                                                        "it has a line that is not iCalendar");
            return check;
        }
    }
    const TodoParts parts = partsOf(text);
    // A calendar object without a VTODO is no error: the kind is notATask and there is no problem.
    if (parts.begin < 0) {
        check.kind = ItemKind::notATask;
        return check;
    }
    const auto parsed = local::ICalCodec::parse(text);
    // The VTODO must be balanced, and ICalCodec must read fields with a UID. The parser's
    // warnings, joined with "; ", are preferred as the reason.
    if (!parts.valid() || !parsed.fields || parsed.fields->uid.isEmpty()) {
        check.problem =
            parsed.warnings.isEmpty()
                ? QCoreApplication::translate("tarvo::caldav::ItemText", "its to-do cannot be read")
                : parsed.warnings.join(u"; ");
        return check;
    }
    check.kind = ItemKind::task;
    check.uid = parsed.fields->uid;
    return check;
}

// Byte-equal texts match at once. Otherwise the logical lines must agree one by one, so order
// still matters but folding and line ends do not.
bool sameContent(const QByteArray& a, const QByteArray& b) {
    if (a == b)
        return true;
    const std::vector<Line> left = linesOf(a);
    const std::vector<Line> right = linesOf(b);
    if (left.size() != right.size())
        return false;
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i].logical != right[i].logical)
            return false;
    }
    return true;
}

// When either side lacks a readable VTODO, the server's text is kept. The conflict flag is set
// only if the local text says something else. An empty base makes every base value empty.
MergeResult mergeItem(const QByteArray& base, const QByteArray& local, const QByteArray& remote) {
    const TodoParts b = partsOf(base);
    const TodoParts l = partsOf(local);
    const TodoParts r = partsOf(remote);
    if (!l.valid() || !r.valid())
        return {remote, !sameContent(local, remote)};
    MergeResult result;
    bool tookLocal = false;
    // Merges three ways, key by key. With SUMMARY A in base, B locally and A on the server, the
    // local lines are taken. With A, B and C, the server's C stays and a conflict is flagged. A
    // property removed locally and unchanged on the server returns null, so it is dropped.
    const auto chosen = [&](const QByteArray& key) -> const Entry* {
        const auto find = [&key](const TodoParts& parts) -> const Entry* {
            const auto it = parts.entries.constFind(key);
            return it == parts.entries.cend() ? nullptr : &*it;
        };
        const Entry* inBase = find(b);
        const Entry* inLocal = find(l);
        const Entry* inRemote = find(r);
        const auto compared = [](const Entry* entry) {
            return entry ? entry->compared : QByteArray();
        };
        const QByteArray baseValue = compared(inBase);
        const QByteArray localValue = compared(inLocal);
        const QByteArray remoteValue = compared(inRemote);
        // When local agrees with the server or is unchanged, the server's lines are used. These
        // are null when the server removed the property.
        if (localValue == remoteValue || localValue == baseValue)
            return inRemote;
        if (remoteValue == baseValue) {
            tookLocal = true;
            return inLocal;
        }
        // Both sides changed it: the server's value stays; stamps are no change of the task.
        if (!isStamp(key))
            result.conflict = true;
        return inRemote;
    };
    QByteArray body;
    QSet<QByteArray> done;
    // The server's keys come first in its order, then the keys only local has, in local's order.
    for (const QByteArray& key : r.order) {
        done.insert(key);
        if (const Entry* entry = chosen(key))
            body += entry->raw;
    }
    for (const QByteArray& key : l.order) {
        if (done.contains(key))
            continue;
        if (const Entry* entry = chosen(key))
            body += entry->raw;
    }
    QByteArray zones;
    // Only a local entry can refer to a time zone the server's text lacks. Such a zone is added
    // when "TZID=" plus its id occurs in the body.
    if (tookLocal) {
        const auto remoteZones = timeZonesOf(r.lines);
        const auto localZones = timeZonesOf(l.lines);
        for (auto it = localZones.cbegin(); it != localZones.cend(); ++it) {
            if (!remoteZones.contains(it.key()) && body.contains("TZID=" + it.key()))
                zones += it.value();
        }
    }
    QByteArray& text = result.text;
    // Lines outside the VTODO are copied from the server byte for byte. Zones go before
    // BEGIN:VTODO, and the body replaces the lines between BEGIN and END.
    for (qsizetype i = 0; i < qsizetype(r.lines.size()); ++i) {
        if (i == r.begin)
            text += zones;
        if (i > r.begin && i < r.end) {
            if (i == r.begin + 1)
                text += body;
            continue;
        }
        text += r.lines[size_t(i)].raw;
        // The BEGIN line gets a line end so the body starts on a line of its own.
        if (i == r.begin && !text.endsWith('\n'))
            text += "\r\n";
    }
    // With no lines between BEGIN and END, index begin + 1 is the END line, so the loop never
    // wrote the body. It goes before the last literal "END:VTODO".
    if (r.end == r.begin + 1) {
        // An empty to-do on the server: the body goes before its END line.
        const qsizetype endAt = text.lastIndexOf("END:VTODO");
        text.insert(endAt, body);
    }
    return result;
}

// The first SUMMARY line is used, skipping any parameters. A backslash pair unescapes to its
// second character, and \n or \N becomes a newline. For example, SUMMARY:a\,b gives a,b.
QString titleOf(const QByteArray& text) {
    const TodoParts parts = partsOf(text);
    if (!parts.valid() || !parts.entries.contains("SUMMARY"))
        return {};
    QByteArray logical = parts.entries.value("SUMMARY").compared;
    logical = logical.left(logical.indexOf('\n'));
    const QByteArray value = logical.mid(valueStart(logical));
    QString title;
    const QString escaped = QString::fromUtf8(value);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'\\' && i + 1 < escaped.size()) {
            ++i;
            title += (escaped[i] == u'n' || escaped[i] == u'N') ? u'\n' : escaped[i];
        } else {
            title += escaped[i];
        }
    }
    return title;
}

// Copies local line by line, swapping the top-level UID and SUMMARY of the VTODO. If there is no
// SUMMARY, one goes in before END:VTODO. Without a valid VTODO the text is copied unchanged apart
// from added line ends.
QByteArray conflictCopy(const QByteArray& local, const QString& uid) {
    const std::vector<Line> lines = linesOf(local);
    const TodoParts parts = partsOf(local);
    const QString title =
        QCoreApplication::translate("tarvo::caldav::ItemText", "%1 (conflict copy)",
                                    "The title of a task kept from this computer when the "
                                    "server changed the same task differently")
            .arg(titleOf(local));
    QByteArray text;
    bool wroteTitle = false;
    int depth = 0;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const Line& line = lines[size_t(i)];
        const bool inTodo = parts.valid() && i > parts.begin && i < parts.end;
        // Depth rises on the nested BEGIN before topLevel is worked out and falls only after its
        // END. A UID or SUMMARY inside a VALARM, and the BEGIN and END lines themselves, are never
        // top level.
        if (line.name == "BEGIN" && inTodo)
            ++depth;
        const bool topLevel = inTodo && depth == 0;
        if (topLevel && line.name == "UID") {
            text += folded("UID:" + uid.toUtf8());
        } else if (topLevel && line.name == "SUMMARY") {
            text += folded("SUMMARY:" + escapedText(title));
            wroteTitle = true;
        } else if (i == parts.end && !wroteTitle) {
            // The task had no SUMMARY, so the title is written just before the END:VTODO line.
            text += folded("SUMMARY:" + escapedText(title)) + line.raw;
        } else {
            text += line.raw;
            if (!line.raw.endsWith('\n'))
                text += "\r\n";
        }
        if (line.name == "END" && inTodo)
            --depth;
    }
    return text;
}

} // namespace tarvo::caldav
