/*
 * Tests the emulated global-memory calls. GlobalAlloc hands out a handle, GlobalLock turns it into
 * a MemAddress, RtlMoveMemory copies between such addresses and ordinary pointers, and GlobalFree
 * releases the block. RtlMoveMemory refuses, writing nothing, any copy whose block side does not
 * lie wholly inside one live block. resolveAddress tells how many bytes remain from an address.
 * The last test makes the handed-out addresses run out and start lower again, then checks that new
 * blocks never overlap one still alive.
 */
#include "system/mixer/global_memory.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using namespace sys;

TEST(GlobalMemory, BlockIsZeroedAndCopiesStayInsideIt) {
    const int before = liveGlobalBlocks();
    const GlobalHandle block = GlobalAlloc(GMEM_ZEROINIT, 8);
    ASSERT_NE(block, 0u);
    const MemAddress address = GlobalLock(block);
    ASSERT_NE(address, 0u);

    std::array<unsigned char, 8> out{};
    // Filled with 0xAA first, so a copy that did nothing would fail the all-zero comparison.
    out.fill(0xAA);
    ASSERT_TRUE(RtlMoveMemory(out.data(), address, 8));
    EXPECT_EQ(out, (std::array<unsigned char, 8>{}));

    // Left value at offset 0, right value at offset 4: the stereo value block.
    const uint32_t left = 30000, right = 65535;
    ASSERT_TRUE(RtlMoveMemory(address, &left, 4));
    ASSERT_TRUE(RtlMoveMemory(address + 4, &right, 4));
    uint32_t values[2] = {};
    ASSERT_TRUE(RtlMoveMemory(values, address, 8));
    EXPECT_EQ(values[0], 30000u);
    EXPECT_EQ(values[1], 65535u);

    uint32_t available = 0;
    // Offset 6 of an 8-byte block leaves 8 - 6 = 2 bytes, which resolveAddress reports through
    // available.
    EXPECT_NE(resolveAddress(address + 6, &available), nullptr);
    EXPECT_EQ(available, 2u);

    // Compared with the count taken at the start, so blocks held elsewhere do not matter.
    EXPECT_EQ(liveGlobalBlocks(), before + 1);
    // GlobalFree answers 0 on success and answers the handle itself on failure, as the next test
    // shows.
    EXPECT_EQ(GlobalFree(block), 0u);
    EXPECT_EQ(liveGlobalBlocks(), before);
}

TEST(GlobalMemory, CopiesThatLeaveABlockCopyNothing) {
    const GlobalHandle block = GlobalAlloc(GMEM_ZEROINIT, 4);
    const MemAddress address = GlobalLock(block);
    unsigned char big[16];
    std::memset(big, 0x5A, sizeof big);

    EXPECT_FALSE(RtlMoveMemory(address, big, 8));      // 8 bytes into a 4-byte block
    EXPECT_FALSE(RtlMoveMemory(address + 2, big, 4));  // starts inside, ends outside
    EXPECT_FALSE(RtlMoveMemory(address + 4, big, 1));  // just past the end
    uint32_t content = 0xFFFFFFFF;
    ASSERT_TRUE(RtlMoveMemory(&content, address, 4));
    EXPECT_EQ(content, 0u) << "a refused copy must not write part of its bytes";

    // A 5-byte read from a 4-byte block is refused too, and the destination keeps its 0x5A.
    EXPECT_FALSE(RtlMoveMemory(big, address, 5));
    EXPECT_EQ(big[0], 0x5A);

    GlobalFree(block);
    EXPECT_EQ(GlobalLock(block), 0u) << "a freed block has no address";
    // Once freed, the old address resolves to no block, so copies through it fail.
    EXPECT_EQ(resolveAddress(address), nullptr);
    EXPECT_FALSE(RtlMoveMemory(&content, address, 4));
    EXPECT_EQ(GlobalFree(block), block) << "freeing twice answers with the handle, as a failure";
}

TEST(GlobalMemory, RefusesEmptyHugeAndUnknownRequests) {
    EXPECT_EQ(GlobalAlloc(GMEM_ZEROINIT, 0), 0u);
    // A request of 0x7FFFFFFF bytes is refused as too large, and an unknown flags value is refused
    // as well.
    EXPECT_EQ(GlobalAlloc(GMEM_ZEROINIT, 0x7FFFFFFF), 0u);
    EXPECT_EQ(GlobalAlloc(0x8000, 4), 0u);
    EXPECT_EQ(GlobalLock(0), 0u);
    EXPECT_EQ(resolveAddress(0), nullptr);
}

TEST(GlobalMemory, BlocksNeverShareAddresses) {
    const GlobalHandle a = GlobalAlloc(GMEM_ZEROINIT, 4);
    const GlobalHandle b = GlobalAlloc(GMEM_ZEROINIT, 4);
    const uint32_t marker = 0x12345678;
    ASSERT_TRUE(RtlMoveMemory(GlobalLock(a), &marker, 4));
    uint32_t fromB = 1;
    ASSERT_TRUE(RtlMoveMemory(&fromB, GlobalLock(b), 4));
    EXPECT_EQ(fromB, 0u);
    // b reads back zero, so the write to a did not spill into b.
    EXPECT_EQ(resolveAddress(GlobalLock(a) + 4), nullptr) << "the gap after a block belongs to no block";
    GlobalFree(a);
    GlobalFree(b);
}

// Takes and frees the largest blocks until the addresses run out and start again from the
// bottom; false if they never do.
bool turnAddressesAround() {
    // Each 16u << 20 = 16,777,216-byte block is freed at once, so none stays live. The first
    // handle lower than the one before marks the turn. After 1000 tries without a turn the helper
    // gives up.
    MemAddress previous = 0;
    for (int i = 0; i < 1000; ++i) {
        const GlobalHandle block = GlobalAlloc(GMEM_ZEROINIT, 16u << 20);
        GlobalFree(block);
        if (block < previous) return true;
        previous = block;
    }
    return false;
}

TEST(GlobalMemory, BlocksStayApartAfterTheAddressesTurnAround) {
    // The blocks are taken just after one turn and then the addresses turn again, so the next
    // small blocks are handed addresses from the range where kept still lives.
    ASSERT_TRUE(turnAddressesAround());
    // Three small blocks in a row; the middle one lives on through the next turn.
    const GlobalHandle first = GlobalAlloc(GMEM_ZEROINIT, 8);
    const GlobalHandle kept = GlobalAlloc(GMEM_ZEROINIT, 8);
    const GlobalHandle third = GlobalAlloc(GMEM_ZEROINIT, 8);
    const uint64_t marker = 0x1122334455667788;
    ASSERT_TRUE(RtlMoveMemory(GlobalLock(kept), &marker, 8));
    GlobalFree(first);
    GlobalFree(third);
    ASSERT_TRUE(turnAddressesAround());

    std::vector<GlobalHandle> taken;
    for (int i = 0; i < 4; ++i) {
        const GlobalHandle block = GlobalAlloc(GMEM_ZEROINIT, 8);
        ASSERT_NE(block, 0u);
        // Each new block must skip kept's live range and come back zeroed, even where first and
        // third used to be. Writing into it must leave kept's marker intact, which is checked
        // after the loop.
        EXPECT_NE(block, kept);
        uint64_t content = 1;
        ASSERT_TRUE(RtlMoveMemory(&content, GlobalLock(block), 8));
        EXPECT_EQ(content, 0u) << "a new block is zeroed, not another block's memory";
        const uint64_t mine = ~marker;
        ASSERT_TRUE(RtlMoveMemory(GlobalLock(block), &mine, 8));
        taken.push_back(block);
    }
    uint64_t keptContent = 0;
    ASSERT_TRUE(RtlMoveMemory(&keptContent, GlobalLock(kept), 8));
    EXPECT_EQ(keptContent, marker);
    // Every block taken, and kept, must still free with 0, which shows each handle stayed valid.
    for (GlobalHandle block : taken) EXPECT_EQ(GlobalFree(block), 0u);
    EXPECT_EQ(GlobalFree(kept), 0u);
}

}  // namespace
