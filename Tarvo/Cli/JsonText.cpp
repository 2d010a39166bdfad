#include "JsonText.h"

namespace tarvo::app::JsonText {
namespace {

bool needsEscape(char16_t c) {
    return c < 0x20 || c == u'"' || c == u'\\';
}

void appendEscaped(QString& out, char16_t c) {
    switch (c) {
    case u'"':
        out += QLatin1String("\\\"");
        break;
    case u'\\':
        out += QLatin1String("\\\\");
        break;
    case u'\n':
        out += QLatin1String("\\n");
        break;
    case u'\r':
        out += QLatin1String("\\r");
        break;
    case u'\t':
        out += QLatin1String("\\t");
        break;
    default: {
        static constexpr char hex[] = "0123456789abcdef";
        const char16_t escaped[] = {
            u'\\', u'u', u'0', u'0', char16_t(hex[(c >> 4) & 0xf]), char16_t(hex[c & 0xf])};
        out.append(reinterpret_cast<const QChar*>(escaped), 6);
    }
    }
}

// Writes `value` as `digits` decimal digits (leading zeros) at `at`.
void putDigits(char16_t* at, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        at[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

} // namespace

void appendString(QString& out, QStringView text) {
    out += u'"';
    const char16_t* run = text.utf16();
    const char16_t* const end = run + text.size();
    for (const char16_t* at = run; at != end; ++at) {
        if (!needsEscape(*at))
            continue;
        out.append(reinterpret_cast<const QChar*>(run), at - run);
        appendEscaped(out, *at);
        run = at + 1;
    }
    out.append(reinterpret_cast<const QChar*>(run), end - run);
    out += u'"';
}

void appendIsoDate(QString& out, const QDateTime& moment) {
    const int offset = moment.isValid() ? moment.offsetFromUtc() : 0;
    const QDateTime seen =
        moment.isValid()
            ? QDateTime::fromMSecsSinceEpoch(moment.toMSecsSinceEpoch(), Qt::OffsetFromUTC, offset)
            : QDateTime();
    const QDate date = seen.date();
    // Years of four digits and whole-minute offsets are all a task's dates have; anything else
    // goes the general way.
    if (!seen.isValid() || date.year() < 1 || date.year() > 9999 || offset % 60 != 0) {
        out += seen.toString(Qt::ISODate);
        return;
    }
    const QTime time = seen.time();
    char16_t text[26] = u"0000-00-00T00:00:00+00:00";
    putDigits(text, date.year(), 4);
    putDigits(text + 5, date.month(), 2);
    putDigits(text + 8, date.day(), 2);
    putDigits(text + 11, time.hour(), 2);
    putDigits(text + 14, time.minute(), 2);
    putDigits(text + 17, time.second(), 2);
    qsizetype length = 19;
    if (offset == 0) {
        text[length++] = u'Z';
    } else {
        const int minutes = offset < 0 ? -offset / 60 : offset / 60;
        text[19] = offset < 0 ? u'-' : u'+';
        putDigits(text + 20, minutes / 60, 2);
        putDigits(text + 23, minutes % 60, 2);
        length = 25;
    }
    out.append(reinterpret_cast<const QChar*>(text), length);
}

} // namespace tarvo::app::JsonText
