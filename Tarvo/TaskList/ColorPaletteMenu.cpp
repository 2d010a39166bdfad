// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorPaletteMenu.h"

#include <BraxUI/ImageExtensions.h>

#include <QActionGroup>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace tarvo::app {
namespace {

// Dynamic property holding each named colour's hex on its action, read back by colorAction(); the
// Custom… and None actions do not carry it.
const char* const kHexProperty = "tarvoHexColor";

// An empty circle: the swatch of no colour.
QIcon noColorIcon(const QColor& outline, qreal ratio) {
    // Drawn in device pixels at a 24×24 logical size, so the circle stays sharp on scaled screens.
    QPixmap pixmap(QSize(24, 24) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 1.2));
    // An 11-unit circle centred at 12,12, crossed by a diagonal stroke.
    painter.drawEllipse(QRectF(6.5, 6.5, 11, 11));
    painter.drawLine(QPointF(8.5, 15.5), QPointF(15.5, 8.5));
    return QIcon(pixmap);
}

} // namespace

std::vector<ColorPaletteMenu::NamedColor> ColorPaletteMenu::namedColors() {
    // The list order is the menu order; the hex strings are compared with currentHex
    // case-insensitively.
    return {
        {tr("Red", "Colour"), QStringLiteral("#E5484D")},
        {tr("Orange", "Colour"), QStringLiteral("#F08C00")},
        {tr("Yellow", "Colour"), QStringLiteral("#E0B000")},
        {tr("Green", "Colour"), QStringLiteral("#30A46C")},
        {tr("Teal", "Colour"), QStringLiteral("#12A594")},
        {tr("Blue", "Colour"), QStringLiteral("#0090FF")},
        {tr("Purple", "Colour"), QStringLiteral("#8E4EC6")},
        {tr("Pink", "Colour"), QStringLiteral("#D6409F")},
        {tr("Brown", "Colour"), QStringLiteral("#A18072")},
        {tr("Grey", "Colour"), QStringLiteral("#8B8D98")},
    };
}

ColorPaletteMenu::ColorPaletteMenu(const QString& currentHex, bool offersNone, QWidget* parent)
    : QMenu(parent) {
    // The menu deletes itself once closed, so each use can make a new one on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    const qreal ratio = devicePixelRatioF();
    auto* choices = new QActionGroup(this);
    // At most one action is checked and none is allowed: with an empty currentHex and no None item
    // nothing is checked.
    choices->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    bool currentIsNamed = false;
    for (const NamedColor& color : namedColors()) {
        const QImage circle = brax::ui::makeCircle(QColor(color.hex), 12, ratio);
        QAction* action = addAction(QIcon(QPixmap::fromImage(circle)), color.name);
        action->setCheckable(true);
        action->setProperty(kHexProperty, color.hex);
        choices->addAction(action);
        // Case-insensitive, so "#e5484d" checks Red.
        if (color.hex.compare(currentHex, Qt::CaseInsensitive) == 0) {
            action->setChecked(true);
            currentIsNamed = true;
        }
        connect(action, &QAction::triggered, this,
                [this, hex = color.hex] { emit colorChosen(hex); });
    }
    addSeparator();
    m_customAction = addAction(tr("Custom…", "Colour menu item"));
    m_customAction->setCheckable(true);
    choices->addAction(m_customAction);
    // Custom… is checked for a colour outside the list, such as "#123456".
    m_customAction->setChecked(!currentIsNamed && !currentHex.isEmpty());
    // Custom… only asks for the dialog; the colour itself is not reported by this menu.
    connect(m_customAction, &QAction::triggered, this, [this] { emit customColorRequested(); });
    if (offersNone) {
        m_noneAction = addAction(noColorIcon(palette().color(QPalette::WindowText), ratio),
                                 tr("None", "No colour"));
        m_noneAction->setCheckable(true);
        choices->addAction(m_noneAction);
        // None is checked when there is no colour now.
        m_noneAction->setChecked(currentHex.isEmpty());
        connect(m_noneAction, &QAction::triggered, this, [this] { emit colorChosen(QString()); });
    }
}

QAction* ColorPaletteMenu::colorAction(const QString& hex) const {
    // Returns the first action whose stored hex matches case-insensitively, or nullptr when no
    // action matches.
    for (QAction* action : actions()) {
        if (action->property(kHexProperty).toString().compare(hex, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

} // namespace tarvo::app
