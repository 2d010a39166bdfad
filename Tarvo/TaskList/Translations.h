// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tarvo::app {

// The languages the interface is translated into, as catalogue suffixes ("de", "zh_CN").
QStringList translatedLanguages();

// The locale of the interface, from the desktop's settings as programs read them on Unix:
// LANGUAGE (a list of languages, in order of preference) before LC_ALL, LC_MESSAGES and LANG,
// the first of which that is set names the locale of messages; a "C" or "POSIX" locale there
// means English whatever LANGUAGE says. The first preferred language with a catalogue wins;
// dates take that language with the territory of the locale it came from. Without any, English:
// a page never mixes English words with another language's dates.
QLocale interfaceLocale();

// Installs the application's catalogue for `locale` (falling back to English) into the
// application object and makes `locale` the default one, which dates and numbers follow. Texts
// keyed by an identifier ("task_count", "remaining_days") need it even in English. Call once,
// after the application object exists; answers whether it was found.
bool installTranslations(const QLocale& locale = interfaceLocale());

// `source` (marked with QT_TRANSLATE_NOOP in `context`) in the interface's language, for what is
// said before the application object, and with it the installed catalogue, exists.
QString translateBeforeStart(const char* context, const char* source);

} // namespace tarvo::app
