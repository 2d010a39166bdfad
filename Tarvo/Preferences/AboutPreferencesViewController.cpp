// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutPreferencesViewController.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Resources of a static library are registered by hand, outside any namespace.
static void initPreferencesResources() {
    // Q_INIT_RESOURCE registers the "preferences" resource collection that is compiled into a
    // static library. Until it runs, paths under ":/tarvo/", such as the icon and the licence
    // text, cannot be opened.
    Q_INIT_RESOURCE(preferences);
}

namespace tarvo::app::preferences {
namespace {

constexpr const char* projectAddress = "https://tarvo.org/";

} // namespace

// AboutInfo::versionText fills the placeholders, with the version as %1 and the build as %2.
// Version "1.4" and build "210" give "Version 1.4 (210)", and a build without a build number gives
// "Version 1.4 (Unknown)". Translations must keep both placeholders.
QString AboutPreferencesViewController::versionFormat() {
    return tr("Version %1 (%2)", "About pane version and build");
}

AboutPreferencesViewController::AboutPreferencesViewController(const AboutInfo& info,
                                                               QWidget* parent)
    : QWidget(parent) {
    // Registration comes before the icon on the following lines because that icon is loaded from
    // the resources it registers. It runs each time a pane is built.
    initPreferencesResources();
    setObjectName(QStringLiteral("AboutPreferencesViewController"));
    auto* icon = new QLabel(this);
    icon->setPixmap(toolbarItemIcon().pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);

    m_appName = new QLabel(info.nameText(), this);
    QFont nameFont = m_appName->font();
    // Scales the label's own font instead of setting a fixed size, so the name follows the
    // desktop's font: a 10-point default becomes 16 points.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    m_appName->setFont(nameFont);
    m_version = new QLabel(info.versionText(versionFormat()), this);
    m_version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_copyright = new QLabel(info.copyrightText(), this);
    m_copyright->setWordWrap(true);
    m_license = new QLabel(
        tr("Tarvo is free software under the GNU General Public License, version 3 or later. "
           "<a href=\"#license\">Show the licence</a>",
           "About pane; the link opens the licence's text"),
        this);
    m_license->setObjectName(QStringLiteral("license"));
    m_license->setWordWrap(true);
    m_license->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The link's target is never read, so any link activated on this label opens the licence
    // window. TextBrowserInteraction is what lets the link be clicked or reached by keyboard.
    connect(m_license, &QLabel::linkActivated, this, [this] { showLicense(); });
    auto* address = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(projectAddress), this);
    // Unlike the licence link, this one is handed straight to the desktop's browser; the pane
    // connects nothing to it.
    address->setOpenExternalLinks(true);
    address->setTextInteractionFlags(Qt::TextBrowserInteraction);
    auto* manualLanguage = new QLabel(
        tr("The manual is in English for now.", "About pane: the language of the manual"), this);
    manualLanguage->setWordWrap(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(8);
    column->addWidget(icon);
    // Every text label is centred the same way; the icon got its alignment above.
    for (QLabel* label : {m_appName, m_version, m_copyright, m_license, address, manualLanguage}) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    // The stretch takes the spare height, keeping the column at the top when the window is taller
    // than its content.
    column->addStretch(1);
    setMinimumWidth(520);
}

void AboutPreferencesViewController::showLicense() {
    // The licence window is a child of this pane with a known object name, so a second click
    // brings the open window to the front instead of opening another.
    if (auto* open = findChild<QDialog*>(QStringLiteral("licenseWindow"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* window = new QDialog(this);
    window->setObjectName(QStringLiteral("licenseWindow"));
    // Because the window is deleted on close, findChild no longer finds it afterwards, and the
    // next click builds a fresh window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Licence", "Title of the window with the licence's text"));
    auto* text = new QPlainTextEdit(window);
    text->setReadOnly(true);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFile license(QStringLiteral(":/tarvo/COPYING"));
    // If the resource cannot be opened, the window still opens, with an empty text.
    if (license.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(license.readAll()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    // The Close button has the reject role and so emits rejected; closing the window then deletes
    // it.
    connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* column = new QVBoxLayout(window);
    column->addWidget(text);
    column->addWidget(buttons);
    window->resize(660, 560);
    // show() rather than exec(): the window is modeless, and the preferences stay usable while it
    // is open.
    window->show();
}

QString AboutPreferencesViewController::preferencePaneTitle() const {
    return tr("About", "Preference pane title");
}

QIcon AboutPreferencesViewController::toolbarItemIcon() const {
    // This resource path resolves only after initPreferencesResources has run, which the
    // constructor does before calling this.
    return QIcon(QStringLiteral(":/tarvo/AppIcon.svg"));
}

} // namespace tarvo::app::preferences
