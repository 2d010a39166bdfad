// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManagedObjectSupport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brax {

QString localClassName(QStringView qualifiedName) {
    const qsizetype dot = qualifiedName.lastIndexOf(u'.');
    const qsizetype scope = qualifiedName.lastIndexOf(u"::");
    // Whichever separator comes last wins: "a.b::C" and "a::b.C" both give "C".
    if (scope >= 0 && scope + 1 > dot)
        return qualifiedName.mid(scope + 2).toString();
    if (dot >= 0)
        return qualifiedName.mid(dot + 1).toString();
    return qualifiedName.toString();
}

QString qualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled buffer is allocated with malloc, hence std::free; when demangling fails, the
    // raw type.name() is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

void missingEntity(const QString& entity, const QString& model) {
    BRAX_LOG_ERROR(logCategory("Mirror")).noquote()
        << QStringLiteral("No entity %1 in the model %2").arg(entity, model);
    // qFatal ends the process after the error has been logged.
    qFatal("No entity %s in the model %s", qPrintable(entity), qPrintable(model));
}

} // namespace brax
