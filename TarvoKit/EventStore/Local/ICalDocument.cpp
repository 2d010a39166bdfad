// SPDX-License-Identifier: GPL-3.0-or-later
#include "ICalDocument.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>

#include <cctype>
#include <optional>

namespace tarvo::local::ical {

namespace {

// Components nest a few levels in real files (calendar, to-do, alarm); libical walks them
// recursively, so a file nesting thousands deep would overflow the stack.
constexpr int kMaximumNesting = 64;
// libical reads a long physical line in time quadratic in its length; folded lines it reads in
// linear time.
constexpr qsizetype kMaximumPhysicalLine = 4096;

// The match ignores case only on the line's side, because each byte of the line is upper-cased
// while `name` is not, so `name` must be written in upper case; "begin:VTODO" matches "BEGIN:".
bool startsWithName(const char* line, qsizetype length, QByteArrayView name) {
    if (length < name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) != name[i])
            return false;
    }
    return true;
}

// The text as libical should see it: long lines folded (which changes no value). Nothing, with a
// warning, when components nest deeper than libical can safely walk.
std::optional<QByteArray> preparedForParsing(const QByteArray& text, QStringList& warnings) {
    // `prepared` stays empty until the first line that is too long. At that point it takes all
    // text before that line, and every later line is appended to it. A file with no long line is
    // returned as it was, without a copy.
    QByteArray prepared;
    bool folded = false;
    int depth = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        // Each line includes its '\n'. A last line without one ends at the end of the text.
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        const char* line = text.constData() + start;
        const qsizetype length = end - start;
        if (startsWithName(line, length, "BEGIN:")) {
            // `depth` counts BEGIN lines not yet closed by an END. The 65th open one makes the
            // whole text unreadable.
            if (++depth > kMaximumNesting) {
                warnings << QStringLiteral("its components nest deeper than %1 levels")
                                .arg(kMaximumNesting);
                return std::nullopt;
            }
        } else if (startsWithName(line, length, "END:")) {
            --depth;
        }
        if (length > kMaximumPhysicalLine) {
            if (!folded) {
                prepared = text.left(start);
                // Each fold adds the three bytes "\r\n " per 4096 bytes, plus three to spare. For
                // 10000 bytes of text this reserves 10000 + 2 * 3 + 3 = 10009.
                prepared.reserve(text.size() + text.size() / kMaximumPhysicalLine * 3 + 3);
                folded = true;
            }
            // Folds fall between characters, never inside one.
            qsizetype contentEnd = end;
            // The line ending is kept out of the pieces, so it is appended once, after the last
            // piece.
            while (contentEnd > start &&
                   (text[contentEnd - 1] == '\n' || text[contentEnd - 1] == '\r'))
                --contentEnd;
            qsizetype piece = start;
            // For content of 10000 bytes the cuts fall at 4096 and 8192, and the last piece of
            // 1808 bytes is appended with the line ending.
            while (contentEnd - piece > kMaximumPhysicalLine) {
                qsizetype cut = piece + kMaximumPhysicalLine;
                // UTF-8 continuation bytes have the top bits 10, so the cut moves back to the lead
                // byte of its character. It stops one byte after `piece`, so every piece keeps at
                // least one byte.
                while (cut > piece + 1 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                    --cut;
                prepared.append(text.constData() + piece, cut - piece);
                // CRLF followed by a space is the iCalendar line fold, which the parser removes
                // when it unfolds the line.
                prepared.append("\r\n ");
                piece = cut;
            }
            prepared.append(text.constData() + piece, end - piece);
        } else if (folded) {
            prepared.append(line, length);
        }
        start = end;
    }
    return folded ? prepared : text;
}

} // namespace

// The mutex is a function-local static, so it is created once even with concurrent first calls.
// Errors are made non-fatal under the lock on first use, so malformed input is reported through
// libical's error state instead of being treated as fatal.
std::unique_lock<std::mutex> lock() {
    static std::mutex mutex;
    std::unique_lock locked(mutex);
    static std::once_flag once;
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
    return locked;
}

QString textOf(const char* value) {
    return value ? QString::fromUtf8(value) : QString();
}

const char* tzidOf(icalproperty* property) {
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return parameter ? icalparameter_get_tzid(parameter) : nullptr;
}

QTimeZone zoneForTzid(const QByteArray& tzid) {
    // Misses are cached as the invalid zone too, so a TZID that names no zone is searched only
    // once.
    static QHash<QByteArray, QTimeZone> cache;
    const auto cached = cache.constFind(tzid);
    if (cached != cache.constEnd())
        return *cached;
    QTimeZone zone;
    QByteArray candidate = tzid;
    // "/freeassociation.sourceforge.net/Europe/Berlin" fails whole, then
    // "freeassociation.sourceforge.net/Europe/Berlin" is tried, and finally "Europe/Berlin", which
    // is found.
    while (!candidate.isEmpty()) {
        if (QTimeZone::isTimeZoneIdAvailable(candidate)) {
            zone = QTimeZone(candidate);
            break;
        }
        const qsizetype slash = candidate.indexOf('/');
        if (slash < 0)
            break;
        candidate = candidate.mid(slash + 1);
    }
    cache.insert(tzid, zone);
    return zone;
}

icaltimezone* icalZoneForTzid(icalcomponent* calendar, const char* tzid) {
    // With no calendar, only libical's built-in zones are searched.
    icaltimezone* zone = calendar ? icalcomponent_get_timezone(calendar, tzid) : nullptr;
    return zone ? zone : icaltimezone_get_builtin_timezone_from_tzid(tzid);
}

QDate dateOf(const icaltimetype& time) {
    return QDate(time.year, time.month, time.day);
}

QTime timeOf(const icaltimetype& time) {
    // A leap second (60) is read as the last second of its minute.
    return QTime(time.hour, time.minute, qMin(time.second, 59));
}

icaltimetype utcTime(const QDateTime& moment) {
    // The moment is reduced to whole seconds, so milliseconds are dropped.
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

bool isUtc(const QTimeZone& zone) {
    // The ids are compared as well because a zone made from the id "UTC" or "Etc/UTC" need not
    // compare equal to QTimeZone::utc().
    return zone == QTimeZone::utc() || zone.id() == "Etc/UTC" || zone.id() == "UTC";
}

QString ruleString(icalrecurrencetype rule) {
    // The buffer belongs to the caller, so it is copied into a QString and then freed. A null
    // result gives a null QString.
    char* text = icalrecurrencetype_as_string_r(&rule);
    const QString result = textOf(text);
    icalmemory_free_buffer(text);
    return result;
}

std::vector<icalcomponent*> children(icalcomponent* parent, icalcomponent_kind kind) {
    std::vector<icalcomponent*> result;
    // libical keeps one iteration cursor per parent, so the children are collected first. A caller
    // can then walk the same parent again without losing its place.
    for (icalcomponent* child = icalcomponent_get_first_component(parent, kind); child;
         child = icalcomponent_get_next_component(parent, kind))
        result.push_back(child);
    return result;
}

std::vector<icalproperty*> properties(icalcomponent* component, icalproperty_kind kind) {
    std::vector<icalproperty*> result;
    for (icalproperty* property = icalcomponent_get_first_property(component, kind); property;
         property = icalcomponent_get_next_property(component, kind))
        result.push_back(property);
    return result;
}

QString uidOf(icalcomponent* todo) {
    icalproperty* uid = icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY);
    // A to-do without a UID gives the empty string. Two such to-dos therefore share one UID, and
    // openDocument keeps only the first.
    return uid ? textOf(icalproperty_get_uid(uid)) : QString();
}

Document openDocument(const QByteArray& text, QStringList& warnings, const QString& uid) {
    Document document;
    const std::optional<QByteArray> prepared = preparedForParsing(text, warnings);
    if (!prepared)
        return document;
    // constData is NUL-terminated, as the parser needs. It returns null when it reads no
    // component.
    document.root.reset(icalparser_parse_string(prepared->constData()));
    if (!document.root) {
        warnings << QStringLiteral("it holds no iCalendar data");
        return document;
    }
    std::vector<icalcomponent*> calendars;
    switch (icalcomponent_isa(document.root.get())) {
    case ICAL_VCALENDAR_COMPONENT:
        calendars.push_back(document.root.get());
        break;
    // libical puts several top-level components under an XROOT. Any other kind leaves `calendars`
    // empty and ends in the "no to-do" warning.
    case ICAL_XROOT_COMPONENT:
        calendars = children(document.root.get(), ICAL_VCALENDAR_COMPONENT);
        break;
    case ICAL_VTODO_COMPONENT: {
        icalcomponent* wrapper = icalcomponent_new_vcalendar();
        // `release` hands the VTODO to the wrapper, and `root` then owns the wrapper and, through
        // it, the to-do.
        icalcomponent_add_component(wrapper, document.root.release());
        document.root.reset(wrapper);
        document.bare = true;
        calendars.push_back(wrapper);
        break;
    }
    default:
        break;
    }
    bool hasEvents = false;
    Document::Todo firstOfAll;
    QSet<QString> uids;
    for (icalcomponent* calendar : calendars) {
        hasEvents = hasEvents || icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
        for (icalcomponent* todo : children(calendar, ICAL_VTODO_COMPONENT)) {
            // The first to-do of all, recurrence exception or not, is kept as the fallback.
            if (!firstOfAll.todo)
                firstOfAll = {calendar, todo};
            if (icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY))
                continue;
            const QString todoUid = uidOf(todo);
            // A repeated UID is skipped, so the first component of each UID stands for it.
            if (uids.contains(todoUid))
                continue;
            uids.insert(todoUid);
            document.todos.push_back({calendar, todo});
        }
    }
    if (document.todos.empty() && firstOfAll.todo) {
        // Only recurrence exceptions: the first stands for the to-do.
        document.todos.push_back(firstOfAll);
    }
    if (document.todos.empty()) {
        warnings << (hasEvents ? QStringLiteral("it holds events but no to-do")
                               : QStringLiteral("it holds no to-do"));
        return document;
    }
    Document::Todo chosen = document.todos.front();
    // With an empty `uid`, or none matching, the first to-do stays chosen.
    if (!uid.isEmpty()) {
        for (const Document::Todo& candidate : document.todos) {
            if (uidOf(candidate.todo) == uid) {
                chosen = candidate;
                break;
            }
        }
    }
    document.calendar = chosen.calendar;
    document.todo = chosen.todo;
    return document;
}

} // namespace tarvo::local::ical
