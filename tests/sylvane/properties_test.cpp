// The slider's properties through its dispatch ids: creation defaults, the setters' clamping and
// range repair, the Change they raise, and the design values stored in the host's property bag.
#include "com/events.h"
#include "com/loader.h"
#include "com/propertybag.h"
#include "sylvane_host.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace sylvane_test;
using com::Variant;

namespace {

TEST(SliderProperties, NewInstanceHasTheCreationDefaults) {
    useTestRegistry();
    auto slider = com::createObject<com::IDispatch>(*com::Guid::parse(QString(SliderClassId)));
    ASSERT_TRUE(slider);
    auto get = [&](com::DispId id) { return com::getProperty(slider.get(), id); };
    EXPECT_EQ(get(dispid::Value).toInt32(), 50);
    EXPECT_EQ(get(dispid::Max).toInt32(), 100);
    EXPECT_EQ(get(dispid::Min).toInt32(), -100);
    EXPECT_EQ(get(dispid::Style).toInt32(), 0);
    EXPECT_EQ(get(dispid::BackColor).toColor(), 0u);
    EXPECT_EQ(get(dispid::ForeColor).toColor(), 0x00C8C8u);
    EXPECT_EQ(get(dispid::ForeColor2).toColor(), 0x0000C8u);
    EXPECT_TRUE(get(dispid::Enabled).toBool());
    EXPECT_FALSE(get(dispid::Snap).toBool());
    // Properties are also found by name, as a late-bound host asks for them.
    EXPECT_EQ(slider->idOfName("forecolor2"), dispid::ForeColor2);
}

struct SetterCase {
    const char* name;
    std::vector<std::pair<com::DispId, int32_t>> before;
    com::DispId property;
    int32_t put;
    int32_t value, max, min;
};

class SliderSetters : public ::testing::TestWithParam<SetterCase> {};

// Each setter stores, keeps Value inside the range, repairs an empty or inverted range by moving
// the end being set, and raises Change once, even when nothing changed.
TEST_P(SliderSetters, ClampRepairAndRaiseChange) {
    const SetterCase c = GetParam();
    SliderHost host;
    for (const auto& [id, v] : c.before) host.put(id, v);
    host.takeEvents();
    host.put(c.property, c.put);
    EXPECT_EQ(host.get(dispid::Value), c.value);
    EXPECT_EQ(host.get(dispid::Max), c.max);
    EXPECT_EQ(host.get(dispid::Min), c.min);
    EXPECT_EQ(host.takeEvents(), QStringList{"Change"});
}

INSTANTIATE_TEST_SUITE_P(
    Slider, SliderSetters,
    ::testing::Values(SetterCase{"ValueAboveMax", {{dispid::Min, 0}}, dispid::Value, 2000, 100, 100, 0},
                      SetterCase{"ValueBelowMin", {{dispid::Min, 0}}, dispid::Value, -5, 0, 100, 0},
                      SetterCase{"ValueUnchanged", {}, dispid::Value, 50, 50, 100, -100},
                      SetterCase{"MaxBelowMin", {}, dispid::Max, -200, -99, -99, -100},
                      SetterCase{"MaxEqualToMin", {{dispid::Value, -100}}, dispid::Max, -100, -100, -99, -100},
                      SetterCase{"MaxKeepsLowerValue", {{dispid::Value, -50}}, dispid::Max, -20, -50, -20, -100},
                      SetterCase{"MinAboveMax", {}, dispid::Min, 150, 99, 100, 99},
                      SetterCase{"MinKeepsHigherValue", {{dispid::Value, 90}}, dispid::Min, 80, 90, 100, 80}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SliderProperties, ColourSettersStoreAndRaiseChange) {
    SliderHost host;
    host.takeEvents();
    host.put(dispid::BackColor, Variant::fromColor(0x404040));
    host.put(dispid::ForeColor, Variant::fromColor(0));
    host.put(dispid::ForeColor2, Variant::fromColor(0x123456));
    EXPECT_EQ(host.takeEvents(), (QStringList{"Change", "Change", "Change"}));
    EXPECT_EQ(host.control().get(dispid::BackColor).toColor(), 0x404040u);
    EXPECT_EQ(host.control().get(dispid::ForeColor).toColor(), 0u);
    EXPECT_EQ(host.control().get(dispid::ForeColor2).toColor(), 0x123456u);
}

// A 32-bit range wider than 2^31 - 1 works: the value maps to the handle and back without
// overflowing.
TEST(SliderProperties, FullThirtyTwoBitRangeDragsToItsEnds) {
    SliderHost host;
    host.put(dispid::Min, INT32_MIN);
    host.put(dispid::Max, INT32_MAX);
    host.dragTo({199, 10});
    EXPECT_EQ(host.get(dispid::Value), INT32_MAX);
    host.dragTo({0, 10});
    EXPECT_EQ(host.get(dispid::Value), INT32_MIN);
}

// Stored design values, read with an event sink connected as a host that listens while loading.
class SliderPersistence : public ::testing::Test {
protected:
    void SetUp() override {
        useTestRegistry();
        slider = com::createObject<com::IDispatch>(*com::Guid::parse(QString(SliderClassId)));
        ASSERT_TRUE(slider);
        auto info = slider.query<com::IProvideClassInfo>();
        sink = com::Ptr<com::EventSink>::adopt(new com::EventSink(*info->classInfo().defaultSource));
        sink->bind("Change", [this](std::span<Variant>) { ++changes; });
        uint32_t cookie = 0;
        ASSERT_EQ(slider.query<com::IEventSource>()->advise(info->classInfo().defaultSource->iid, sink.get(), &cookie),
                  com::S_OK);
    }
    void load(com::PropertyBag stored) { slider.query<com::IPersistPropertyBag>()->load(&stored); }
    com::PropertyBag save() {
        com::PropertyBag bag;
        slider.query<com::IPersistPropertyBag>()->save(&bag);
        return bag;
    }
    int32_t get(com::DispId id) { return com::getProperty(slider.get(), id).toInt32(); }

    com::Ptr<com::IDispatch> slider;
    com::Ptr<com::EventSink> sink;
    int changes = 0;
};

TEST_F(SliderPersistence, ReadingRaisesChangeOncePerColourAndRangeKey) {
    load({{"Value", 80}, {"Min", 0}});
    EXPECT_EQ(get(dispid::Value), 80);
    EXPECT_EQ(get(dispid::Max), 100);
    EXPECT_EQ(get(dispid::Min), 0);
    EXPECT_EQ(changes, 6);
}

TEST_F(SliderPersistence, WritesOnlyWhatDiffersFromTheDefaultsInKeyOrder) {
    EXPECT_TRUE(save().isEmpty());
    com::putProperty(slider.get(), dispid::Style, 1);
    com::putProperty(slider.get(), dispid::ForeColor, Variant::fromColor(0));
    com::putProperty(slider.get(), dispid::BackColor, Variant::fromColor(0x404040));
    com::putProperty(slider.get(), dispid::Min, 0);
    com::putProperty(slider.get(), dispid::Value, 80);
    com::putProperty(slider.get(), dispid::Snap, true);
    const com::PropertyBag bag = save();
    EXPECT_EQ(bag.keys(), (QStringList{"Value", "Min", "BackColor", "ForeColor", "Snap", "Style"}));
    EXPECT_EQ(bag.readProperty("BackColor", 0).toColor(), 0x404040u);
    EXPECT_EQ(bag.readProperty("Value", 0).toInt32(), 80);
}

struct StoredRange {
    const char* name;
    com::PropertyBag stored;
    int32_t value, max, min;
};

class SliderStoredRange : public SliderPersistence, public ::testing::WithParamInterface<StoredRange> {};

// A range that holds together reads back exactly as stored, also outside the start-up range
// -100..100; a stored range that does not is repaired by the setters.
TEST_P(SliderStoredRange, ReadsBack) {
    const StoredRange c = GetParam();
    load(c.stored);
    EXPECT_EQ(get(dispid::Value), c.value);
    EXPECT_EQ(get(dispid::Max), c.max);
    EXPECT_EQ(get(dispid::Min), c.min);
    EXPECT_EQ(changes, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Slider, SliderStoredRange,
    ::testing::Values(StoredRange{"Inside", {{"Value", -30}, {"Max", 60}, {"Min", -90}}, -30, 60, -90},
                      StoredRange{"AboveStartUpRange", {{"Value", 500}, {"Max", 1000}, {"Min", 200}}, 500, 1000, 200},
                      StoredRange{
                          "BelowStartUpRange", {{"Value", -700}, {"Max", -200}, {"Min", -900}}, -700, -200, -900},
                      StoredRange{"ValueOutsideStoredRange", {{"Value", 5000}, {"Max", 1000}}, 1000, 1000, -100},
                      StoredRange{"InvertedRange", {{"Max", -200}}, -99, -99, -100}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SliderHosting, PlayerWindowDescriptionKeepsItsSizeAndValues) {
    // The volume slider of a player window: 8535 x 300 twips, stored Value 80, Min 0,
    // BackColor &H404040, ForeColor 0.
    SliderHost host(
        8535, 300,
        {{"Value", 80}, {"Min", 0}, {"BackColor", Variant::fromColor(0x404040)}, {"ForeColor", Variant::fromColor(0)}});
    EXPECT_EQ(host.control().width(), 8535);
    EXPECT_EQ(host.control().height(), 300);
    EXPECT_EQ(host.get(dispid::Value), 80);
    // The window's Load sets 2000 as a 16-bit number; the slider holds it at its Max.
    host.takeEvents();
    host.put(dispid::Value, int16_t(2000));
    EXPECT_EQ(host.get(dispid::Value), 100);
    EXPECT_EQ(host.takeEvents(), QStringList{"Change"});
    EXPECT_EQ(host.control().save(), (com::PropertyBag{{"Value", 100},
                                                       {"Min", 0},
                                                       {"BackColor", Variant::fromColor(0x404040)},
                                                       {"ForeColor", Variant::fromColor(0)}}));
}

}  // namespace
