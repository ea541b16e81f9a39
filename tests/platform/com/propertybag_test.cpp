/*
 * These tests cover a property bag whose keys ignore case and keep the order in which they were
 * first written. writeProperty stores a value only when it differs from its default, and
 * readProperty gives back the default for a missing key. The free functions com::readProperty and
 * com::writeProperty reach the same bag through its IPropertyBag interface. Two bags compare equal
 * by content alone.
 */
#include "com/propertybag.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using com::PropertyBag;
using com::Variant;

TEST(PropertyBag, SkipsValuesEqualToTheirDefaultAndReadsMissingKeysAsDefault) {
    PropertyBag bag;
    bag.writeProperty("Value", 50, 50);                               // default: not written
    bag.writeProperty("Min", 0, -100);                                // differs: written
    // The colour equals the Long default 0xC8, so it is skipped: the default check compares the
    // two as equal values.
    bag.writeProperty("ForeColor2", Variant::fromColor(0xC8), 0xC8);  // a colour equal to a Long
    bag.writeProperty("Enabled", true, true);
    bag.writeProperty("Snap", true, false);
    bag.writeProperty("Caption", "", "");
    // Worked through: Value (50 = 50), Enabled (true = true) and Caption ("" = "") are skipped,
    // while Min (0 ≠ -100) and Snap (true ≠ false) are kept in writing order.
    EXPECT_EQ(bag.keys(), QStringList({"Min", "Snap"}));

    EXPECT_EQ(bag.readProperty("Value", 50).toInt32(), 50);
    EXPECT_EQ(bag.readProperty("Min", -100).toInt32(), 0);
    EXPECT_TRUE(bag.readProperty("snap", false).toBool());  // keys ignore case
    EXPECT_EQ(bag.readProperty("Missing", "default").toString(), "default");
}

TEST(PropertyBag, KeepsTheOrderOfFirstWritingAndReplacesInPlace) {
    PropertyBag bag{{"Value", 80}, {"Min", 0}, {"BackColor", Variant::fromColor(0x404040)}};
    // "MIN" replaces the existing "Min" where it stands, and the key keeps its first spelling.
    bag.write("MIN", 5);
    bag.write("ForeColor", 0);
    EXPECT_EQ(bag.keys(), QStringList({"Value", "Min", "BackColor", "ForeColor"}));
    EXPECT_EQ(bag.readProperty("Min", 0).toInt32(), 5);
    bag.remove("value");
    EXPECT_FALSE(bag.contains("Value"));
    EXPECT_EQ(bag.size(), 3);
}

TEST(PropertyBag, ServesAsTheHostsInterfaceForTheCallOnly) {
    PropertyBag bag{{"Value", 80}};
    com::IPropertyBag* asInterface = &bag;
    EXPECT_EQ(com::readProperty(asInterface, "Value", 50).toInt32(), 80);
    EXPECT_EQ(com::readProperty(asInterface, "Max", 100).toInt32(), 100);
    // A null interface reads as the default and does not fail.
    EXPECT_EQ(com::readProperty(nullptr, "Max", 100).toInt32(), 100);
    // Writing through the interface also skips a value equal to its default.
    com::writeProperty(asInterface, "Max", 100, 100);
    EXPECT_FALSE(bag.contains("Max"));

    // Querying for the interface the bag is already seen as gives back the same pointer, and
    // querying for one it does not implement gives an empty Ptr.
    const auto queried = com::Ptr<com::IPropertyBag>(asInterface).query<com::IPropertyBag>();
    EXPECT_EQ(queried.get(), asInterface);
    EXPECT_FALSE(com::Ptr<com::IPropertyBag>(asInterface).query<com::IPersistPropertyBag>());
}

TEST(PropertyBag, ComparesByContentWhateverTheOrder) {
    const PropertyBag a{{"Value", 80}, {"Min", 0}};
    const PropertyBag b{{"min", 0}, {"Value", 80}};
    const PropertyBag c{{"Value", 81}, {"Min", 0}};
    // Equality ignores both the order of keys and their case.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
}

}  // namespace
