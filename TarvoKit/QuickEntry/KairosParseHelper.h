// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/QuickEntry/KairosParseItem.h>

#include <TarvoKit/Kairos/Kairos.h>

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvo {

// Finds the date in a line that names a task and splits it off: the last date expression the
// casual date parser finds, read forward from the reference time (a weekday, a day of a month
// without a year or a clock time means the next one, never one in the past), together with the
// words that tie it to the line ("on", "am", "el", "le", 在 before it; までに, の after it).
class KairosParseHelper {
public:
    // Also makes the desktop's language (desktopLanguage()) the date parser's preferred language
    // for the whole process.
    KairosParseHelper();

    // The language of the desktop's time locale: the first of LC_ALL, LC_TIME and LANG that is
    // set to a locale other than C/POSIX; English when it names none of the six languages.
    static kairos::Language desktopLanguage();
    // The language of a locale name such as "de_DE.UTF-8", "zh_TW" or "fr"; nothing for others.
    static std::optional<kairos::Language> languageOfLocale(const QByteArray& locale);

    // The suggestion for `string` read against `now` (the current time when invalid), or
    // nothing when the line names no date.
    std::optional<KairosParseItem> parse(const QString& string,
                                         const QDateTime& now = QDateTime()) const;

    const kairos::Kairos& kairos() const { return m_kairos; }

private:
    kairos::Kairos m_kairos;
};

} // namespace tarvo
