// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <vector>

namespace tarvo::app {

// A row of segments of which one is chosen (Expanded/Compact, All/Top/Flagged). Not bordered it
// draws no bezel, only the chosen segment's fill, in the palette's accent so that the choice is
// visible in light and dark palettes alike. Each segment is its own button: Tab reaches every
// one of them, Space or Return chooses the focused one, and Left and Right move between them.
class MinimalistSegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit MinimalistSegmentedControl(QWidget* parent = nullptr);

    // Appends a segment that stands for `tag`; answers its button.
    QAbstractButton* addSegment(const QString& title, int tag);
    // The segment of `tag`, or null.
    QAbstractButton* segment(int tag) const;
    // Chooses the segment of `tag` without reporting it; no segment is chosen for an unknown tag.
    void setSelectedTag(int tag);
    // The chosen segment's tag, -1 for none.
    int selectedTag() const;

    bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered);

signals:
    // The user chose the segment of `tag` (also when it was chosen already).
    void segmentClicked(int tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Segment {
        QAbstractButton* button;
        int tag;
    };
    std::vector<Segment> m_segments;
    bool m_bordered = true;
};

} // namespace tarvo::app
