// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvo {

// The entry `entryName` of one of TarvoKit's side libraries: code with dependencies of its own
// (the EDS store's GLib stack, the CalDAV accounts' Qt Network and secret store) that only a
// process using it loads. The library sits beside TarvoKit's own, in the build tree as where it
// is installed; it is loaded on the first call and stays loaded for the life of the process,
// since threads it starts run its code. `feature` names it in the error ("CalDAV"), `package`
// is the package that ships it apart, when one does. Throws std::runtime_error when the library
// cannot be loaded or has no such entry.
void* sideLibraryEntry(const char* libraryName, const char* entryName, const char* feature,
                       const char* package = nullptr);

} // namespace tarvo
