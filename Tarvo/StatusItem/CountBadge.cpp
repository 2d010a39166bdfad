// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountBadge.h"

#include <BraxUI/Colors.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarvo::app {

using brax::ui::SemanticColor;
using brax::ui::semanticColor;

// Text colours pass through withContrast against the window background; the background and shadow
// colours are taken from the palette unchanged.
CountBadgeStyle CountBadgeStyle::fromPalette(const QPalette& palette, const QFont& defaultFont) {
    // Common desktop fonts (DejaVu, Noto, Cantarell) have tabular digits by default, so counts
    // keep their width as they change.
    QFont font = defaultFont;
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    const QColor background = semanticColor(SemanticColor::WindowBackground, palette);
    const auto readable = [&](SemanticColor role) {
        return brax::ui::withContrast(semanticColor(role, palette), background);
    };
    return {.label = readable(SemanticColor::Label),
            .secondaryLabel = readable(SemanticColor::SecondaryLabel),
            .orange = readable(SemanticColor::SystemOrange),
            .windowBackground = background,
            .controlShadow = semanticColor(SemanticColor::ControlShadow, palette),
            .font = font,
            .defaultFont = defaultFont};
}

// Runs are kept in drawing order: total, then the bullet only when both counts are shown, then the
// due count. With both hidden, m_runs stays empty. For example, 12 total and 3 due with colorize
// give "12", " • " and an orange "3".
CountBadge::CountBadge(int total, bool totalHidden, int due, bool dueHidden, bool colorize,
                       const CountBadgeStyle& style)
    : m_style(style) {
    if (!totalHidden)
        m_runs.push_back({QString::number(total), style.label, style.font});
    if (!dueHidden) {
        if (!totalHidden)
            m_runs.push_back({QStringLiteral(" \u2022 "), style.label, style.font, true});
        // A due count of 0 stays in the secondary colour even with colorize.
        const QColor dueColor = colorize && due > 0 ? style.orange : style.secondaryLabel;
        m_runs.push_back({QString::number(due), dueColor, style.defaultFont});
        // Left false whenever the due count is hidden.
        m_dueMatters = due > 0 || totalHidden;
    }
}

QString CountBadge::text() const {
    QString text;
    for (const Run& run : m_runs)
        text += run.text;
    return text;
}

// Each run is measured in its own font, because the due count uses the default font rather than
// the badge font.
qreal CountBadge::textWidth() const {
    qreal width = 0;
    for (const Run& run : m_runs)
        width += QFontMetricsF(run.font).horizontalAdvance(run.text);
    return width;
}

// 16 is the 8-point margin on each side, matching the text area inset in image(); a text width of
// 30 gives 46 by the thickness.
QSizeF CountBadge::size(qreal thickness) const {
    return {textWidth() + 16, thickness};
}

QImage CountBadge::blankImage(const QSizeF& logical, qreal scaleFactor) const {
    // Rounding up covers fractional scales: 46 by 20 points at 1.25 give 58 by 25 pixels.
    QImage image(static_cast<int>(std::ceil(logical.width() * scaleFactor)),
                 static_cast<int>(std::ceil(logical.height() * scaleFactor)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scaleFactor);
    image.fill(Qt::transparent);
    return image;
}

void CountBadge::drawBubble(QPainter& painter, const QRectF& bubble) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath path;
    path.addRoundedRect(bubble, 2, 2);
    painter.fillPath(path, m_style.windowBackground);
    painter.setPen(QPen(m_style.controlShadow, 1.0));
    painter.drawPath(path);
}

QImage CountBadge::image(qreal thickness, qreal scaleFactor) const {
    const QSizeF logical = size(thickness);
    QImage image = blankImage(logical, scaleFactor);
    QPainter painter(&image);
    const QRectF bounds(QPointF(0, 0), logical);

    // Half a device pixel puts the one-point outline on whole pixels.
    const qreal h = 0.5 / scaleFactor;
    // The bubble is inset 3 points from the sides and 2 from the top and bottom, plus the half
    // pixel.
    drawBubble(painter, bounds.adjusted(h + 3, h + 2, -(h + 3), -(h + 2)));

    // Every run sits on the baseline of the badge font, centred in the text area.
    const QRectF textArea = bounds.adjusted(8, 5, -8, -5);
    const QFontMetricsF metrics(m_style.font);
    // Centres the span from ascent to descent on the text area's middle, using the badge font for
    // all runs, the default-font one included.
    const qreal baseline = textArea.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    qreal x = textArea.left();
    for (const Run& run : m_runs) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(x, baseline), run.text);
        // Runs abut, so the last x equals the left edge plus textWidth().
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    return image;
}

namespace {

// The inside of the square bubble in a tray slot of `side` points.
QRectF trayTextArea(qreal side, qreal scaleFactor) {
    // The first inset matches the square bubble drawn in trayImage(); the second keeps 1.5 points
    // clear inside it.
    const qreal h = 0.5 / scaleFactor;
    return QRectF(0, 0, side, side)
        .adjusted(h + 1, h + 1, -(h + 1), -(h + 1))
        .adjusted(1.5, 1.5, -1.5, -1.5);
}

constexpr qreal kTrayRowGap = 2;

} // namespace

CountBadge::TrayLayout CountBadge::trayLayout(const QSize& slot) const {
    TrayLayout layout;
    for (const Run& run : m_runs) {
        if (run.isSeparator)
            continue;
        Run row = run;
        bool isNumber = false;
        // Only numeric text above 99 is capped, so "100" reads "99+".
        if (row.text.toInt(&isNumber) > 99 && isNumber)
            row.text = QStringLiteral("99+");
        layout.rows.push_back(row);
    }
    // Counts are digits only: rows are as tall as the font's capitals, with a small gap.
    const QRectF textArea = trayTextArea(slot.height(), 1);
    const auto fitsAt = [&](int pixels) {
        QFont font = m_style.font;
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        const auto rowCount = qreal(layout.rows.size());
        // Rows stack at cap height with a 2-point gap between them: two rows with a cap height of
        // 9 need 9 × 2 + 2 = 20 points, and every row must also fit the width.
        bool fits =
            metrics.capHeight() * rowCount + kTrayRowGap * (rowCount - 1) <= textArea.height();
        for (const Run& row : layout.rows)
            fits = fits && metrics.horizontalAdvance(row.text) <= textArea.width();
        return fits;
    };
    const auto largestFitting = [&](int smallest) -> int {
        // Counting down from 15 returns the largest size that fits, or 0 when none down to
        // `smallest` does.
        for (int pixels = maximumPixelSize; pixels >= smallest; --pixels) {
            if (fitsAt(pixels))
                return pixels;
        }
        return 0;
    };
    layout.pixelSize = largestFitting(minimumPixelSize);
    // Only the total-and-due case has two rows: the due row stays while m_dueMatters holds, else
    // the total.
    if (layout.pixelSize == 0 && layout.rows.size() > 1) {
        // Rows are the total, then the overdue count.
        if (m_dueMatters)
            layout.rows.erase(layout.rows.begin());
        else
            layout.rows.erase(layout.rows.begin() + 1, layout.rows.end());
        layout.pixelSize = largestFitting(minimumPixelSize);
    }
    if (layout.pixelSize == 0)
        layout.pixelSize = largestFitting(narrowPixelSize);
    // Nothing fits even at 9 pixels, so 9 is used anyway.
    if (layout.pixelSize == 0)
        layout.pixelSize = narrowPixelSize;
    return layout;
}

QImage CountBadge::trayImage(const QSize& slot, qreal scaleFactor) const {
    // When the full badge fits the slot's width at the slot's height, it is drawn as is.
    if (size(slot.height()).width() <= slot.width())
        return image(slot.height(), scaleFactor);

    const qreal side = slot.height();
    QImage image = blankImage(QSizeF(side, side), scaleFactor);
    QPainter painter(&image);
    const qreal h = 0.5 / scaleFactor;
    drawBubble(painter, QRectF(0, 0, side, side).adjusted(h + 1, h + 1, -(h + 1), -(h + 1)));

    const TrayLayout layout = trayLayout(slot);
    const QRectF textArea = trayTextArea(side, scaleFactor);
    QFont font = m_style.font;
    font.setPixelSize(layout.pixelSize);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const qreal capHeight = metrics.capHeight();
    const auto rowCount = qreal(layout.rows.size());
    // The block of rows is centred vertically and the first baseline lies one cap height below its
    // top: a centre of 11 with two rows of cap height 9 puts the block at 1–21 and the baselines
    // at 10 and 21.
    qreal baseline = textArea.center().y() -
                     (capHeight * rowCount + kTrayRowGap * (rowCount - 1)) / 2 + capHeight;
    for (const Run& row : layout.rows) {
        painter.setPen(row.color);
        const qreal width = metrics.horizontalAdvance(row.text);
        // Each row is centred horizontally on its own width.
        painter.drawText(QPointF(textArea.center().x() - width / 2, baseline), row.text);
        baseline += capHeight + kTrayRowGap;
    }
    return image;
}

} // namespace tarvo::app
