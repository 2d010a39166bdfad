// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tarvo::app {

bool installTranslations(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QStringLiteral(":/i18n");
    if (!translator->load(locale, QStringLiteral("tarvo"), QStringLiteral("_"), folder) &&
        !translator->load(QStringLiteral("tarvo_en"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace tarvo::app
