// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosParseHelper.h"

#include "TextRange.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Kairos/ModeOption.h>
#include <TarvoKit/Kairos/OptionType.h>

#include <QByteArray>

#include <algorithm>
#include <array>

namespace tarvo {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isHanOrKana(QChar c) {
    return c.unicode() >= 0x3040 && c.unicode() <= 0x9FFF;
}

// Words that tie a date to the task before it ("Pay rent on the 1st", "Zahnarzt am Freitag",
// "Dentista el lunes", "Rapport pour demain", "Due Friday"): they belong to the date, not the
// title. Two may stand together ("due on", "bis zum").
bool isJoiningWord(const QString& folded) {
    static const std::array<QStringView, 22> words{
        u"on",   u"by",    u"at",    u"due",      u"until", u"till", u"before", u"am",
        u"bis",  u"zum",   u"zur",   u"ab",       u"el",    u"para", u"hasta",  u"le",
        u"pour", u"avant", u"d'ici", u"jusqu'au", u"dès",   u"um"};
    return std::find(words.begin(), words.end(), QStringView(folded)) != words.end();
}

// The start of the date text with the joining words before it.
qsizetype startWithJoiningWords(const QString& line, qsizetype start) {
    if (start > 0 && isHanOrKana(line[start]) &&
        (line[start - 1] == u'在' || line[start - 1] == u'于' || line[start - 1] == u'於'))
        return start - 1;
    for (int round = 0; round < 2; ++round) {
        qsizetype end = start;
        while (end > 0 && isBlank(line[end - 1]))
            --end;
        if (end == start)
            break;
        qsizetype begin = end;
        while (begin > 0 && (line[begin - 1].isLetter() || line[begin - 1] == u'\''))
            --begin;
        if (begin == end || (begin > 0 && !isBlank(line[begin - 1]) && line[begin - 1] != u'(' &&
                             line[begin - 1] != u','))
            break;
        if (!isJoiningWord(line.mid(begin, end - begin).toCaseFolded()))
            break;
        start = begin;
    }
    return start;
}

// The end of the date text with the particle after it: 明日までに, 明天之前, 明日の (of tomorrow).
qsizetype endWithParticle(const QString& line, qsizetype end) {
    if (end == 0 || end >= line.size() || !isHanOrKana(line[end - 1]))
        return end;
    for (QStringView particle :
         {QStringView(u"までに"), QStringView(u"まで"), QStringView(u"之前"), QStringView(u"以前"),
          QStringView(u"に"), QStringView(u"の"), QStringView(u"前")}) {
        if (QStringView(line).mid(end).startsWith(particle))
            return end + particle.size();
    }
    return end;
}

} // namespace

std::optional<kairos::Language> KairosParseHelper::languageOfLocale(const QByteArray& locale) {
    const QByteArray code = locale.left(2).toLower();
    if (locale.size() > 2 && locale[2] != '_' && locale[2] != '.' && locale[2] != '@' &&
        locale[2] != '-')
        return std::nullopt;
    if (code == "en")
        return kairos::Language::english;
    if (code == "de")
        return kairos::Language::german;
    if (code == "es")
        return kairos::Language::spanish;
    if (code == "fr")
        return kairos::Language::french;
    if (code == "ja")
        return kairos::Language::japanese;
    if (code == "zh")
        return kairos::Language::chinese;
    return std::nullopt;
}

kairos::Language KairosParseHelper::desktopLanguage() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty() || value == "C" || value.startsWith("C.") || value == "POSIX")
            continue;
        return languageOfLocale(value).value_or(kairos::Language::english);
    }
    return kairos::Language::english;
}

KairosParseHelper::KairosParseHelper()
    : m_kairos(kairos::Kairos::casual()) {
    kairos::Kairos::preferredLanguage = desktopLanguage();
}

std::optional<KairosParseItem> KairosParseHelper::parse(const QString& string,
                                                        const QDateTime& now) const {
    const kairos::Date refDate =
        now.isValid() ? kairos::Date::fromUnixMilliseconds(double(now.toMSecsSinceEpoch()))
                      : kairos::Date::now();
    // A task is due ahead of the moment it is written down: "Mon" typed on a Wednesday is next
    // Monday, "Dec 6" typed in March is this December, "9:30" typed at noon is tomorrow's.
    static const kairos::Options options{{kairos::OptionType::forwardDate, 1}};
    const std::u16string_view text(reinterpret_cast<const char16_t*>(string.utf16()),
                                   static_cast<std::size_t>(string.size()));
    const std::vector<kairos::ParsedResult> results = m_kairos.parse(text, refDate, options);
    if (results.empty())
        return std::nullopt;

    const kairos::ParsedResult& result = results.back();
    // A date the calendar does not have ("31/02/2027", "0000-00-00") or one no task is due on
    // (year 0099) is no date: the words stay in the line.
    const std::optional<int> year = result.start.get(kairos::ComponentUnit::year);
    if (!result.start.isPossibleDate() || !year || *year < Task::firstDueYear ||
        *year > Task::lastDueYear)
        return std::nullopt;
    qsizetype start = std::clamp<qsizetype>(result.index, 0, string.size());
    qsizetype end = std::clamp<qsizetype>(result.endIndex(), start, string.size());
    if (start < end) {
        start = startWithJoiningWords(string, start);
        end = endWithParticle(string, end);
    }
    // A piece of a longer run of digits ("0000-00" of "0000-00-00") is no date either.
    const auto isDigit = [&string](qsizetype at) {
        return at >= 0 && at < string.size() && string[at].isDigit();
    };
    const auto joins = [&string](qsizetype at) {
        return at >= 0 && at < string.size() &&
               (string[at] == u'-' || string[at] == u'/' || string[at] == u'.');
    };
    if (isDigit(start - 1) || isDigit(end) || (joins(end) && isDigit(end + 1)) ||
        (joins(start - 1) && isDigit(start - 2)))
        return std::nullopt;
    const QString prefix = trimmedBlanks(QStringView(string).left(start));
    const QString suffix = trimmedBlanks(QStringView(string).mid(end));
    const QString title = trimmedBlanks(prefix + u' ' + suffix);
    const QDateTime dueDate =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(result.start.date().unixMilliseconds()));
    if (!Task::isWritableDueDay(dueDate.toLocalTime().date()))
        return std::nullopt;
    std::optional<QString> rule;
    if (result.recurrence)
        rule = QString::fromStdString(result.recurrence->rrule());
    return KairosParseItem(title, dueDate, string.mid(start, end - start), rule);
}

} // namespace tarvo
