// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace brax::ui {

// A round check button, the completion toggle of a task: a thin ring, with a filled dot in the
// middle while it is checked. It draws nothing else (no text, no bezel). Both colours follow the
// palette until they are set: the ring in the text colour, the checked state in the accent.
class CircularCheckButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(qreal radiusFactor READ radiusFactor WRITE setRadiusFactor)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor)
    Q_PROPERTY(
        QColor highlightColor READ highlightColor WRITE setHighlightColor RESET resetHighlightColor)

public:
    explicit CircularCheckButton(QWidget* parent = nullptr);

    // The inset of the ring's outer edge from the button's edges, in points (the ring itself is
    // 1 point wide).
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal lineWidth);

    // The inset of the checked dot from each edge, as a fraction of the width and the height.
    qreal radiusFactor() const { return m_radiusFactor; }
    void setRadiusFactor(qreal radiusFactor);

    // Ring colour while unchecked; an invalid colour returns to the palette's text colour.
    QColor color() const;
    void setColor(const QColor& color);
    void resetColor() { setColor(QColor()); }

    // Ring and dot colour while checked; an invalid colour returns to the palette's accent.
    QColor highlightColor() const;
    void setHighlightColor(const QColor& color);
    void resetHighlightColor() { setHighlightColor(QColor()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws the button into `rect`, for item delegates that paint rows without widgets.
    static void draw(QPainter& painter, const QRectF& rect, bool checked, const QColor& color,
                     const QColor& highlightColor, qreal lineWidth = 1.0,
                     qreal radiusFactor = 0.25);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_lineWidth = 1.0;
    qreal m_radiusFactor = 0.25;
    QColor m_color;
    QColor m_highlightColor;
};

} // namespace brax::ui
