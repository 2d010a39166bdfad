// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderWatcher.h"

#include <BraxCore/Log.h>

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace tarvo::local {

namespace {

// IN_ONLYDIR makes adding a watch fail with ENOTDIR when the path is not a directory; addWatch
// treats that like a missing path.
constexpr unsigned kRootMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                               IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr unsigned kFolderMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                 IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF |
                                 IN_MOVE_SELF | IN_ONLYDIR;

// Items and the metadata files of a list; not temporary or other hidden files.
bool mattersInFolder(const char* name) {
    // ".read-only" is tested before the hidden-file rule because it starts with a dot. For
    // example, "a.ics" has length 5, which is greater than 4, so it passes; ".ics" is rejected as
    // hidden.
    if (name && std::strcmp(name, ".read-only") == 0)
        return true;
    if (!name || name[0] == '\0' || name[0] == '.')
        return false;
    const std::size_t length = std::strlen(name);
    return (length > 4 && std::strcmp(name + length - 4, ".ics") == 0) ||
           std::strcmp(name, "displayname") == 0 || std::strcmp(name, "color") == 0;
}

} // namespace

FolderWatcher::FolderWatcher(const QString& root, Handler handler)
    : m_root(root)
    , m_handler(std::move(handler)) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(coalescingDelayMs);
    connect(&m_delay, &QTimer::timeout, this, [this] { deliver(); });
    m_poll.setInterval(pollingIntervalMs);
    // Each tick marks the root and every folder in m_watchOfFolder as dirty, so the handler
    // compares them all.
    connect(&m_poll, &QTimer::timeout, this, [this] {
        m_rootDirty = true;
        for (const QString& folder : m_watchOfFolder.keys())
            m_dirty.insert(folder);
        deliver();
    });

    m_rootRetry.setInterval(pollingIntervalMs);
    connect(&m_rootRetry, &QTimer::timeout, this, [this] { watchRoot(); });

    // When inotify cannot be opened, polling starts at once and m_notifier stays null.
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0) {
        startPolling();
        return;
    }
    m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
}

FolderWatcher::~FolderWatcher() {
    if (m_inotify >= 0)
        ::close(m_inotify);
}

void FolderWatcher::watchRoot() {
    if (m_poll.isActive() || m_rootWatch >= 0) {
        m_rootRetry.stop();
        return;
    }
    m_rootWatch = addWatch(m_root, kRootMask);
    // A missing root gives -1, and it is looked for again every second. If addWatch itself
    // switched to polling, the poll timer covers the root instead.
    if (m_rootWatch < 0) {
        if (!m_poll.isActive() && !m_rootRetry.isActive())
            m_rootRetry.start();
        return;
    }
    // When the retry timer is running, the root was found by a retry, so whatever it already holds
    // is reported.
    if (m_rootRetry.isActive()) {
        // The folder appeared since it was first looked for: what it holds is new.
        m_rootRetry.stop();
        m_rootDirty = true;
        if (!m_delay.isActive())
            m_delay.start();
    }
}

void FolderWatcher::watch(const QStringList& folders) {
    watchRoot();
    const QSet<QString> wanted(folders.begin(), folders.end());
    for (auto it = m_watchOfFolder.begin(); it != m_watchOfFolder.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        // While polling, a -1 value stands for a folder that has no inotify watch to remove.
        if (it.value() >= 0) {
            ::inotify_rm_watch(m_inotify, it.value());
            m_folderOfWatch.remove(it.value());
        }
        it = m_watchOfFolder.erase(it);
    }
    for (const QString& folder : folders) {
        if (m_watchOfFolder.contains(folder))
            continue;
        // When a watch fails with ENOENT outside polling, the folder is not recorded, so a later
        // watch() call tries it again.
        const int watch = m_poll.isActive() ? -1 : addWatch(m_root + u'/' + folder, kFolderMask);
        if (watch >= 0)
            m_folderOfWatch.insert(watch, folder);
        // While polling, -1 marks a folder that is compared every second.
        if (watch >= 0 || m_poll.isActive())
            m_watchOfFolder.insert(folder, watch);
    }
}

int FolderWatcher::addWatch(const QString& path, unsigned mask) {
    if (m_inotify < 0)
        return -1;
    const int watch = ::inotify_add_watch(m_inotify, QFile::encodeName(path).constData(), mask);
    // A missing path or a non-directory is not a reason to poll; -1 is returned and the caller
    // decides.
    if (watch >= 0 || errno == ENOENT || errno == ENOTDIR)
        return watch;
    // Out of watches (or another failure): compare the folders every second instead.
    BRAX_LOG_ERROR(brax::logCategory("EventStore"))
        << "Cannot watch" << path << "for changes:" << std::strerror(errno)
        << "- checking every second instead";
    startPolling();
    return -1;
}

// The inotify descriptor stays open, but the notifier stops reading it. The reverse map is
// cleared, so no old watch descriptor matches a folder.
void FolderWatcher::startPolling() {
    if (m_notifier)
        m_notifier->setEnabled(false);
    for (auto it = m_watchOfFolder.begin(); it != m_watchOfFolder.end(); ++it)
        it.value() = -1;
    m_folderOfWatch.clear();
    m_poll.start();
}

void FolderWatcher::readEvents() {
    alignas(struct inotify_event) char buffer[16384];
    while (true) {
        const ssize_t length = ::read(m_inotify, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + offset);
            // Each record is the fixed header plus `len` bytes of padded name.
            offset += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
            const char* name = event->len ? event->name : nullptr;
            // The kernel dropped events, so every folder and the root must be compared.
            if (event->mask & IN_Q_OVERFLOW) {
                m_rootDirty = true;
                for (const QString& folder : m_watchOfFolder.keys())
                    m_dirty.insert(folder);
                continue;
            }
            if (event->wd == m_rootWatch) {
                // IN_IGNORED means the kernel removed the root's watch, because the root was
                // deleted or moved, so looking for it every second begins.
                if (event->mask & IN_IGNORED) {
                    m_rootWatch = -1;
                    m_rootRetry.start();
                }
                // For the root, only non-hidden directory entries or the root itself going away
                // count.
                if ((event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) ||
                    ((event->mask & IN_ISDIR) && name && name[0] != '.'))
                    m_rootDirty = true;
                continue;
            }
            const auto folder = m_folderOfWatch.constFind(event->wd);
            if (folder == m_folderOfWatch.constEnd())
                continue;
            // A list folder that went away changes the set of folders, so the root is marked
            // dirty. On IN_IGNORED both map entries go, so a later watch() adds the folder again.
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                m_rootDirty = true;
                if (event->mask & IN_IGNORED) {
                    m_watchOfFolder.remove(*folder);
                    m_folderOfWatch.erase(folder);
                }
                continue;
            }
            if (mattersInFolder(name))
                m_dirty.insert(*folder);
        }
    }
    // A fixed delay from the first event of a burst, not restarted by later ones, so that a
    // steady stream of changes is still reported.
    if ((m_rootDirty || !m_dirty.isEmpty()) && !m_delay.isActive())
        m_delay.start();
}

void FolderWatcher::flush() {
    if (m_poll.isActive()) {
        m_rootDirty = true;
        for (const QString& folder : m_watchOfFolder.keys())
            m_dirty.insert(folder);
    } else if (m_inotify >= 0) {
        // The kernel queued the events of every change already made; they may not have been
        // read yet.
        readEvents();
    }
    m_delay.stop();
    deliver();
}

void FolderWatcher::deliver() {
    // The sets are copied and cleared before the handler runs. This lets the handler call watch or
    // flush, and events gathered meanwhile collect in fresh sets.
    const bool rootDirty = m_rootDirty;
    const QSet<QString> dirty = m_dirty;
    m_rootDirty = false;
    m_dirty.clear();
    if (rootDirty || !dirty.isEmpty())
        m_handler(rootDirty, dirty);
}

} // namespace tarvo::local
