// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tarvo::app::preferences {

// What the About pane tells: the application's name, its version and build, and the rights
// notice. Each may be missing from a build.
struct AboutInfo {
    std::optional<QString> name;
    std::optional<QString> shortVersion;
    std::optional<QString> build;
    std::optional<QString> copyright;

    // The running build's values.
    static AboutInfo current();

    // The name, or "Unknown".
    QString nameText() const;
    // `format` with the version and the build ("%1 (%2)"), each "Unknown" when missing.
    QString versionText(const QString& format) const;
    // The rights notice, or the empty text.
    QString copyrightText() const;
};

} // namespace tarvo::app::preferences
