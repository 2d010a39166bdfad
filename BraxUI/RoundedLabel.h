// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

namespace brax::ui {

// A label on a coloured background, rounded by default, with optional padding around its text.
// The background shows the fill colour while the label is rounded; turning rounding off clears
// the background and squares the corners, and setting the fill colour afterwards paints the
// background again, square. The fill follows the palette's accent until a colour is set.
class RoundedLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(qreal additionalPadding READ additionalPadding WRITE setAdditionalPadding)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor RESET resetFillColor)
    Q_PROPERTY(bool rounded READ isRounded WRITE setRounded)

public:
    static constexpr qreal kCornerRadius = 4.0;

    explicit RoundedLabel(QWidget* parent = nullptr);
    explicit RoundedLabel(const QString& text, QWidget* parent = nullptr);

    // Space added on every side of the text, in points, rounded up to whole points; the label's
    // size hint grows by twice this value in width and in height.
    qreal additionalPadding() const { return m_additionalPadding; }
    void setAdditionalPadding(qreal padding);

    // Shows the background in this colour at once, whether rounded or not; an invalid colour
    // returns to the palette's accent.
    QColor fillColor() const;
    void setFillColor(const QColor& color);
    void resetFillColor() { setFillColor(QColor()); }

    bool isRounded() const { return m_rounded; }
    void setRounded(bool rounded);

    // What is drawn behind the text now: the fill colour or no background, and the corner radius.
    bool hasBackground() const { return m_hasBackground; }
    qreal cornerRadius() const { return m_cornerRadius; }

    // Fills `rect` with `color`, corners rounded by `cornerRadius`, for item delegates.
    static void drawBackground(QPainter& painter, const QRectF& rect, const QColor& color,
                               qreal cornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyBackgroundStyle();

    qreal m_additionalPadding = 0.0;
    QColor m_fillColor;
    bool m_rounded = true;
    bool m_hasBackground = true;
    qreal m_cornerRadius = kCornerRadius;
};

} // namespace brax::ui
