// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandInput.h"

#include <QCoreApplication>

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace tarvo::app {

// The message is stored as UTF-8 through toStdString, and message() reads it back with fromUtf8,
// so translated text with non-ASCII characters survives the round trip.
CommandInputError::CommandInputError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

namespace CommandInput {
namespace {

// C0 controls, DEL and the C1 range 0x80 to 0x9F count. Callers pass single UTF-16 units, so a
// surrogate half is never taken for a control.
bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// "the KIND is %1 characters long; at most %2 are kept", worded for each kind of text.
QString tooLongText(TextKind kind) {
    switch (kind) {
    case TextKind::title:
        return QCoreApplication::translate(
            "CommandInput", "the title is %1 characters long; a title may have at most %2");
    case TextKind::notes:
        return QCoreApplication::translate(
            "CommandInput", "the notes are %1 characters long; notes may have at most %2");
    case TextKind::listName:
        return QCoreApplication::translate(
            "CommandInput", "the list name is %1 characters long; a list name may have at most %2");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

// "the KIND holds a control character (%1)", worded for each kind of text.
QString controlCharacterText(TextKind kind) {
    switch (kind) {
    case TextKind::title:
        return QCoreApplication::translate("CommandInput",
                                           "the title holds a control character (%1)");
    case TextKind::notes:
        return QCoreApplication::translate("CommandInput",
                                           "the notes hold a control character (%1)");
    case TextKind::listName:
        return QCoreApplication::translate("CommandInput",
                                           "the list name holds a control character (%1)");
    }
    return {};
}

} // namespace

QString requireId(const QString& id) {
    // Only a blank check: the id is answered untrimmed, so surrounding spaces stay part of it.
    if (id.trimmed().isEmpty())
        throw CommandInputError(
            QCoreApplication::translate("CommandInput", "the task id is empty"));
    return id;
}

QString checkedText(const QString& text, TextKind kind) {
    // A list name takes the title limit; only notes get the larger one. A 10001-character list
    // name is refused with "%1" as 10001 and "%2" as 10000.
    const qsizetype limit = kind == TextKind::notes ? maximumNotesLength : maximumTitleLength;
    // Length counts UTF-16 units, so a character outside the Basic Multilingual Plane counts as
    // two.
    if (text.size() > limit) {
        throw CommandInputError(tooLongText(kind).arg(text.size()).arg(limit));
    }
    for (const QChar c : text) {
        if (!isControl(c.unicode()))
            continue;
        // Only notes keep tab, line feed and carriage return. A vertical tab, form feed or C1
        // control is refused even there.
        if (kind == TextKind::notes && (c == u'\t' || c == u'\n' || c == u'\r'))
            continue;
        // The first offending unit is named, escaped through printable so the error message
        // carries no raw control character.
        throw CommandInputError(controlCharacterText(kind).arg(printable(QString(c))));
    }
    return text;
}

QStringList textLines(const QString& text) {
    const auto isLineBreak = [](QChar c) {
        switch (c.unicode()) {
        case 0x000A: // line feed
        case 0x000B: // vertical tab
        case 0x000C: // form feed
        case 0x000D: // carriage return
        case 0x0085: // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            return true;
        default:
            return false;
        }
    };
    QStringList pieces;
    qsizetype start = 0;
    // The loop runs one step past the end so the last piece, which no break follows, is flushed
    // when i equals the size. For "a\r\nb" the breaks at 1 and 2 give "a", nothing between them,
    // then "b" at i = 4.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        if (i > start)
            pieces << text.mid(start, i - start);
        // Start moves past the break itself; consecutive breaks leave i == start, so blank lines
        // yield no piece.
        start = i + 1;
    }
    return pieces;
}

std::optional<TaskText> taskFromText(const QString& text) {
    const QStringList pieces = textLines(text);
    // An empty text or one made only of breaks has no pieces and makes no task.
    if (pieces.isEmpty())
        return std::nullopt;
    TaskText task;
    task.title = pieces.first();
    task.title.replace(u'\t', u' ');
    // Every kind of break becomes a line feed in the notes, and blank lines between them are lost
    // because textLines drops empty pieces.
    task.notes = pieces.mid(1).join(u'\n');
    // These calls throw on refusal; the text they return is discarded, since the task already
    // holds it.
    checkedText(task.title, TextKind::title);
    checkedText(task.notes, TextKind::notes);
    return task;
}

QDateTime parseDue(const QString& text) {
    // Built once. Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction, 8 the zone; seconds
    // need minutes, and a zone needs a time.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?(Z|[+-]\d{2}:\d{2})?)?$)"));
    const auto refuse = [&text] {
        throw CommandInputError(QCoreApplication::translate(
                                    "CommandInput",
                                    "'%1' is not a date such as 2027-01-05, 2027-01-05T09:00 or "
                                    "2027-01-05T09:00+01:00")
                                    .arg(printable(text)));
    };
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        refuse();
    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    // The pattern accepts any two digits, so QDate's validity check is what refuses month 13 or
    // February 30.
    const QDate day(number(1), number(2), number(3));
    if (!day.isValid() || day.year() < 1900 || day.year() > 2999)
        refuse();
    if (!match.hasCaptured(4))
        return day.startOfDay();
    const QString fraction = match.captured(7);
    const QTime time(number(4), number(5), number(6),
                     fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt());
    if (!time.isValid())
        refuse();
    const QString zone = match.captured(8);
    if (zone.isEmpty()) {
        const QDateTime local(day, time);
        // Refused when Qt reports this local date and time invalid.
        if (!local.isValid())
            refuse();
        return local;
    }
    int offset = 0;
    if (zone != u'Z') {
        const int hours = zone.mid(1, 2).toInt();
        const int minutes = zone.mid(4, 2).toInt();
        // Fourteen hours covers the widest offset in use. For "-05:30": (5 * 60 + 30) * 60 * -1
        // gives -19800 seconds.
        if (hours > 14 || minutes > 59)
            refuse();
        offset = (hours * 60 + minutes) * 60 * (zone.startsWith(u'-') ? -1 : 1);
    }
    // QTimeZone built from an int is a fixed offset from UTC in seconds; "Z" leaves it at 0.
    return QDateTime(day, time, QTimeZone(offset));
}

QString printable(const QString& text) {
    // Every control character is a single UTF-16 unit: the text is read unit by unit, and one
    // without any is answered as it is, without a copy.
    const auto firstControl =
        std::find_if(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); });
    if (firstControl == text.end())
        return text;
    QString out;
    // Sixteen spare units for escapes; each adds one to three units.
    out.reserve(text.size() + 16);
    out.append(QStringView(text.begin(), firstControl));
    for (auto it = firstControl; it != text.end(); ++it) {
        const char16_t c = it->unicode();
        if (!isControl(c)) {
            out += *it;
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else {
            // Other controls become two lowercase hex digits: ESC, 0x1B, is shown as "\x1b".
            out += QLatin1String("\\x") + QString::number(uint(c), 16).rightJustified(2, u'0');
        }
    }
    return out;
}

bool isApplicationOption(const QString& argument) {
    static const QStringList qtOptions = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("reverse"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("style"),
                                          QStringLiteral("session"),
                                          QStringLiteral("widgetcount"),
                                          QStringLiteral("display"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("title"),
                                          QStringLiteral("name"),
                                          QStringLiteral("sync"),
                                          QStringLiteral("nograb"),
                                          QStringLiteral("dograb"),
                                          QStringLiteral("visual")};
    if (!argument.startsWith(u'-'))
        return false;
    // Qt takes its options with one dash or two, and some as "-name=value".
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // Keeps what precedes the first '=': "--style=fusion" becomes "style". A bare "-" or "--"
    // gives an empty name, which is not listed.
    name = name.section(u'=', 0, 0);
    return qtOptions.contains(name);
}

} // namespace CommandInput

} // namespace tarvo::app
