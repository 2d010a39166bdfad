// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QSocketNotifier;

namespace tarvo::local {

// Watches a vdir root and its list folders with inotify and reports, at most a fifth of a second
// after the first event of a burst, which of them may have changed: the root (lists added or
// removed) and the list folders whose items or metadata files were created, written, renamed or
// deleted. Temporary and hidden files are ignored. Where inotify is not available it polls every
// second instead. Lives on, and is used from, one thread with an event loop.
class FolderWatcher : public QObject {
public:
    using Handler = std::function<void(bool rootChanged, const QSet<QString>& folders)>;

    FolderWatcher(const QString& root, Handler handler);
    ~FolderWatcher() override;
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;

    // Watches the root (once it exists) and exactly the list folders named.
    void watch(const QStringList& folders);
    // Reports now, without the delay, every change that happened before the call (while
    // polling: every folder, to be compared).
    void flush();

    static constexpr int coalescingDelayMs = 200;
    static constexpr int pollingIntervalMs = 1000;

private:
    // Watches the store's folder, or looks for it again every second while it is missing.
    void watchRoot();
    void readEvents();
    void deliver();
    void startPolling();
    int addWatch(const QString& path, unsigned mask);

    QString m_root;
    Handler m_handler;
    int m_inotify = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_delay;
    QTimer m_poll;
    // Looks for the folder every second while it does not exist (a store made later, or
    // removed): once it is there it is watched, and reported as changed.
    QTimer m_rootRetry;
    int m_rootWatch = -1;
    QHash<int, QString> m_folderOfWatch;
    QHash<QString, int> m_watchOfFolder;
    bool m_rootDirty = false;
    QSet<QString> m_dirty;
};

} // namespace tarvo::local
