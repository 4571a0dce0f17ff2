// The process heap and local memory. Every block carries its size in front of
// it, so that HeapSize and LocalSize answer what was asked for.
#include "../internal.h"

#include <cstdlib>

namespace winx {

namespace {

// The record in front of a block: its size, padded to keep the block aligned.
struct alignas(16) BlockHeader {
    // What the caller asked for, without this header. ResizeBlock also needs it to know where
    // freshly grown bytes begin.
    size_t size;
    uint32_t mark;
};
const uint32_t BLOCK_MARK = 0x4B584D42;   // a block of ours

// Steps one header back from the address and answers null unless the mark is there. Null, values
// below 0x10000, addresses above 48 bits and unaligned ones are turned away first, because reading
// the mark already touches memory.
BlockHeader* HeaderOf(LPCVOID memory) {
    // Handles of winx's tables (and small made-up values) are no addresses of blocks.
    uintptr_t value = reinterpret_cast<uintptr_t>(memory);
    if (value < 0x10000 || (value >> 48) != 0 || value % alignof(BlockHeader) != 0) return nullptr;
    BlockHeader* header = const_cast<BlockHeader*>(static_cast<const BlockHeader*>(memory)) - 1;
    return header->mark == BLOCK_MARK ? header : nullptr;
}

void* NewBlock(size_t bytes, bool zero) {
    // Keeps the sum below from wrapping round to a tiny allocation. A request for zero bytes still
    // gives a non-null block, since the header alone takes room.
    if (bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
    BlockHeader* header =
        static_cast<BlockHeader*>(zero ? calloc(1, sizeof(BlockHeader) + bytes) : malloc(sizeof(BlockHeader) + bytes));
    if (!header) return nullptr;
    header->size = bytes;
    header->mark = BLOCK_MARK;
    return header + 1;
}

// Resizes with realloc, so the address may change; the mark travels along with the copied header.
// When realloc fails the answer is null and the old block stays valid with its old size.
void* ResizeBlock(void* memory, size_t bytes, bool zero) {
    BlockHeader* header = HeaderOf(memory);
    if (!header || bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
    // Must be read before realloc, which may release the old header.
    size_t old = header->size;
    BlockHeader* moved = static_cast<BlockHeader*>(realloc(header, sizeof(BlockHeader) + bytes));
    if (!moved) return nullptr;
    moved->size = bytes;
    // Growing from 10 to 30 bytes clears the 20 bytes from offset 10 on; the old content is kept.
    if (zero && bytes > old) memset(reinterpret_cast<char*>(moved + 1) + old, 0, bytes - old);
    return moved + 1;
}

void FreeBlock(void* memory) {
    BlockHeader* header = HeaderOf(memory);
    if (!header) return;
    header->mark = 0;
    free(header);
}

// The process heap's handle: a fixed value no table hands out.
HANDLE const PROCESS_HEAP = reinterpret_cast<HANDLE>(uintptr_t(0x00010000));

// Looks the value up as a moveable handle. The Local functions ask this first and try the value as
// a fixed block only when no record comes back.
LocalRecord* Moveable(HLOCAL memory) { return KernelRecord(Kernel().locals, memory, KIND_LOCAL_HANDLE); }

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

HANDLE WINAPI GetProcessHeap(void) { return PROCESS_HEAP; }

// The heap handle is ignored here and in the other heap functions, so all heaps share one
// allocator, the same one LocalAlloc draws from.
LPVOID WINAPI HeapAlloc(HANDLE, DWORD flags, SIZE_T bytes) {
    void* block = NewBlock(bytes, flags & HEAP_ZERO_MEMORY);
    if (!block) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

LPVOID WINAPI HeapReAlloc(HANDLE, DWORD flags, LPVOID memory, SIZE_T bytes) {
    if (!HeaderOf(memory)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if ((flags & HEAP_REALLOC_IN_PLACE_ONLY) && bytes > HeaderOf(memory)->size) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void* block = ResizeBlock(memory, bytes, flags & HEAP_ZERO_MEMORY);
    if (!block) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

BOOL WINAPI HeapFree(HANDLE, DWORD, LPVOID memory) {
    if (!memory) return TRUE;
    if (!HeaderOf(memory)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FreeBlock(memory);
    return TRUE;
}

// Failure shows only in the answer SIZE_T(-1); the last error is left alone.
SIZE_T WINAPI HeapSize(HANDLE, DWORD, LPCVOID memory) {
    BlockHeader* header = HeaderOf(memory);
    return header ? header->size : SIZE_T(-1);
}

HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) {
    if (flags & ~UINT(LMEM_VALID_FLAGS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    void* block = NewBlock(bytes, flags & LMEM_ZEROINIT);
    if (!block) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // For fixed memory the block's address is itself the handle, so no record is needed.
    if (!(flags & LMEM_MOVEABLE)) return block;
    LocalRecord* record;
    // The block already exists at this point, so a failed allocation leaves no record behind.
    HANDLE handle = NewKernelRecord(Kernel().locals, KIND_LOCAL_HANDLE, &record);
    record->block = block;
    return handle;
}

HLOCAL WINAPI LocalReAlloc(HLOCAL memory, SIZE_T bytes, UINT flags) {
    if (flags & LMEM_MODIFY) return memory;   // only the flags change, and winx keeps none
    bool zero = flags & LMEM_ZEROINIT;
    if (LocalRecord* record = Moveable(memory)) {
        void* block = ResizeBlock(record->block, bytes, zero);
        if (!block) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        // Only the record's pointer changes and the caller's handle stays the same, but a pointer
        // from an earlier LocalLock may now be stale.
        record->block = block;
        return memory;
    }
    if (!HeaderOf(memory)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A fixed block may move only when the caller allows it.
    if (!(flags & LMEM_MOVEABLE) && bytes > HeaderOf(memory)->size) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void* block = ResizeBlock(memory, bytes, zero);
    if (!block) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

// Null means success, also for null input; a value that is not recognised is handed back as the
// sign of failure.
HLOCAL WINAPI LocalFree(HLOCAL memory) {
    if (!memory) return nullptr;
    if (LocalRecord* record = Moveable(memory)) {
        // The block goes first, because its address is read from the record that is released next.
        FreeBlock(record->block);
        ReleaseKernelRecord(record);
        return nullptr;
    }
    if (!HeaderOf(memory)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return memory;
    }
    FreeBlock(memory);
    return nullptr;
}

LPVOID WINAPI LocalLock(HLOCAL memory) {
    if (LocalRecord* record = Moveable(memory)) {
        // The count stops at LMEM_LOCKCOUNT, so LocalFlags can return it without spilling into
        // other flag bits.
        if (record->locks < LMEM_LOCKCOUNT) ++record->locks;
        return record->block;
    }
    if (HeaderOf(memory)) return memory;
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

BOOL WINAPI LocalUnlock(HLOCAL memory) {
    if (LocalRecord* record = Moveable(memory)) {
        if (record->locks == 0) {
            SetLastError(ERROR_NOT_LOCKED);
            return FALSE;
        }
        // FALSE here is not a failure, which NO_ERROR tells apart. After two locks, the first
        // unlock answers TRUE, the second FALSE with NO_ERROR, and a third FALSE with
        // ERROR_NOT_LOCKED.
        if (--record->locks == 0) {
            SetLastError(NO_ERROR);
            return FALSE;
        }
        return TRUE;
    }
    // A fixed block has no lock count.
    if (HeaderOf(memory)) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

SIZE_T WINAPI LocalSize(HLOCAL memory) {
    if (LocalRecord* record = Moveable(memory)) return HeaderOf(record->block)->size;
    if (BlockHeader* header = HeaderOf(memory)) return header->size;
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
}

UINT WINAPI LocalFlags(HLOCAL memory) {
    if (LocalRecord* record = Moveable(memory)) return record->locks;
    if (HeaderOf(memory)) return 0;
    SetLastError(ERROR_INVALID_HANDLE);
    return LMEM_INVALID_HANDLE;
}

// Searches the whole table for the block's start address. The table has to come before the header
// test, because a moveable block carries a header too and would otherwise pass for a fixed one.
HLOCAL WINAPI LocalHandle(LPCVOID memory) {
    for (size_t slot = 0; slot < Kernel().locals.size(); ++slot) {
        const LocalRecord& record = Kernel().locals[slot];
        // Unused slots are skipped, and the slot's current generation goes into the rebuilt
        // handle.
        if (record.used && record.block == memory) return KernelHandle(KIND_LOCAL_HANDLE, slot, record.generation);
    }
    if (HeaderOf(memory)) return const_cast<LPVOID>(memory);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

}   // extern "C"
