#include "system/mixer/global_memory.h"

#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

namespace sys {
namespace {

constexpr MemAddress FirstAddress = 0x00100000;  // clear of small numbers that read as null
constexpr MemAddress LastAddress = 0xFFF00000;
constexpr uint32_t GuardBytes = 16;  // keeps one block's end from touching the next
constexpr uint32_t MaxBlockBytes = 16u << 20;

struct Heap {
    std::mutex lock;
    std::map<MemAddress, std::vector<unsigned char>> blocks;  // by first address
    MemAddress next = FirstAddress;
};

Heap& heap() {
    static Heap h;
    return h;
}

uint32_t roundUp8(uint32_t n) { return (n + 7u) & ~7u; }

// Whether no live block (with its guard) lies in the `span` bytes from `start`.
bool isFree(const Heap& h, MemAddress start, uint32_t span) {
    auto after = h.blocks.lower_bound(start);
    if (after != h.blocks.end() && uint64_t(start) + span > after->first) return false;
    if (after == h.blocks.begin()) return true;
    const auto before = std::prev(after);
    return uint64_t(before->first) + roundUp8(uint32_t(before->second.size()) + GuardBytes) <= start;
}

// A free range of `span` bytes: after the latest block while the address space lasts, then the
// first gap between live blocks (addresses are reused only after a full turn). After a turn the
// range after the latest block can run into blocks of the turn before, so it is checked too.
MemAddress findRoom(Heap& h, uint32_t span) {
    if (uint64_t(h.next) + span <= LastAddress && isFree(h, h.next, span)) return h.next;
    MemAddress candidate = FirstAddress;
    for (const auto& [base, bytes] : h.blocks) {
        if (uint64_t(candidate) + span <= base) return candidate;
        candidate = base + roundUp8(uint32_t(bytes.size()) + GuardBytes);
    }
    return uint64_t(candidate) + span <= LastAddress ? candidate : 0;
}

// The block holding `address` and the offset into it, or end() when none does.
auto findBlock(Heap& h, MemAddress address, uint32_t& offset) {
    auto it = h.blocks.upper_bound(address);
    if (it == h.blocks.begin()) return h.blocks.end();
    --it;
    const uint64_t off = uint64_t(address) - it->first;
    if (off >= it->second.size()) return h.blocks.end();
    offset = uint32_t(off);
    return it;
}

}  // namespace

GlobalHandle GlobalAlloc(uint32_t flags, uint32_t bytes) {
    if (flags & ~(GMEM_MOVEABLE | GMEM_ZEROINIT)) return 0;
    if (bytes == 0 || bytes > MaxBlockBytes) return 0;
    Heap& h = heap();
    std::lock_guard guard(h.lock);
    const uint32_t span = roundUp8(bytes + GuardBytes);
    const MemAddress base = findRoom(h, span);
    if (base == 0) return 0;
    h.blocks.emplace(base, std::vector<unsigned char>(bytes, 0));
    h.next = base + span;
    return base;
}

MemAddress GlobalLock(GlobalHandle block) {
    Heap& h = heap();
    std::lock_guard guard(h.lock);
    return h.blocks.count(block) ? block : 0;
}

GlobalHandle GlobalFree(GlobalHandle block) {
    Heap& h = heap();
    std::lock_guard guard(h.lock);
    return h.blocks.erase(block) ? 0 : block;
}

void* resolveAddress(MemAddress address, uint32_t* bytesAvailable) {
    Heap& h = heap();
    std::lock_guard guard(h.lock);
    uint32_t offset = 0;
    const auto it = findBlock(h, address, offset);
    if (it == h.blocks.end()) {
        if (bytesAvailable) *bytesAvailable = 0;
        return nullptr;
    }
    if (bytesAvailable) *bytesAvailable = uint32_t(it->second.size()) - offset;
    return it->second.data() + offset;
}

bool RtlMoveMemory(void* destination, MemAddress source, uint32_t length) {
    uint32_t available = 0;
    void* from = resolveAddress(source, &available);
    if (!from || !destination || available < length) return false;
    std::memmove(destination, from, length);
    return true;
}

bool RtlMoveMemory(MemAddress destination, const void* source, uint32_t length) {
    uint32_t available = 0;
    void* to = resolveAddress(destination, &available);
    if (!to || !source || available < length) return false;
    std::memmove(to, source, length);
    return true;
}

void RtlMoveMemory(void* destination, const void* source, size_t length) {
    if (length) std::memmove(destination, source, length);
}

int liveGlobalBlocks() {
    Heap& h = heap();
    std::lock_guard guard(h.lock);
    return int(h.blocks.size());
}

}  // namespace sys
