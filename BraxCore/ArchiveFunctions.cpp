// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveFunctions.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

// Every libarchive 3 has this name; the headers it was built against say which one it is.
static_assert(ARCHIVE_VERSION_NUMBER >= 3000000 && ARCHIVE_VERSION_NUMBER < 4000000,
              "libarchive 3 is expected (libarchive.so.13)");

namespace brax {
namespace {

constexpr const char* libraryName = "libarchive.so.13";

ArchiveFunctions load() {
    // Never closed: the functions are used until the process ends.
    void* library = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        throw std::runtime_error(std::string("cannot load ") + libraryName + ": " +
                                 (reason ? reason : "unknown error"));
    }
    ArchiveFunctions functions;
#define BRAX_ARCHIVE_LOOKUP(name)                                                                  \
    functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(library, #name));          \
    if (!functions.name)                                                                           \
        throw std::runtime_error(std::string(libraryName) + " lacks " #name);
    BRAX_ARCHIVE_FUNCTIONS(BRAX_ARCHIVE_LOOKUP)
#undef BRAX_ARCHIVE_LOOKUP
    return functions;
}

} // namespace

const ArchiveFunctions& ArchiveFunctions::get() {
    static const ArchiveFunctions functions = load();
    return functions;
}

} // namespace brax
