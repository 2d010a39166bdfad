// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskTree.h"

#include <QHash>

#include <algorithm>

namespace tarvo {

std::vector<int> TaskTree::parents(const std::vector<Node>& nodes) {
    const int count = static_cast<int>(nodes.size());
    QHash<std::pair<QString, QString>, int> byUid;
    byUid.reserve(count);
    // The first of several tasks with one UID is the one children hang under.
    for (int i = 0; i < count; ++i) {
        const std::pair<QString, QString> key{nodes[i].group, nodes[i].uid};
        if (!nodes[i].uid.isEmpty() && !byUid.contains(key))
            byUid.insert(key, i);
    }
    std::vector<int> parent(nodes.size(), -1);
    for (int i = 0; i < count; ++i) {
        if (nodes[i].parent.isEmpty())
            continue;
        const int found = byUid.value({nodes[i].group, nodes[i].parent}, -1);
        if (found != i)
            parent[i] = found;
    }
    // Walk up from each node; a walk that meets its own path found a loop.
    enum class Mark : char { unseen, onPath, done };
    std::vector<Mark> mark(nodes.size(), Mark::unseen);
    std::vector<int> path;
    for (int start = 0; start < count; ++start) {
        path.clear();
        int node = start;
        while (node >= 0 && mark[node] == Mark::unseen) {
            mark[node] = Mark::onPath;
            path.push_back(node);
            node = parent[node];
        }
        if (node >= 0 && mark[node] == Mark::onPath) {
            // The loop is the path from `node` on; it opens at its first node in input order.
            const auto loopStart = std::find(path.begin(), path.end(), node);
            parent[*std::min_element(loopStart, path.end())] = -1;
        }
        for (const int each : path)
            mark[each] = Mark::done;
    }
    return parent;
}

std::vector<TaskTree::Row> TaskTree::ordered(const std::vector<int>& parents) {
    const int count = static_cast<int>(parents.size());
    std::vector<std::vector<int>> children(parents.size());
    std::vector<int> roots;
    for (int i = 0; i < count; ++i) {
        if (parents[i] >= 0 && parents[i] < count)
            children[parents[i]].push_back(i);
        else
            roots.push_back(i);
    }
    std::vector<Row> rows;
    rows.reserve(parents.size());
    std::vector<Row> pending;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        pending.push_back({*root, 0});
    while (!pending.empty()) {
        const Row row = pending.back();
        pending.pop_back();
        rows.push_back(row);
        const std::vector<int>& under = children[row.index];
        for (auto child = under.rbegin(); child != under.rend(); ++child)
            pending.push_back({*child, row.depth + 1});
    }
    return rows;
}

bool TaskTree::isWithin(const std::vector<int>& parents, int node, int ancestor) {
    const int count = static_cast<int>(parents.size());
    // At most `count` steps: parents() never leaves a loop, but a caller's table might.
    for (int steps = 0; node >= 0 && node < count && steps <= count; ++steps) {
        if (node == ancestor)
            return true;
        node = parents[node];
    }
    return false;
}

} // namespace tarvo
