// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An SQLite file system that passes everything to the platform's, except the failures it is
// told to inject: what a full disk does to writes, and to the shared-memory file of the journal.
#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>

// Wraps each file that SQLite opens. The wrapper struct sits at the start of the buffer SQLite
// allocates, and the platform's own file object follows right after it. One method table routes
// writes and shared-memory mapping through the fault checks and forwards everything else. Each
// open file keeps a pointer back to this object, so connections opened through it depend on it
// staying alive.
class FaultVfs {
public:
    enum class Fault {
        none,
        // Writes find no room: SQLite's own answer to ENOSPC on a write.
        writesFull,
        // The journal's shared-memory file cannot grow: an I/O error whose system error is
        // ENOSPC, as when the disk fills up at open.
        sharedMemoryFull,
    };

    // Installed as the default file system for as long as it lives.
    FaultVfs() {
        // Copies the current default file system, so every entry not replaced below still calls
        // the platform's code. The name is changed so both can be registered side by side.
        m_real = sqlite3_vfs_find(nullptr);
        m_vfs = *m_real;
        m_vfs.zName = "brax-fault";
        // SQLite allocates szOsFile bytes for each open file. The extra room holds the wrapper in
        // front of the real file's own structure.
        m_vfs.szOsFile = int(sizeof(File)) + m_real->szOsFile;
        m_vfs.pAppData = this;
        m_vfs.xOpen = &FaultVfs::open;
        m_vfs.xGetLastError = &FaultVfs::lastError;
        // The second argument 1 makes this the default, so every connection that names no file
        // system opens through it.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FaultVfs() { sqlite3_vfs_unregister(&m_vfs); }
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // Takes effect from the next write, shared-memory map or error query. The value is atomic, so
    // a change made on the test thread is read whole by the callbacks.
    void inject(Fault fault) { m_fault = fault; }

private:
    // base must stay the first member. SQLite only ever sees an sqlite3_file pointer, which the
    // helpers below cast back to File.
    struct File {
        sqlite3_file base;
        FaultVfs* vfs;
        sqlite3_file* real;
    };

    static FaultVfs* of(sqlite3_file* file) { return reinterpret_cast<File*>(file)->vfs; }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<FaultVfs*>(vfs->pAppData);
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->vfs = self;
        // The real file lives directly after the wrapper, in the extra bytes reserved through
        // szOsFile.
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        // Stays null unless the real open produces methods, so a file that never opened gets no
        // methods of its own.
        wrapper->base.pMethods = nullptr;
        const int code = self->m_real->xOpen(self->m_real, name, wrapper->real, flags, outFlags);
        if (wrapper->real->pMethods) {
            // One table is shared by every open file and refilled on each open from the latest
            // real file's table. The replaced entries never call through this copy; they always
            // reach the real methods through the file they receive.
            self->m_methods = *wrapper->real->pMethods;
            self->m_methods.xClose = &FaultVfs::close;
            self->m_methods.xWrite = &FaultVfs::write;
            self->m_methods.xShmMap = &FaultVfs::shmMap;
            // The copied originals would be called with the wrapper instead of the real file, so
            // every remaining entry is replaced by a forwarder.
            self->forward(&self->m_methods);
            wrapper->base.pMethods = &self->m_methods;
        }
        return code;
    }

    // Every other method of the real file, called on the real file.
    void forward(sqlite3_io_methods* methods) {
        // Non-capturing lambdas convert to the plain function pointers the table needs. Each one
        // unwraps the file it is given and calls the same method on the real file.
        methods->xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xRead(real(f), data, amount, offset);
        };
        methods->xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return real(f)->pMethods->xTruncate(real(f), size);
        };
        methods->xSync = [](sqlite3_file* f, int flags) {
            return real(f)->pMethods->xSync(real(f), flags);
        };
        methods->xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return real(f)->pMethods->xFileSize(real(f), size);
        };
        methods->xLock = [](sqlite3_file* f, int lock) {
            return real(f)->pMethods->xLock(real(f), lock);
        };
        methods->xUnlock = [](sqlite3_file* f, int lock) {
            return real(f)->pMethods->xUnlock(real(f), lock);
        };
        methods->xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        };
        methods->xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        };
        methods->xSectorSize = [](sqlite3_file* f) {
            return real(f)->pMethods->xSectorSize(real(f));
        };
        methods->xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        methods->xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        };
        methods->xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        methods->xShmUnmap = [](sqlite3_file* f, int remove) {
            return real(f)->pMethods->xShmUnmap(real(f), remove);
        };
        methods->xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return real(f)->pMethods->xFetch(real(f), offset, amount, out);
        };
        methods->xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return real(f)->pMethods->xUnfetch(real(f), offset, page);
        };
    }

    static int close(sqlite3_file* file) {
        const int code = real(file)->pMethods->xClose(real(file));
        // Clearing pMethods marks the wrapper as closed once the real file has been closed.
        file->pMethods = nullptr;
        return code;
    }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        // Returns SQLITE_FULL without touching the file, so no part of the write reaches the disk.
        if (of(file)->m_fault == Fault::writesFull)
            return SQLITE_FULL;
        return real(file)->pMethods->xWrite(real(file), data, amount, offset);
    }

    static int shmMap(sqlite3_file* file, int region, int size, int extend,
                      void volatile** memory) {
        if (of(file)->m_fault == Fault::sharedMemoryFull) {
            *memory = nullptr;
            // Hands back no mapping together with the shared-memory size error, the code SQLite
            // uses when the -shm file cannot be extended.
            return SQLITE_IOERR_SHMSIZE;
        }
        return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
    }

    static int lastError(sqlite3_vfs* vfs, int size, char* text) {
        auto* self = static_cast<FaultVfs*>(vfs->pAppData);
        // Reports ENOSPC as the system error behind the injected shared-memory failure, so the
        // caller can tell a full disk from other I/O errors. Without a fault it answers with the
        // platform's last error.
        if (self->m_fault == Fault::sharedMemoryFull)
            return ENOSPC;
        return self->m_real->xGetLastError(self->m_real, size, text);
    }

    sqlite3_vfs* m_real = nullptr;
    sqlite3_vfs m_vfs{};
    sqlite3_io_methods m_methods{};
    // Read by the static callbacks through each file's back pointer.
    std::atomic<Fault> m_fault{Fault::none};
};
