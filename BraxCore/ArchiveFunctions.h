// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <archive.h>
#include <archive_entry.h>

namespace brax {

// The functions of libarchive that backups use. The library (with the compression, crypto and
// XML libraries it pulls in) is loaded when the first backup or restore needs it, so that a
// process that never touches a backup (a command that lists tasks) does not load it.
#define BRAX_ARCHIVE_FUNCTIONS(X)                                                                  \
    X(archive_entry_filetype)                                                                      \
    X(archive_entry_free)                                                                          \
    X(archive_entry_new)                                                                           \
    X(archive_entry_pathname)                                                                      \
    X(archive_entry_pathname_utf8)                                                                 \
    X(archive_entry_set_filetype)                                                                  \
    X(archive_entry_set_mtime)                                                                     \
    X(archive_entry_set_pathname_utf8)                                                             \
    X(archive_entry_set_perm)                                                                      \
    X(archive_entry_set_size)                                                                      \
    X(archive_error_string)                                                                        \
    X(archive_read_data)                                                                           \
    X(archive_read_data_skip)                                                                      \
    X(archive_read_free)                                                                           \
    X(archive_read_new)                                                                            \
    X(archive_read_next_header)                                                                    \
    X(archive_read_open_filename)                                                                  \
    X(archive_read_support_format_zip)                                                             \
    X(archive_write_close)                                                                         \
    X(archive_write_data)                                                                          \
    X(archive_write_free)                                                                          \
    X(archive_write_header)                                                                        \
    X(archive_write_new)                                                                           \
    X(archive_write_open_filename)                                                                 \
    X(archive_write_set_format_zip)                                                                \
    X(archive_write_set_options)

struct ArchiveFunctions {
#define BRAX_ARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    BRAX_ARCHIVE_FUNCTIONS(BRAX_ARCHIVE_POINTER)
#undef BRAX_ARCHIVE_POINTER

    // Loads libarchive on first use; throws std::runtime_error, naming the library and the
    // reason, when it cannot be loaded or lacks a function.
    static const ArchiveFunctions& get();
};

} // namespace brax
