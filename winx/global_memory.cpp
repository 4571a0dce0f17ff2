// Global memory blocks as the clipboard and older programs use them: a fixed block
// is its own address, a moveable one a handle that GlobalLock turns into the
// address, counting the locks. The blocks live in the C heap.
#include "internal.h"

#include <cstdlib>
#include <cstring>

namespace winx {
namespace {

std::vector<GlobalRecord>& Globals() { return state.resourceArea.globals; }

// The block a handle (or a fixed block's address) names, and its slot.
GlobalRecord* LookUpGlobal(HGLOBAL memory) {
    if (!memory) return nullptr;
    if (GlobalRecord* record = LookUpRecord(Globals(), memory, KIND_GLOBAL)) return record->moveable ? record : nullptr;
    auto& fixed = state.resourceArea.fixedGlobals;
    auto found = fixed.find(memory);
    if (found == fixed.end()) return nullptr;
    GlobalRecord& record = Globals()[found->second];
    return record.used && !record.moveable ? &record : nullptr;
}

HGLOBAL HandleOf(GlobalRecord* record) {
    size_t slot = size_t(record - Globals().data());
    return record->moveable ? MakeHandle<HGLOBAL>(KIND_GLOBAL, slot, record->generation) : record->memory;
}

void Release(GlobalRecord* record) {
    if (!record->moveable) state.resourceArea.fixedGlobals.erase(record->memory);
    free(record->memory);
    *record = GlobalRecord{false, record->generation + 1};
}

}   // namespace
}   // namespace winx

using namespace winx;

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    bool moveable = (flags & GMEM_MOVEABLE) != 0;
    void* memory = nullptr;
    // A moveable block of no bytes is a handle without memory, as a discarded one.
    if (bytes || !moveable) {
        memory = (flags & GMEM_ZEROINIT) ? calloc(1, bytes ? bytes : 1) : malloc(bytes ? bytes : 1);
        if (!memory) return nullptr;
    }
    size_t slot = FreeSlot(Globals());
    GlobalRecord& record = Globals()[slot];
    record.used = true;
    record.moveable = moveable;
    record.discarded = moveable && !bytes;
    record.flags = flags;
    record.locks = 0;
    record.memory = memory;
    record.size = bytes;
    if (!moveable) state.resourceArea.fixedGlobals[memory] = slot;
    return HandleOf(&record);
}

LPVOID WINAPI GlobalLock(HGLOBAL memory) {
    GlobalRecord* record = LookUpGlobal(memory);
    if (!record || record->discarded) return nullptr;
    if (record->moveable && record->locks < GMEM_LOCKCOUNT) ++record->locks;
    return record->memory;
}

BOOL WINAPI GlobalUnlock(HGLOBAL memory) {
    GlobalRecord* record = LookUpGlobal(memory);
    if (!record || !record->moveable || record->locks == 0) return FALSE;
    --record->locks;
    return record->locks != 0;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL memory) {
    GlobalRecord* record = LookUpGlobal(memory);
    if (!record) return memory;   // failure: the handle comes back
    Release(record);
    return nullptr;
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags) {
    GlobalRecord* record = LookUpGlobal(memory);
    if (!record) return nullptr;
    if (flags & GMEM_MODIFY) {
        // Only the flags change: discardable or not.
        record->flags = (record->flags & ~GMEM_DISCARDABLE) | (flags & GMEM_DISCARDABLE);
        return memory;
    }
    if (record->moveable && bytes == 0) {
        // Discarded: the handle stays, the memory goes.
        if (record->locks) return nullptr;
        free(record->memory);
        record->memory = nullptr;
        record->size = 0;
        record->discarded = true;
        return memory;
    }
    size_t old = record->size;
    if (!record->moveable && !(flags & GMEM_MOVEABLE)) {
        // A fixed block keeps its address: it shrinks where it is and does not
        // grow (the C heap cannot promise to grow a block in place).
        if (bytes > old) return nullptr;
        record->size = bytes;
        return memory;
    }
    void* grown = realloc(record->memory, bytes ? bytes : 1);
    if (!grown) return nullptr;
    if ((flags & GMEM_ZEROINIT) && bytes > old) memset(static_cast<char*>(grown) + old, 0, bytes - old);
    if (!record->moveable && grown != record->memory) {
        size_t slot = state.resourceArea.fixedGlobals[record->memory];
        state.resourceArea.fixedGlobals.erase(record->memory);
        state.resourceArea.fixedGlobals[grown] = slot;
    }
    record->memory = grown;
    record->size = bytes;
    record->discarded = false;
    return HandleOf(record);
}

SIZE_T WINAPI GlobalSize(HGLOBAL memory) {
    GlobalRecord* record = LookUpGlobal(memory);
    return record ? record->size : 0;
}

HGLOBAL WINAPI GlobalHandle(LPCVOID pointer) {
    if (!pointer) return nullptr;
    for (GlobalRecord& record : Globals())
        if (record.used && record.memory == pointer) return HandleOf(&record);
    return nullptr;
}

UINT WINAPI GlobalFlags(HGLOBAL memory) {
    GlobalRecord* record = LookUpGlobal(memory);
    if (!record) return GMEM_INVALID_HANDLE;
    return (record->locks & GMEM_LOCKCOUNT) | (record->flags & GMEM_DISCARDABLE) |
           (record->discarded ? GMEM_DISCARDED : 0);
}

}   // extern "C"
