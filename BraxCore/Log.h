// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace brax {

// The running program's identifier, used as the prefix of every log category
// ("org.tarvo.Tarvo.UI"). Set once at start-up, before the first log line.
void setApplicationId(const QString& id);
QString applicationId();

// The log category "<application id>.<name>", created once on first use and kept for the
// life of the process. Levels: debug, info, "default" (notice) and error.
const QLoggingCategory& logCategory(const char* name);

// `message` made safe to show on a terminal as one line: control characters (escape sequences,
// bells, line breaks, as a file name may hold them) are shown as escapes such as "\x1b".
QString printableLogText(const QString& message);
// Passes every log message through printableLogText before it is written.
void installPrintableLogHandler();

} // namespace brax

// "default" level messages of the unified log; Qt has no notice level, so they are info lines
// that stay enabled in release builds.
#define BRAX_LOG_DEBUG(cat) qCDebug(cat)
#define BRAX_LOG_INFO(cat) qCInfo(cat)
#define BRAX_LOG_DEFAULT(cat) qCInfo(cat)
#define BRAX_LOG_ERROR(cat) qCCritical(cat)
