// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace tarvo::app {

// The colours and fonts a count badge is drawn with.
// Every colour of the counts is made to read on the badge's background with at least the
// contrast WCAG AA asks of text (4.5:1), in light and dark appearances alike.
struct CountBadgeStyle {
    QColor label;
    QColor secondaryLabel;
    QColor orange;
    QColor windowBackground;
    QColor controlShadow;
    // The counts' font: 11 pixels, medium weight.
    QFont font;
    // The toolkit's default font: the due count carries only a colour, so it is drawn in this.
    QFont defaultFont;

    // The style of a badge drawn over `palette`, with `defaultFont` as the toolkit's font.
    static CountBadgeStyle fromPalette(const QPalette& palette, const QFont& defaultFont);
};

// The tray item's badge: the open task count and the overdue count ("12 • 3") on a small
// rounded bubble. Either count may be hidden; with both hidden the badge is an empty bubble.
class CountBadge {
public:
    // A piece of the badge's text in its own colour and font.
    struct Run {
        QString text;
        QColor color;
        QFont font;
        // The bullet between the two counts.
        bool isSeparator = false;
    };

    // The height used when the tray does not tell its thickness.
    static constexpr qreal defaultThickness = 20.0;

    CountBadge(int total, bool totalHidden, int due, bool dueHidden, bool colorize,
               const CountBadgeStyle& style);

    const std::vector<Run>& runs() const { return m_runs; }
    QString text() const;
    qreal textWidth() const;
    // Text width plus 8 on either side, by the tray's thickness.
    QSizeF size(qreal thickness = defaultThickness) const;
    // The badge drawn at `scaleFactor` device pixels per point.
    QImage image(qreal thickness, qreal scaleFactor) const;
    // The badge for a tray slot of `slot` points: image() when the badge fits the slot's width.
    // Tray slots are square and would shrink a wider badge until it cannot be read, so then the
    // counts stand on rows of their own (without the separator) in a square bubble, in the
    // largest font up to the badge's that fits.
    QImage trayImage(const QSize& slot, qreal scaleFactor) const;

    // How the counts stand in a square tray slot: one row per count, in one font size.
    struct TrayLayout {
        std::vector<Run> rows;
        int pixelSize = 0;
    };
    // Counts above 99 read "99+", and digits are drawn as large as the slot allows, never
    // smaller than minimumPixelSize: when both counts do not fit at that size, the one that
    // matters stands alone: the overdue count while there are overdue tasks, else the total.
    // Only a count too wide for the slot even alone ("99+") goes below it, down to
    // narrowPixelSize.
    TrayLayout trayLayout(const QSize& slot) const;
    static constexpr int minimumPixelSize = 12;
    static constexpr int narrowPixelSize = 9;
    static constexpr int maximumPixelSize = 15;

private:
    QImage blankImage(const QSizeF& logical, qreal scaleFactor) const;
    void drawBubble(QPainter& painter, const QRectF& bubble) const;

    CountBadgeStyle m_style;
    std::vector<Run> m_runs;
    // The count that stands alone when only one fits: the overdue one while it is shown and
    // above 0 (or the only one shown), else the total.
    bool m_dueMatters = false;
};

} // namespace tarvo::app
