// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutPreferencesViewController.h"

#include <QLabel>
#include <QVBoxLayout>

// Resources of a static library are registered by hand, outside any namespace.
static void initPreferencesResources() {
    Q_INIT_RESOURCE(preferences);
}

namespace tarvo::app::preferences {
namespace {

constexpr const char* projectAddress = "https://tarvo.org/";

} // namespace

QString AboutPreferencesViewController::versionFormat() {
    return tr("Version %1 (%2)", "About pane version and build");
}

AboutPreferencesViewController::AboutPreferencesViewController(const AboutInfo& info,
                                                               QWidget* parent)
    : QWidget(parent) {
    initPreferencesResources();
    setObjectName(QStringLiteral("AboutPreferencesViewController"));
    auto* icon = new QLabel(this);
    icon->setPixmap(toolbarItemIcon().pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);

    m_appName = new QLabel(info.nameText(), this);
    QFont nameFont = m_appName->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    m_appName->setFont(nameFont);
    m_version = new QLabel(info.versionText(versionFormat()), this);
    m_version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_copyright = new QLabel(info.copyrightText(), this);
    m_copyright->setWordWrap(true);
    auto* address = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(projectAddress), this);
    address->setOpenExternalLinks(true);
    address->setTextInteractionFlags(Qt::TextBrowserInteraction);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(8);
    column->addWidget(icon);
    for (QLabel* label : {m_appName, m_version, m_copyright, address}) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addStretch(1);
    setMinimumWidth(520);
}

QString AboutPreferencesViewController::preferencePaneTitle() const {
    return tr("About", "Preference pane title");
}

QIcon AboutPreferencesViewController::toolbarItemIcon() const {
    return QIcon(QStringLiteral(":/tarvo/AppIcon.svg"));
}

} // namespace tarvo::app::preferences
