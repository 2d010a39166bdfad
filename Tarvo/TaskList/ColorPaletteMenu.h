// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

#include <vector>

namespace tarvo::app {

// The small colour choice of a task's or a list's swatch: a few named colours, "Custom…" for
// the full colour dialog and, for a task, "None" (no colour). The current colour is checked.
class ColorPaletteMenu : public QMenu {
    Q_OBJECT
public:
    struct NamedColor {
        QString name;
        QString hex; // "#RRGGBB"
    };

    // `currentHex` is the colour shown now ("" for none); `offersNone` adds "None".
    ColorPaletteMenu(const QString& currentHex, bool offersNone, QWidget* parent = nullptr);

    // The named colours in menu order, with translated names.
    static std::vector<NamedColor> namedColors();

    // The menu's actions for tests and keyboard users: the named colours, Custom… and None.
    QAction* colorAction(const QString& hex) const;
    QAction* customAction() const { return m_customAction; }
    QAction* noneAction() const { return m_noneAction; }

signals:
    // A named colour or None ("") was chosen.
    void colorChosen(const QString& hex);
    void customColorRequested();

private:
    QAction* m_customAction = nullptr;
    QAction* m_noneAction = nullptr;
};

} // namespace tarvo::app
