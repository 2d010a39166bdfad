// SPDX-License-Identifier: GPL-3.0-or-later
#include "Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace brax {
namespace {

// Process-wide state that setApplicationId, applicationId and logCategory share, all under the one
// mutex. Each map key is the short name as passed to logCategory, and each value holds the full
// UTF-8 name bytes together with the category that points at them.
struct Registry {
    std::mutex mutex;
    QString applicationId = QStringLiteral("org.tarvo.Tarvo");
    // Category names must outlive their categories, so both are kept here for good.
    std::map<std::string, std::pair<std::unique_ptr<QByteArray>, std::unique_ptr<QLoggingCategory>>>
        categories;
};

// A function-local static is built on first use, whatever the order of static initialisation. C++
// makes its construction thread-safe.
Registry& registry() {
    static Registry instance;
    return instance;
}

// The handler that was installed before printableHandler. It is atomic because any logging thread
// may read it while installPrintableLogHandler stores it.
std::atomic<QtMessageHandler> previousHandler{nullptr};

// Escapes the message first. If an earlier handler was saved, it gets the escaped text; otherwise
// the text is formatted with Qt's message pattern, written to stderr as one line and flushed so it
// is not held in the buffer.
void printableHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString text = printableLogText(message);
    if (const QtMessageHandler previous = previousHandler.load()) {
        previous(type, context, text);
        return;
    }
    const QByteArray line = (qFormatLogMessage(type, context, text) + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

QString printableLogText(const QString& message) {
    // C0 controls (below 0x20), DEL and the C1 range 0x80–0x9F count as control characters. For
    // example, ESC (0x1B) becomes "\x1b" and BEL (0x07) becomes "\x07".
    const auto isControl = [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); };
    // Most messages need no escaping and are returned as they are, which spares a copy.
    if (std::none_of(message.begin(), message.end(),
                     [&isControl](QChar c) { return isControl(c.unicode()); }))
        return message;
    QString out;
    // Leaves room for a few escapes; each one adds one to three characters.
    out.reserve(message.size() + 16);
    for (const QChar c : message) {
        if (!isControl(c.unicode())) {
            out += c;
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else {
            // The hex digits are padded to two: 0x7 gives "\x07" and 0x9B gives "\x9b".
            out += QLatin1String("\\x") + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        }
    }
    return out;
}

void installPrintableLogHandler() {
    const QtMessageHandler previous = qInstallMessageHandler(&printableHandler);
    // Installing a second time would otherwise record printableHandler as its own predecessor, and
    // it would then call itself endlessly.
    if (previous != &printableHandler)
        previousHandler = previous;
}

void setApplicationId(const QString& id) {
    std::lock_guard lock(registry().mutex);
    registry().applicationId = id;
}

QString applicationId() {
    std::lock_guard lock(registry().mutex);
    return registry().applicationId;
}

// Returns the same category for the same short name on every call. The full name is built from the
// application id at first use, so a later setApplicationId does not rename categories that already
// exist. With QtInfoMsg, info and higher levels are enabled and debug is not.
const QLoggingCategory& logCategory(const char* name) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    auto it = reg.categories.find(name);
    if (it == reg.categories.end()) {
        auto fullName =
            std::make_unique<QByteArray>((reg.applicationId + u'.' + QLatin1String(name)).toUtf8());
        // QLoggingCategory keeps only the char pointer, so the name bytes live on the heap under
        // unique_ptr. There they stay at one address for as long as the registry holds them.
        auto category = std::make_unique<QLoggingCategory>(fullName->constData(), QtInfoMsg);
        it = reg.categories.emplace(name, std::make_pair(std::move(fullName), std::move(category)))
                 .first;
    }
    return *it->second.second;
}

} // namespace brax
