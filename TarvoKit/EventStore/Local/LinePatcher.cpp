// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinePatcher.h"

#include <QSet>

#include <algorithm>

namespace tarvo::local {

namespace {

// One logical content line of a file: as it stands (with its folds and line ends) and unfolded.
struct ContentLine {
    // The physical lines as read, folds and line ends included; joining every raw of a text gives
    // the text back byte for byte, which is what lets untouched lines be copied unchanged.
    QByteArray raw;
    // The continuation lines joined with only their first space or tab dropped, and every line end
    // removed.
    QByteArray unfolded;

    // Everything before the first ';' or ':', trimmed and upper-cased: "dtStart;TZID=Zone:..."
    // gives "DTSTART". A line with neither gives the whole line.
    QByteArray name() const {
        qsizetype end = 0;
        while (end < unfolded.size() && unfolded[end] != ';' && unfolded[end] != ':')
            ++end;
        return unfolded.left(end).trimmed().toUpper();
    }
    // Everything after the first colon, upper-cased; it is compared only with component names such
    // as "VTODO". Empty when the line has no colon.
    QByteArray value() const {
        const qsizetype colon = unfolded.indexOf(':');
        return colon < 0 ? QByteArray() : unfolded.mid(colon + 1).trimmed().toUpper();
    }
};

// Cuts at each '\n' and keeps the end with its line; a final line without one is kept too. A line
// starting with a space or tab continues the previous one, unless it is the very first line, which
// starts its own.
std::vector<ContentLine> contentLines(const QByteArray& text) {
    std::vector<ContentLine> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        const QByteArray physical = text.mid(start, end - start);
        QByteArray content = physical;
        while (content.endsWith('\n') || content.endsWith('\r'))
            content.chop(1);
        if (!lines.empty() && (physical.startsWith(' ') || physical.startsWith('\t'))) {
            lines.back().raw += physical;
            lines.back().unfolded += content.mid(1);
        } else {
            lines.push_back({physical, content});
        }
        start = end;
    }
    return lines;
}

} // namespace

// Entries of removedAlarms that are all false count as no change; timezones is not looked at.
bool LinePatcher::Edits::isEmpty() const {
    return properties.isEmpty() && addedAlarms.isEmpty() && alarmProperties.empty() &&
           std::find(removedAlarms.begin(), removedAlarms.end(), true) == removedAlarms.end();
}

QByteArray LinePatcher::patch(const QByteArray& text, int todoIndex, Edits edits) {
    // When the file has no CRLF, inserted CRLF become LF; when it has any, inserted text is kept
    // as given.
    if (!text.contains("\r\n")) {
        // Inserted lines follow the file's line ends.
        for (QByteArray& property : edits.properties)
            property.replace("\r\n", "\n");
        edits.addedAlarms.replace("\r\n", "\n");
        for (auto& [index, properties] : edits.alarmProperties) {
            for (QByteArray& property : properties)
                property.replace("\r\n", "\n");
        }
        edits.timezones.replace("\r\n", "\n");
    }
    QByteArray out;
    out.reserve(text.size() + 512);
    QSet<QByteArray> written;
    // Writes every changed property not yet written, in key order. An empty value writes nothing
    // but still marks the name, which is how a property is removed. It runs at the first component
    // and at the to-do's END, so properties absent from the file land before the components; the
    // second run then adds nothing.
    const auto writeProperties = [&] {
        for (auto it = edits.properties.cbegin(); it != edits.properties.cend(); ++it) {
            if (!written.contains(it.key()))
                out += it.value();
            written.insert(it.key());
        }
    };
    int todosSeen = 0;
    bool inTodo = false;
    int depth = 0;
    int skipDepth = 0;
    std::size_t alarm = 0;
    // The changed properties of the alarm being copied, and those of them already written.
    const QMap<QByteArray, QByteArray>* alarmEdits = nullptr;
    QSet<QByteArray> alarmWritten;
    for (const ContentLine& line : contentLines(text)) {
        const QByteArray name = line.name();
        if (!inTodo) {
            if (name == "BEGIN" && line.value() == "VTODO" && todosSeen++ == todoIndex) {
                out += edits.timezones;
                inTodo = true;
            }
            out += line.raw;
            continue;
        }
        // Drops the removed alarm through its own END, which brings skipDepth back to zero and is
        // dropped as well.
        if (skipDepth > 0) {
            skipDepth += name == "BEGIN" ? 1 : name == "END" ? -1 : 0;
            continue;
        }
        if (depth > 0) {
            // At the alarm's own END, its changed properties that it did not hold are written
            // before the END line.
            if (alarmEdits && depth == 1 && name == "END") {
                for (auto it = alarmEdits->cbegin(); it != alarmEdits->cend(); ++it) {
                    if (!alarmWritten.contains(it.key()))
                        out += it.value();
                }
                alarmEdits = nullptr;
            } else if (alarmEdits && depth == 1 && alarmEdits->contains(name)) {
                if (!alarmWritten.contains(name))
                    out += alarmEdits->value(name);
                alarmWritten.insert(name);
                continue;
            }
            depth += name == "BEGIN" ? 1 : name == "END" ? -1 : 0;
            out += line.raw;
            continue;
        }
        // Any component of the to-do, not only an alarm, ends the to-do's own properties.
        if (name == "BEGIN") {
            // Properties come before the to-do's components.
            writeProperties();
            alarmEdits = nullptr;
            if (line.value() == "VALARM") {
                // With removedAlarms {false, true}, the second VALARM (index 1) is dropped whole
                // and the third keeps index 2 for alarmProperties.
                const std::size_t index = alarm++;
                if (index < edits.removedAlarms.size() && edits.removedAlarms[index]) {
                    skipDepth = 1;
                    continue;
                }
                const auto found = edits.alarmProperties.find(index);
                if (found != edits.alarmProperties.end()) {
                    alarmEdits = &found->second;
                    alarmWritten.clear();
                }
            }
            depth = 1;
            out += line.raw;
        } else if (name == "END") {
            // The to-do's END: properties not yet written, then the added alarms, then the END
            // line. Later to-dos are copied as they are.
            writeProperties();
            out += edits.addedAlarms;
            out += line.raw;
            inTodo = false;
        } else if (edits.properties.contains(name)) {
            // A changed property takes the place of its first occurrence.
            if (!written.contains(name))
                out += edits.properties.value(name);
            written.insert(name);
        } else {
            out += line.raw;
        }
    }
    return out;
}

namespace {

// The value of a line's TZID parameter; empty when it has none.
QByteArray tzidParameter(const ContentLine& line) {
    const qsizetype colon = [&] {
        // The value starts at the first colon outside a quoted parameter value.
        bool quoted = false;
        for (qsizetype i = 0; i < line.unfolded.size(); ++i) {
            if (line.unfolded[i] == '"')
                quoted = !quoted;
            else if (line.unfolded[i] == ':' && !quoted)
                return i;
        }
        return line.unfolded.size();
    }();
    const QByteArray parameters = line.unfolded.left(colon);
    // Searched in an upper-cased copy, but the value is taken from the original, so its case
    // stays. The leading ';' means a line named TZID ("TZID:Zone") gives nothing.
    // "DTSTART;TZID=Zone;VALUE=DATE-TIME:..." gives "Zone"; ";TZID=\"A;B\"" gives "A;B".
    const qsizetype at = parameters.toUpper().indexOf(";TZID=");
    if (at < 0)
        return {};
    QByteArray value = parameters.mid(at + 6);
    if (value.startsWith('"')) {
        const qsizetype end = value.indexOf('"', 1);
        // An unclosed quote gives the rest of the parameters.
        return value.mid(1, end < 0 ? -1 : end - 1);
    }
    const qsizetype end = value.indexOf(';');
    return end < 0 ? value : value.left(end);
}

} // namespace

// Only END:VTIMEZONE ends a zone, so its nested STANDARD and DAYLIGHT parts stay skipped.
QSet<QByteArray> LinePatcher::usedTimezones(const QByteArray& text) {
    QSet<QByteArray> used;
    bool inZone = false;
    for (const ContentLine& line : contentLines(text)) {
        const QByteArray name = line.name();
        if (name == "BEGIN" && line.value() == "VTIMEZONE")
            inZone = true;
        else if (name == "END" && line.value() == "VTIMEZONE")
            inZone = false;
        else if (!inZone) {
            const QByteArray tzid = tzidParameter(line);
            if (!tzid.isEmpty())
                used.insert(tzid);
        }
    }
    return used;
}

// Each VTIMEZONE is held in zone until its END decides whether it is written. The TZID is compared
// exactly as written after the first colon: not trimmed, case kept.
QByteArray LinePatcher::withoutTimezones(const QByteArray& text, const QSet<QByteArray>& tzids) {
    QByteArray out;
    out.reserve(text.size());
    QByteArray zone;
    bool inZone = false;
    bool drop = false;
    for (const ContentLine& line : contentLines(text)) {
        const QByteArray name = line.name();
        if (!inZone && name == "BEGIN" && line.value() == "VTIMEZONE") {
            inZone = true;
            drop = false;
            zone = line.raw;
            continue;
        }
        if (!inZone) {
            out += line.raw;
            continue;
        }
        zone += line.raw;
        if (name == "TZID" && tzids.contains(line.unfolded.mid(line.unfolded.indexOf(':') + 1)))
            drop = true;
        if (name == "END" && line.value() == "VTIMEZONE") {
            inZone = false;
            if (!drop)
                out += zone;
        }
    }
    return out;
}

// name must be upper case, as line names are upper-cased. The search ends at the to-do's END, so a
// later to-do's property is never returned.
QByteArray LinePatcher::propertyLine(const QByteArray& text, int todoIndex,
                                     const QByteArray& name) {
    int todosSeen = 0;
    int depth = 0;
    for (const ContentLine& line : contentLines(text)) {
        const QByteArray lineName = line.name();
        if (depth == 0) {
            if (lineName == "BEGIN" && line.value() == "VTODO" && todosSeen++ == todoIndex)
                depth = 1;
            continue;
        }
        if (lineName == "BEGIN")
            ++depth;
        else if (lineName == "END" && --depth == 0)
            return {};
        else if (depth == 1 && lineName == name)
            return line.unfolded;
    }
    return {};
}

// As propertyLine, but every match at the to-do's own level is collected, raw.
QList<QByteArray> LinePatcher::propertyLines(const QByteArray& text, int todoIndex,
                                             const QByteArray& name) {
    QList<QByteArray> found;
    int todosSeen = 0;
    int depth = 0;
    for (const ContentLine& line : contentLines(text)) {
        const QByteArray lineName = line.name();
        if (depth == 0) {
            if (lineName == "BEGIN" && line.value() == "VTODO" && todosSeen++ == todoIndex)
                depth = 1;
            continue;
        }
        if (lineName == "BEGIN")
            ++depth;
        else if (lineName == "END" && --depth == 0)
            break;
        else if (depth == 1 && lineName == name)
            found.append(line.raw);
    }
    return found;
}

// Every line outside a VTODO goes to both texts. The inner loop consumes the whole component
// through its matching END, and the outer ++i then steps past it. An unended VTODO runs to the end
// of the text.
LinePatcher::Split LinePatcher::splitByTodo(const QByteArray& text, const QByteArray& uid) {
    Split split;
    const std::vector<ContentLine> lines = contentLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].name() != "BEGIN" || lines[i].value() != "VTODO") {
            split.own += lines[i].raw;
            split.others += lines[i].raw;
            continue;
        }
        // The whole component, with its alarms, and the UID among its own properties.
        QByteArray block;
        QByteArray blockUid;
        int depth = 0;
        for (; i < lines.size(); ++i) {
            const QByteArray name = lines[i].name();
            depth += name == "BEGIN" ? 1 : name == "END" ? -1 : 0;
            // Only a UID at the to-do's own level counts, not one inside an alarm; of several, the
            // last wins. A component without one matches only an empty uid.
            if (depth == 1 && name == "UID") {
                const qsizetype colon = lines[i].unfolded.indexOf(':');
                blockUid = lines[i].unfolded.mid(colon + 1).trimmed();
            }
            block += lines[i].raw;
            if (depth == 0)
                break;
        }
        // Recurrence exceptions carry the same UID, so each goes to own and adds one to ownCount.
        if (blockUid == uid) {
            split.own += block;
            split.ownTodos += block;
            ++split.ownCount;
        } else {
            split.others += block;
            ++split.otherCount;
        }
    }
    return split;
}

} // namespace tarvo::local
