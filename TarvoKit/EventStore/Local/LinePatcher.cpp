// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinePatcher.h"

#include <QSet>

#include <algorithm>

namespace tarvo::local {

namespace {

// One logical content line of a file: as it stands (with its folds and line ends) and unfolded.
struct ContentLine {
    QByteArray raw;
    QByteArray unfolded;

    QByteArray name() const {
        qsizetype end = 0;
        while (end < unfolded.size() && unfolded[end] != ';' && unfolded[end] != ':')
            ++end;
        return unfolded.left(end).trimmed().toUpper();
    }
    QByteArray value() const {
        const qsizetype colon = unfolded.indexOf(':');
        return colon < 0 ? QByteArray() : unfolded.mid(colon + 1).trimmed().toUpper();
    }
};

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

bool LinePatcher::Edits::isEmpty() const {
    return properties.isEmpty() && addedAlarms.isEmpty() &&
           std::find(removedAlarms.begin(), removedAlarms.end(), true) == removedAlarms.end();
}

QByteArray LinePatcher::patch(const QByteArray& text, int todoIndex, Edits edits) {
    if (!text.contains("\r\n")) {
        // Inserted lines follow the file's line ends.
        for (QByteArray& property : edits.properties)
            property.replace("\r\n", "\n");
        edits.addedAlarms.replace("\r\n", "\n");
        edits.timezones.replace("\r\n", "\n");
    }
    QByteArray out;
    out.reserve(text.size() + 512);
    QSet<QByteArray> written;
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
        if (skipDepth > 0) {
            skipDepth += name == "BEGIN" ? 1 : name == "END" ? -1 : 0;
            continue;
        }
        if (depth > 0) {
            depth += name == "BEGIN" ? 1 : name == "END" ? -1 : 0;
            out += line.raw;
            continue;
        }
        if (name == "BEGIN") {
            // Properties come before the to-do's components.
            writeProperties();
            if (line.value() == "VALARM" && alarm < edits.removedAlarms.size() &&
                edits.removedAlarms[alarm++]) {
                skipDepth = 1;
                continue;
            }
            depth = 1;
            out += line.raw;
        } else if (name == "END") {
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
            if (depth == 1 && name == "UID") {
                const qsizetype colon = lines[i].unfolded.indexOf(':');
                blockUid = lines[i].unfolded.mid(colon + 1).trimmed();
            }
            block += lines[i].raw;
            if (depth == 0)
                break;
        }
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
