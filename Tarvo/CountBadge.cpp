/*
 * Builds a small rounded badge image that shows a total count and a due count, joined by a bullet
 * when both are visible. fromPalette gathers the colours and fonts; the constructor turns the
 * visible counts into runs of text, colour and font. textWidth sums the runs' advances, size adds
 * fixed padding around that width, and image paints the bubble and then draws the runs left to
 * right on one shared baseline, so the measured and painted widths agree.
 */
#include "CountBadge.h"

#include <BraxUI/Colors.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarvo::app {

using brax::ui::SemanticColor;
using brax::ui::semanticColor;

CountBadgeStyle CountBadgeStyle::fromPalette(const QPalette& palette, const QFont& defaultFont) {
    // Common desktop fonts (DejaVu, Noto, Cantarell) have tabular digits by default, so counts
    // keep their width as they change.
    QFont font = defaultFont;
    // Only the total and the separator use this 11-pixel medium font; the due count keeps
    // defaultFont unchanged.
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return {.label = semanticColor(SemanticColor::Label, palette),
            .secondaryLabel = semanticColor(SemanticColor::SecondaryLabel, palette),
            .orange = semanticColor(SemanticColor::SystemOrange, palette),
            .windowBackground = semanticColor(SemanticColor::WindowBackground, palette),
            .controlShadow = semanticColor(SemanticColor::ControlShadow, palette),
            .font = font,
            .defaultFont = defaultFont};
}

CountBadge::CountBadge(int total, bool totalHidden, int due, bool dueHidden, bool colorize,
                       const CountBadgeStyle& style)
    : m_style(style) {
    // With both counts hidden, m_runs stays empty: text() is empty, the width is 0 and image draws
    // only the bubble.
    if (!totalHidden)
        m_runs.push_back({QString::number(total), style.label, style.font});
    if (!dueHidden) {
        // The bullet separator appears only when both counts are shown.
        if (!totalHidden)
            m_runs.push_back({QStringLiteral(" \u2022 "), style.label, style.font});
        // Orange needs both colorize and a positive count, so a due count of 0 stays in the
        // secondary label colour.
        const QColor dueColor = colorize && due > 0 ? style.orange : style.secondaryLabel;
        m_runs.push_back({QString::number(due), dueColor, style.defaultFont});
    }
}

QString CountBadge::text() const {
    QString text;
    for (const Run& run : m_runs)
        text += run.text;
    return text;
}

qreal CountBadge::textWidth() const {
    qreal width = 0;
    for (const Run& run : m_runs)
        width += QFontMetricsF(run.font).horizontalAdvance(run.text);
    return width;
}

QSizeF CountBadge::size(qreal thickness) const {
    // The 16 is the 8-point inset on each side that image uses for textArea; for example, 30
    // points of text give a badge 46 wide.
    return {textWidth() + 16, thickness};
}

QImage CountBadge::image(qreal thickness, qreal scaleFactor) const {
    const QSizeF logical = size(thickness);
    // Rounding up makes fractional sizes fit at any scale, for example 46.5 × 1.5 = 69.75 becomes
    // 70 device pixels.
    QImage image(static_cast<int>(std::ceil(logical.width() * scaleFactor)),
                 static_cast<int>(std::ceil(logical.height() * scaleFactor)),
                 QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in logical points while the image holds device pixels.
    image.setDevicePixelRatio(scaleFactor);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF bounds(QPointF(0, 0), logical);

    // Half a device pixel puts the one-point outline on whole pixels.
    const qreal h = 0.5 / scaleFactor;
    // The bubble sits 3 points in from the sides and 2 from the top and bottom, plus the
    // half-pixel shift.
    const QRectF bubble = bounds.adjusted(h + 3, h + 2, -(h + 3), -(h + 2));
    QPainterPath path;
    path.addRoundedRect(bubble, 2, 2);
    painter.fillPath(path, m_style.windowBackground);
    painter.setPen(QPen(m_style.controlShadow, 1.0));
    painter.drawPath(path);

    // Every run sits on the baseline of the badge font, centred in the text area.
    const QRectF textArea = bounds.adjusted(8, 5, -8, -5);
    const QFontMetricsF metrics(m_style.font);
    // This centres the badge font's ink height: with ascent 10 and descent 3, the baseline lies
    // 3.5 below the centre, and the due run in defaultFont shares it.
    const qreal baseline = textArea.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    qreal x = textArea.left();
    for (const Run& run : m_runs) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(x, baseline), run.text);
        // Each run advances by its own font's width, as in textWidth, so the runs fill exactly the
        // measured area.
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    return image;
}

} // namespace tarvo::app
