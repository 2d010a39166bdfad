// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsObjects.h"

#include <cstring>

namespace tarvo::eds {

bool isNotFound(const GErrorHolder& error) {
    return error.matches(E_CAL_CLIENT_ERROR, E_CAL_CLIENT_ERROR_OBJECT_NOT_FOUND);
}

bool isPermissionDenied(const GErrorHolder& error) {
    return error.matches(E_CLIENT_ERROR, E_CLIENT_ERROR_PERMISSION_DENIED);
}

bool isUnknownToFactory(const GErrorHolder& error) {
    // Either a GIO not-found error or a message containing "No such source"; the null check keeps
    // the message from being read when no error is held.
    return error.matches(G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ||
           (error.error && std::strstr(error.error->message, "No such source") != nullptr);
}

ESourceSelectable* taskListExtension(ESource* source) {
    // The task-list extension as a selectable extension; backendName casts the same object to read
    // the backend name.
    return E_SOURCE_SELECTABLE(e_source_get_extension(source, E_SOURCE_EXTENSION_TASK_LIST));
}

QString backendName(ESource* source) {
    return toQString(
        e_source_backend_get_backend_name(E_SOURCE_BACKEND(taskListExtension(source))));
}

QByteArray componentText(ICalComponent* component) {
    gchar* text = i_cal_component_as_ical_string(component);
    // A null string becomes an empty array; the text is copied before it is freed with g_free.
    QByteArray result(text ? text : "");
    g_free(text);
    return result;
}

QString componentUid(ICalComponent* component) {
    return toQString(i_cal_component_get_uid(component));
}

bool isDetachedInstance(ICalComponent* component) {
    // A RECURRENCE-ID property marks a detached instance. Only its presence counts, so the
    // property reference is released at once.
    ICalProperty* recurrenceId =
        i_cal_component_get_first_property(component, I_CAL_RECURRENCEID_PROPERTY);
    if (!recurrenceId)
        return false;
    g_object_unref(recurrenceId);
    return true;
}

void freeComponents(GSList* components) {
    // Frees the list and drops one reference on each element.
    g_slist_free_full(components, g_object_unref);
}

bool hasCompletionDate(ICalComponent* component) {
    // Only whether a COMPLETED property exists counts; its reference is released unread.
    ICalProperty* completed =
        i_cal_component_get_first_property(component, I_CAL_COMPLETED_PROPERTY);
    if (!completed)
        return false;
    g_object_unref(completed);
    return true;
}

} // namespace tarvo::eds
