// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace brax::ui {

// The log category shared by the application's windows and view controllers: "<application
// id>.UI", created on first use. Use with the BRAX_LOG_* macros of <BraxCore/Log.h>.
const QLoggingCategory& log();

} // namespace brax::ui
