#pragma once
// Global memory blocks with 32-bit addresses.
//
// The published records that the mixer calls take (MIXERLINECONTROLS, MIXERCONTROLDETAILS) carry
// the address of a caller's buffer in a 32-bit field. A 64-bit process cannot put a pointer
// there, so request buffers live in blocks that this allocator hands out: GlobalAlloc gives a
// block, GlobalLock its 32-bit address, and every address inside a locked block can go into a
// record. The receiving call resolves the address back to memory with `resolveAddress`, which
// also tells how many bytes lie behind it, so no call ever reads or writes past a block.
//
// Copies between a block and ordinary memory go through RtlMoveMemory, which checks the block's
// bounds as well: a copy that would leave the block copies nothing and returns false.
#include <cstddef>
#include <cstdint>

namespace sys {

using GlobalHandle = uint32_t;  // 0 = no block
using MemAddress = uint32_t;    // 0 = null

constexpr uint32_t GMEM_FIXED = 0x0000;
constexpr uint32_t GMEM_MOVEABLE = 0x0002;
constexpr uint32_t GMEM_ZEROINIT = 0x0040;

// A new block of `bytes` bytes (zeroed with GMEM_ZEROINIT; the block is always zeroed, which the
// flag then only confirms). Returns 0 for a size of 0 or beyond 16 MiB, or unknown flags.
GlobalHandle GlobalAlloc(uint32_t flags, uint32_t bytes);

// The 32-bit address of the block's first byte; 0 for an unknown or freed handle.
MemAddress GlobalLock(GlobalHandle block);

// Frees the block. Returns 0 on success and the handle itself when it names no block, as the
// platform does.
GlobalHandle GlobalFree(GlobalHandle block);

// The memory behind a block address and how many bytes of the block follow it; nullptr (and 0)
// for an address outside every live block.
void* resolveAddress(MemAddress address, uint32_t* bytesAvailable = nullptr);

// Copies `length` bytes. The overloads with a MemAddress check that the whole range lies in one
// live block and copy nothing (returning false) when it does not; the plain one is memmove.
bool RtlMoveMemory(void* destination, MemAddress source, uint32_t length);
bool RtlMoveMemory(MemAddress destination, const void* source, uint32_t length);
void RtlMoveMemory(void* destination, const void* source, size_t length);

// How many blocks are allocated now (tests: a call that frees what it took leaves this unchanged).
int liveGlobalBlocks();

}  // namespace sys
