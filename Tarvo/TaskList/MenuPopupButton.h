// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

namespace tarvo::app {

// A tool button that opens its menu on a click and shows a down arrow after its text, with a
// gap between them (the style's own indicator sits in the corner over the text).
class MenuPopupButton : public QToolButton {
    Q_OBJECT
public:
    explicit MenuPopupButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tarvo::app
