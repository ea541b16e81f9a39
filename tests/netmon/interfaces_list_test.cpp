// CInterfaces: Add takes the caller's reference, Item by 1-based position, Count, and for-each in
// list order; CInterface starts empty.
#include "CInterfaces.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// Tests CInterfaces as a list of shared CInterface objects and checks the state a new CInterface
// starts in. Add empties the caller's pointer and returns the same object. Item counts from 1, and
// any position outside 1 to Count throws rt::RuntimeError with ErrSubscript. Iteration follows the
// order of Add rather than the interface index. An object taken from Item stays alive after the
// list is destroyed. A default CInterface has empty texts, zero counters and a null LastChange.
std::shared_ptr<CInterface> interfaceWithIndex(uint32_t index) {
    auto i = std::make_shared<CInterface>();
    i->setInterfaceIndex(index);
    return i;
}

TEST(CInterfacesList, AddItemCountAndEnumerationInOrder) {
    CInterfaces list;
    EXPECT_EQ(list.Count(), 0);
    std::vector<std::shared_ptr<CInterface>> added;
    // The indices are out of order, so a list sorted by index would fail the check on the
    // enumerated order.
    for (uint32_t index : {5u, 1u, 9u}) {
        auto objInterface = interfaceWithIndex(index);
        // The raw pointer is taken before Add, because Add leaves objInterface null.
        const CInterface* object = objInterface.get();
        added.push_back(list.Add(objInterface));
        EXPECT_EQ(objInterface, nullptr) << "the caller's variable is emptied";
        EXPECT_EQ(added.back().get(), object) << "the very object is returned";
    }
    EXPECT_EQ(list.Count(), 3);
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(list.Item(k), added[std::size_t(k - 1)]);

    std::vector<uint32_t> seen;
    for (const auto& objInterface : list) seen.push_back(objInterface->InterfaceIndex());
    EXPECT_EQ(seen, (std::vector<uint32_t>{5, 1, 9}));
}

TEST(CInterfacesList, PositionOutsideTheListIsError9) {
    CInterfaces list;
    list.Add(interfaceWithIndex(1));
    list.Add(interfaceWithIndex(2));
    // With two items, 0 and -1 fall below the first position, and 3 is one past Count.
    for (int32_t position : {0, -1, 3, 1000}) {
        try {
            list.Item(position);
            ADD_FAILURE() << "position " << position << " was accepted";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrSubscript) << "position " << position;
        }
    }
}

TEST(CInterfacesList, AnObjectHandedOutOutlivesTheList) {
    std::shared_ptr<CInterface> kept;
    {
        // The list lives only inside this block, and kept shares ownership of the item.
        auto list = std::make_shared<CInterfaces>();
        list->Add(interfaceWithIndex(4));
        kept = list->Item(1);
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->InterfaceIndex(), 4u);
}

TEST(CInterfaceObject, StartsWithEmptyTextsZerosAndTheZeroDate) {
    const CInterface i;
    EXPECT_TRUE(i.InterfaceName().isEmpty());
    EXPECT_TRUE(i.InterfaceDescription().isEmpty());
    EXPECT_TRUE(i.AdapterAddress().isEmpty());
    EXPECT_EQ(i.OctetsReceived(), 0u);
    EXPECT_EQ(i.OutputQueueLength(), 0u);
    EXPECT_EQ(i.OperationalStatus(), 0);
    EXPECT_EQ(i.InterfaceType(), 0);
    EXPECT_TRUE(i.LastChange().isNull());
    // A snapshot compares by value: a date read from the table differs from the zero date.
    EXPECT_NE(i.LastChange(), QDateTime::fromSecsSinceEpoch(0));
}

}  // namespace
