/*
 * Wraps SQLite's default file layer in one that passes calls on and adds faults on the way. The
 * constructor registers the wrapper as the default; Open then puts a small File header in front of
 * the real file, in the memory that SQLite supplies, and the functions from Methods use that
 * header to reach the real file and the owner. The fault switches live in the FaultyVfs object:
 * the write switch is read on each write and so affects files already open, while the two
 * read-only switches matter only when a file is opened.
 */
#pragma once

#include <sqlite3.h>

#include <stdexcept>

// SQLite's default file layer with faults a test can switch on: writes that fail as on a full disk, and
// database files that open read-only as a file the user may not write does. It is the default layer
// while it lives, so the code under test opens its files through it unchanged. Destroy every
// connection before it.
class FaultyVfs {
public:
    // A null name asks for the current default. This has to happen before the wrapper is
    // registered, or the wrapper would find itself.
    FaultyVfs() : m_real(sqlite3_vfs_find(nullptr)) {
        if (!m_real) throw std::runtime_error("no default sqlite vfs");
        // Tells SQLite which members of the struct it may use: version 2 goes as far as
        // xCurrentTimeInt64.
        m_vfs.iVersion = 2;
        // SQLite allocates this many bytes for each open file, so it has to cover the header and
        // the real layer's own file object behind it.
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        m_vfs.mxPathname = m_real->mxPathname;
        m_vfs.zName = "kw-faulty";
        // The callbacks are plain function pointers and can capture nothing, so this pointer is
        // their only way back to the object.
        m_vfs.pAppData = this;
        m_vfs.xOpen = &Open;
        // Like the forwards below, this passes the real layer as the first argument too, because
        // the real functions expect their own struct and not the wrapper's.
        m_vfs.xDelete = [](sqlite3_vfs* v, const char* name, int sync) {
            return Real(v)->xDelete(Real(v), name, sync);
        };
        m_vfs.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Real(v)->xAccess(Real(v), name, flags, out);
        };
        m_vfs.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return Real(v)->xFullPathname(Real(v), name, size, out);
        };
        m_vfs.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
        m_vfs.xDlError = [](sqlite3_vfs* v, int size, char* out) { Real(v)->xDlError(Real(v), size, out); };
        m_vfs.xDlSym = [](sqlite3_vfs* v, void* handle, const char* name) {
            return Real(v)->xDlSym(Real(v), handle, name);
        };
        m_vfs.xDlClose = [](sqlite3_vfs* v, void* handle) { Real(v)->xDlClose(Real(v), handle); };
        m_vfs.xRandomness = [](sqlite3_vfs* v, int size, char* out) {
            return Real(v)->xRandomness(Real(v), size, out);
        };
        m_vfs.xSleep = [](sqlite3_vfs* v, int micros) { return Real(v)->xSleep(Real(v), micros); };
        m_vfs.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
        m_vfs.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
            return Real(v)->xGetLastError(Real(v), size, out);
        };
        m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return Real(v)->xCurrentTimeInt64(Real(v), out);
        };
        // The 1 makes this layer the default, so connections opened without naming a layer go
        // through it.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&m_vfs);
        // Registering a layer that is already known only changes its rank, so this makes the real
        // one the default again.
        sqlite3_vfs_register(m_real, 1);
    }
    // SQLite keeps the address of m_vfs, and pAppData points to this object, so a copy would carry
    // a pointer to the original.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // Every write fails with SQLITE_FULL until cleared.
    void failWrites(bool fail) { m_failWrites = fail; }
    // Database files opened from now on are opened read-only, whatever was asked.
    void readOnly(bool readOnly) { m_readOnly = readOnly; }
    // No new file can be made, as in a folder the user may not write.
    void readOnlyFolder(bool readOnly) { m_readOnlyFolder = readOnly; }

private:
    // SQLite gives the file 8-byte alignment, which the real file right after this needs too.
    struct File {
        // Must stay the first member: SQLite holds a pointer to this base, and the casts back to
        // File rely on both having the same address.
        sqlite3_file base;
        sqlite3_file* real;
        FaultyVfs* owner;
    };
    // The real file starts at f + 1, so the header's size must be a multiple of 8 to keep that
    // address aligned. With 8-byte pointers it is 24 bytes.
    static_assert(sizeof(File) % 8 == 0);

    static FaultyVfs& Owner(sqlite3_vfs* v) { return *static_cast<FaultyVfs*>(v->pAppData); }
    static sqlite3_vfs* Real(sqlite3_vfs* v) { return Owner(v).m_real; }
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = reinterpret_cast<File*>(file);
        // SQLite calls xClose on a file whose pMethods is set, even when opening failed. It stays
        // null until the real file is open, so a failed open is not closed through a real file
        // that never came to be.
        f->base.pMethods = nullptr;
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->owner = &Owner(v);
        // Only the main database is affected; journals and other files keep their flags. The
        // create flag has to go too, since it is valid only together with read-write. For example,
        // READWRITE | CREATE | MAIN_DB becomes READONLY | MAIN_DB.
        if (f->owner->m_readOnly && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        int exists = 1;
        // Files that already exist can still be opened, even with the create flag; only making a
        // new one is refused. SQLite passes a null name for temporary files, which skip this
        // check. If the existence check itself fails, the open goes on to the real layer.
        if (f->owner->m_readOnlyFolder && name && (flags & SQLITE_OPEN_CREATE) &&
            Real(v)->xAccess(Real(v), name, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && !exists)
            return SQLITE_CANTOPEN;
        const int rc = Real(v)->xOpen(Real(v), name, f->real, flags, outFlags);
        // From here SQLite calls the wrapper's functions for this file, and they forward to the
        // real one.
        if (rc == SQLITE_OK && f->real->pMethods) f->base.pMethods = &Methods();
        return rc;
    }

    static const sqlite3_io_methods& Methods() {
        // The table is static because open files keep a pointer to it. Its entries match
        // sqlite3_io_methods by position, so their order must not change; the leading 3 is the
        // version that includes the shared-memory and the fetch functions.
        static const sqlite3_io_methods methods = {
            3,
            [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); },
            [](sqlite3_file* f, void* out, int size, sqlite3_int64 at) {
                return R(f)->pMethods->xRead(R(f), out, size, at);
            },
            [](sqlite3_file* f, const void* data, int size, sqlite3_int64 at) {
                // Tested on each call and for any kind of file, journals included. Truncating and
                // syncing still reach the real file.
                if (reinterpret_cast<File*>(f)->owner->m_failWrites) return SQLITE_FULL;
                return R(f)->pMethods->xWrite(R(f), data, size, at);
            },
            [](sqlite3_file* f, sqlite3_int64 size) { return R(f)->pMethods->xTruncate(R(f), size); },
            [](sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return R(f)->pMethods->xFileSize(R(f), size); },
            [](sqlite3_file* f, int lock) { return R(f)->pMethods->xLock(R(f), lock); },
            [](sqlite3_file* f, int lock) { return R(f)->pMethods->xUnlock(R(f), lock); },
            [](sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); },
            [](sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); },
            [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); },
            [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return R(f)->pMethods->xShmMap(R(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
            },
            [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); },
            [](sqlite3_file* f, int remove) { return R(f)->pMethods->xShmUnmap(R(f), remove); },
            [](sqlite3_file* f, sqlite3_int64 at, int size, void** out) {
                return R(f)->pMethods->xFetch(R(f), at, size, out);
            },
            [](sqlite3_file* f, sqlite3_int64 at, void* page) {
                return R(f)->pMethods->xUnfetch(R(f), at, page);
            },
        };
        return methods;
    }

    // Belongs to SQLite and is only borrowed here, so the destructor does not free it.
    sqlite3_vfs* m_real;
    // The braces zero the members that the constructor does not set, so SQLite finds no stray
    // values in them.
    sqlite3_vfs m_vfs{};
    bool m_failWrites = false;
    bool m_readOnly = false;
    bool m_readOnlyFolder = false;
};
