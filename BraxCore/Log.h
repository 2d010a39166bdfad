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

} // namespace brax

// "default" level messages of the unified log; Qt has no notice level, so they are info lines
// that stay enabled in release builds.
#define BRAX_LOG_DEBUG(cat) qCDebug(cat)
#define BRAX_LOG_INFO(cat) qCInfo(cat)
#define BRAX_LOG_DEFAULT(cat) qCInfo(cat)
#define BRAX_LOG_ERROR(cat) qCCritical(cat)
