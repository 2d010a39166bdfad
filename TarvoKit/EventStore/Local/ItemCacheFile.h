// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ItemCache.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace tarvo::local {

// The layout of the file in which ItemCache keeps the files it read cleanly: numbers
// little-endian, strings as their UTF-16 code units, a format number that is raised with every
// change of layout, and a checksum at the end, so that a damaged file is never taken for a valid
// one.
class ItemCacheFile {
public:
    // The items by list folder and file name.
    using Folders = QHash<QString, QHash<QString, ItemCache::Item>>;

    // The file's bytes for the store at `root`: the clean items of `folders`.
    static QByteArray encode(const QString& root, const Folders& folders);
    // The items `bytes` holds for the store at `root`, all marked clean. Nothing when the bytes
    // are damaged or cut short, of another format or for another root.
    static std::optional<Folders> decode(QByteArrayView bytes, const QString& root);
};

} // namespace tarvo::local
