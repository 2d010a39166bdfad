// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowPaintCache.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace tarvo::app {
namespace {

// Lines kept: several screens of rows, each with a title and a second line of a few parts.
constexpr qsizetype kLines = 3000;
// Short texts measured (due dates, counts): few distinct ones, used on every row.
constexpr qsizetype kAdvances = 2000;
constexpr qsizetype kShapes = 256;

} // namespace

RowPaintCache::RowPaintCache()
    : m_lines(kLines) {}

int RowPaintCache::fontIndex(const QFont& font) {
    for (std::size_t index = 0; index < m_fonts.size(); ++index) {
        if (m_fonts[index] == font)
            return int(index);
    }
    // Fonts change rarely (a zoom, a setting): start over rather than keep every one.
    if (m_fonts.size() >= 16)
        clear();
    m_fonts.push_back(font);
    return int(m_fonts.size() - 1);
}

const RowPaintCache::Line& RowPaintCache::line(const QFont& font, const QString& fullText,
                                               int elideWidth) {
    // A row shows what fits its width: a long text (a file from another program may hold a
    // title of megabytes) is cut to more than fits before it is laid out, which would take
    // seconds, and then elided as any other.
    QString text = fullText;
    const qsizetype room = std::max<qsizetype>(64, 2 * qsizetype(elideWidth));
    if (elideWidth >= 0 && text.size() > room)
        text.truncate(text.at(room - 1).isHighSurrogate() ? room - 1 : room);
    const TextKey key{fontIndex(font), elideWidth, text};
    if (const Line* found = m_lines.object(key))
        return *found;
    auto made = std::make_unique<Line>();
    made->text.setTextFormat(Qt::PlainText);
    made->text.setText(text);
    made->text.prepare(QTransform(), font);
    if (elideWidth >= 0 && made->text.size().width() > elideWidth) {
        made->text.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, elideWidth));
        made->text.prepare(QTransform(), font);
    }
    made->width = qRound(made->text.size().width());
    Line* kept = made.get();
    m_lines.insert(key, made.release());
    return *kept;
}

int RowPaintCache::drawText(QPainter& painter, const QRect& rect, const QString& text,
                            Qt::Alignment horizontal, bool elide) {
    if (text.isEmpty())
        return 0;
    const Line& shown = line(painter.font(), text, elide ? std::max(0, rect.width()) : -1);
    const QSizeF size = shown.text.size();
    qreal x = rect.left();
    if (horizontal & Qt::AlignRight)
        x = rect.left() + rect.width() - size.width();
    else if (horizontal & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - size.width()) / 2;
    const qreal y = rect.top() + (rect.height() - size.height()) / 2;
    painter.drawStaticText(QPointF(x, y), shown.text);
    return shown.width;
}

int RowPaintCache::advance(const QFont& font, const QString& text) {
    const TextKey key{fontIndex(font), -1, text};
    const auto found = m_advances.constFind(key);
    if (found != m_advances.constEnd())
        return *found;
    if (m_advances.size() >= kAdvances)
        m_advances.clear();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    m_advances.insert(key, width);
    return width;
}

void RowPaintCache::drawShape(QPainter& painter, const QPoint& topLeft, ShapeKey key,
                              const std::function<void(QPainter&)>& paint) {
    key.ratio = painter.device()->devicePixelRatioF();
    auto found = m_shapes.constFind(key);
    if (found == m_shapes.constEnd()) {
        QPixmap pixmap(key.size * key.ratio);
        pixmap.setDevicePixelRatio(key.ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter shapePainter(&pixmap);
            shapePainter.setRenderHint(QPainter::Antialiasing);
            paint(shapePainter);
        }
        if (m_shapes.size() >= kShapes)
            m_shapes.clear();
        found = m_shapes.insert(key, pixmap);
    }
    painter.drawPixmap(topLeft, *found);
}

void RowPaintCache::clear() {
    m_fonts.clear();
    m_lines.clear();
    m_advances.clear();
    m_shapes.clear();
}

} // namespace tarvo::app
