// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace tarvo::app {

// Installs the application's catalogue for `locale` (falling back to English) into the
// application object. Texts keyed by an identifier ("task_count", "remaining_days") need it even
// in English. Call once, after the application object exists; answers whether it was found.
bool installTranslations(const QLocale& locale = QLocale::system());

} // namespace tarvo::app
