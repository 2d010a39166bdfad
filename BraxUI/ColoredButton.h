// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace brax::ui {

// A colour swatch that works as a button: the whole button is one flat colour. The fill follows
// the palette's neutral gray until a colour is set.
class ColoredButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor RESET resetFillColor)

public:
    explicit ColoredButton(QWidget* parent = nullptr);

    // An invalid colour returns to the palette's neutral gray.
    QColor fillColor() const;
    void setFillColor(const QColor& color);
    void resetFillColor() { setFillColor(QColor()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Fills `rect` with the swatch colour in the painter's composition mode, for item delegates.
    static void draw(QPainter& painter, const QRectF& rect, const QColor& fillColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fillColor;
};

} // namespace brax::ui
