// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The GObject wrappers of the EDS store and small readers of the EDS client libraries' objects.
// Include the EDS headers before any Qt header: their GLib headers use words that Qt defines as
// macros.
#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include <QByteArray>
#include <QString>

#include <utility>

namespace tarvo::eds {

inline QString toQString(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

inline QString takeString(gchar* text) {
    QString result = toQString(text);
    g_free(text);
    return result;
}

// Owns one reference of a GObject.
template <class T>
class Ref {
public:
    Ref() = default;
    // Takes over `object`'s reference.
    explicit Ref(T* object)
        : m_object(object) {}
    static Ref retain(T* object) {
        return Ref(object ? static_cast<T*>(g_object_ref(object)) : nullptr);
    }
    Ref(const Ref& other)
        : m_object(other.m_object ? static_cast<T*>(g_object_ref(other.m_object)) : nullptr) {}
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object)
            g_object_unref(m_object);
    }
    T* get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

// A GError as a message, freed.
struct GErrorHolder {
    GError* error = nullptr;
    ~GErrorHolder() {
        if (error)
            g_error_free(error);
    }
    GError** out() { return &error; }
    QString message() const {
        return error ? toQString(error->message) : QStringLiteral("unknown error");
    }
    bool matches(GQuark domain, int code) const { return g_error_matches(error, domain, code); }
};

bool isNotFound(const GErrorHolder& error);
bool isPermissionDenied(const GErrorHolder& error);
// The task factory does not know the list (yet): it learns of new ones from the registry.
bool isUnknownToFactory(const GErrorHolder& error);

ESourceSelectable* taskListExtension(ESource* source);
QString backendName(ESource* source);

QByteArray componentText(ICalComponent* component);
QString componentUid(ICalComponent* component);
// A changed occurrence of a repeating task (it has a RECURRENCE-ID).
bool isDetachedInstance(ICalComponent* component);
void freeComponents(GSList* components);
// Whether EDS's query "is-completed?" counts the task as completed: it has a completion date.
bool hasCompletionDate(ICalComponent* component);

} // namespace tarvo::eds
