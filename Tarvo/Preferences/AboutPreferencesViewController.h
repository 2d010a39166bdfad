// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AboutInfo.h"
#include "PreferencePane.h"

#include <QWidget>

class QLabel;

namespace tarvo::app::preferences {

// The About pane: the application's name, version and build, rights notice, licence and web
// address.
class AboutPreferencesViewController : public QWidget, public PreferencePane {
    Q_OBJECT
public:
    // The version line's format: the version, then the build.
    static QString versionFormat();

    explicit AboutPreferencesViewController(const AboutInfo& info = AboutInfo::current(),
                                            QWidget* parent = nullptr);

    QString preferencePaneIdentifier() const override { return QStringLiteral("about"); }
    QString preferencePaneTitle() const override;
    QIcon toolbarItemIcon() const override;
    QWidget* paneView() override { return this; }

    QLabel* appNameTextField() const { return m_appName; }
    QLabel* versionTextField() const { return m_version; }
    QLabel* copyrightTextField() const { return m_copyright; }
    QLabel* licenseTextField() const { return m_license; }

    // Opens a window with the licence's full text (the link in the licence line).
    void showLicense();

private:
    QLabel* m_appName = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_copyright = nullptr;
    QLabel* m_license = nullptr;
};

} // namespace tarvo::app::preferences
