// SPDX-License-Identifier: GPL-3.0-or-later
#include "Log.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace brax {
namespace {

struct Registry {
    std::mutex mutex;
    QString applicationId = QStringLiteral("org.tarvo.Tarvo");
    // Category names must outlive their categories, so both are kept here for good.
    std::map<std::string, std::pair<std::unique_ptr<QByteArray>, std::unique_ptr<QLoggingCategory>>>
        categories;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void setApplicationId(const QString& id) {
    std::lock_guard lock(registry().mutex);
    registry().applicationId = id;
}

QString applicationId() {
    std::lock_guard lock(registry().mutex);
    return registry().applicationId;
}

const QLoggingCategory& logCategory(const char* name) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    auto it = reg.categories.find(name);
    if (it == reg.categories.end()) {
        auto fullName =
            std::make_unique<QByteArray>((reg.applicationId + u'.' + QLatin1String(name)).toUtf8());
        auto category = std::make_unique<QLoggingCategory>(fullName->constData(), QtInfoMsg);
        it = reg.categories.emplace(name, std::make_pair(std::move(fullName), std::move(category)))
                 .first;
    }
    return *it->second.second;
}

} // namespace brax
