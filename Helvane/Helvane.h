// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QWidget;

namespace helvane {

// Shows the application's PDF manual in a window, with the document's outline beside the pages.
// The application registers the manual's location once, then opens topics by name.
class Helvane : public QObject {
    Q_OBJECT
public:
    static Helvane& shared();

    // Remembers where the manual is. Declared as throwing for callers that present errors;
    // it never throws.
    void registerHelvane(const QUrl& url);

    // Opens (or reuses) the help window, loads the manual and selects the outline entry whose
    // label equals `topic`; the empty topic selects nothing.
    void openTopic(const QString& topic);

    QWidget* window() const;

private:
    Helvane() = default;

    QPointer<QWidget> m_window;
    QUrl m_helpUrl;
};

} // namespace helvane
