// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutInfo.h"

#include <QCoreApplication>

// The version and the build number come from the build system; the build number is absent when
// the sources were not built from a repository.
#ifndef TARVO_VERSION
#define TARVO_VERSION ""
#endif
#ifndef TARVO_BUILD_NUMBER
#define TARVO_BUILD_NUMBER ""
#endif

namespace tarvo::app::preferences {
namespace {

std::optional<QString> present(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

QString orUnknown(const std::optional<QString>& text) {
    return text.value_or(QCoreApplication::translate("AboutInfo", "Unknown", "Missing about text"));
}

} // namespace

AboutInfo AboutInfo::current() {
    AboutInfo info;
    info.name = present(QCoreApplication::applicationName());
    info.shortVersion = present(QStringLiteral(TARVO_VERSION));
    info.build = present(QStringLiteral(TARVO_BUILD_NUMBER));
    info.copyright = QStringLiteral("Copyright © 2026 The Tarvo developers");
    return info;
}

QString AboutInfo::nameText() const {
    return orUnknown(name);
}

QString AboutInfo::versionText(const QString& format) const {
    return format.arg(orUnknown(shortVersion), orUnknown(build));
}

QString AboutInfo::copyrightText() const {
    return copyright.value_or(QString());
}

} // namespace tarvo::app::preferences
