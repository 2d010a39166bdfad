// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QRect;

namespace tarvo::app {

// What the task rows draw again and again, kept between paints: the laid-out lines of text
// (shaping a text is most of a row's paint time) and small antialiased shapes as pixmaps.
// Everything is kept for a bounded number of entries, so scrolling through a long list neither
// grows it without end nor makes the rows on screen lay out their texts again.
class RowPaintCache {
public:
    RowPaintCache();

    // Draws one line of plain text in the painter's font and pen, centred vertically in `rect`
    // and placed left, centred or right as `horizontal` says, like QPainter::drawText(rect,
    // Qt::AlignVCenter | horizontal, text). With `elide`, a text wider than `rect` ends in an
    // ellipsis. Answers the width drawn.
    int drawText(QPainter& painter, const QRect& rect, const QString& text,
                 Qt::Alignment horizontal = Qt::AlignLeft, bool elide = false);
    // The width of `text` in `font`, as QFontMetrics::horizontalAdvance() answers it.
    int advance(const QFont& font, const QString& text);

    // What tells one drawn shape from another: its kind, a variant of it (a state, a level) and
    // its colours.
    struct ShapeKey {
        int kind = 0;
        int variant = 0;
        QRgb color = 0;
        QRgb secondColor = 0;
        QSize size;
        qreal ratio = 1;
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
        friend size_t qHash(const ShapeKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.kind, key.variant, key.color, key.secondColor,
                              key.size.width(), key.size.height(), key.ratio);
        }
    };
    // Draws a pixmap of `key.size` made once per key and device pixel ratio, painted by `paint`
    // in an antialiasing painter whose origin is the pixmap's top-left corner.
    void drawShape(QPainter& painter, const QPoint& topLeft, ShapeKey key,
                   const std::function<void(QPainter&)>& paint);

    void clear();

private:
    struct TextKey {
        int font = 0;
        int elideWidth = -1; // -1: not elided
        QString text;
        friend bool operator==(const TextKey&, const TextKey&) = default;
        friend size_t qHash(const TextKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.font, key.elideWidth, key.text);
        }
    };
    struct Line {
        QStaticText text;
        int width = 0;
    };

    int fontIndex(const QFont& font);
    const Line& line(const QFont& font, const QString& text, int elideWidth);

    std::vector<QFont> m_fonts;
    QCache<TextKey, Line> m_lines;
    QHash<TextKey, int> m_advances;
    QHash<ShapeKey, QPixmap> m_shapes;
};

} // namespace tarvo::app
