// The user-control model on a small control written the way the compiled-in controls are.
#include "com/usercontrol.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using com::PropertyBag;
using com::Variant;

// A level control with a value (default 0), a zone (default 70), a caption font that defaults
// to the ambient font, and two events, one with a by-reference argument.
class Level : public QWidget, public com::UserControl {
public:
    Level() : com::UserControl({"Change", "Validate"}) {}

    int Value() const { return value_; }
    void setValue(int New_Value) {
        Variant args[] = {Variant(New_Value)};
        RaiseEvent("Validate", args);  // the host may change the value
        value_ = args[0].toInt32();
        // The property change is reported before Change is raised. It reaches the host's handler
        // and is recorded in changedProperties.
        PropertyChanged("Value");
        RaiseEvent("Change");
    }
    int Zone() const { return zone_; }
    const QFont& captionFont() const { return font_; }
    // The control is being designed when the ambient userMode is false.
    bool designing() const { return !Ambient().userMode; }
    int initCalls = 0;
    int ambientCalls = 0;

protected:
    // This runs only for a newly placed control (initNew), never on load, so loading leaves
    // initCalls at 0.
    void InitProperties() override {
        ++initCalls;
        font_ = Ambient().font;
    }
    void ReadProperties(const PropertyBag& PropBag) override {
        value_ = PropBag.readProperty("Value", 0).toInt32();
        zone_ = PropBag.readProperty("ZoneYellow", 70).toInt32();
        // The default is the ambient font, so a bag without "Font" gives the ambient font.
        font_ = PropBag.readProperty("Font", Ambient().font).toFont();
    }
    void WriteProperties(PropertyBag& PropBag) override {
        PropBag.writeProperty("Value", value_, 0);
        PropBag.writeProperty("ZoneYellow", zone_, 70);
        // A font equal to the ambient font is not stored, so a control that follows the ambient
        // font saves nothing for it.
        PropBag.writeProperty("Font", font_, Ambient().font);
    }
    void AmbientChanged(const QString&) override { ++ambientCalls; }

private:
    int value_ = 0;
    int zone_ = 70;
    QFont font_;
};

QFont arial(int points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    return f;
}

TEST(UserControl, ReadsStoredValuesWithDefaultsAndWritesOnlyWhatDiffers) {
    Level level;
    // Setting the ambient values calls AmbientChanged once.
    level.setAmbient({true, arial(8)});
    EXPECT_EQ(level.ambientCalls, 1);
    level.load(PropertyBag{{"ZoneYellow", 60}});
    EXPECT_EQ(level.Value(), 0);  // missing: the default
    EXPECT_EQ(level.Zone(), 60);
    EXPECT_EQ(level.captionFont(), arial(8));  // the ambient font stands in for a missing font
    EXPECT_EQ(level.initCalls, 0);

    // After the load only ZoneYellow (60 ≠ 70) is saved; Value 0 and the ambient font equal their
    // defaults and are skipped.
    EXPECT_EQ(level.save().keys(), QStringList({"ZoneYellow"}));
    level.setValue(75);
    const PropertyBag saved = level.save();
    EXPECT_EQ(saved.keys(), QStringList({"Value", "ZoneYellow"}));
    EXPECT_EQ(saved.readProperty("Value", 0).toInt32(), 75);

    Level copy;  // what was saved reads back the same
    copy.setAmbient({true, arial(8)});
    copy.load(saved);
    EXPECT_EQ(copy.Value(), 75);
    EXPECT_EQ(copy.Zone(), 60);
}

TEST(UserControl, ANewlyPlacedControlRunsInitPropertiesWithTheAmbientValues) {
    Level level;
    level.setAmbient({false, arial(12)});
    level.initNew();
    EXPECT_EQ(level.initCalls, 1);
    EXPECT_TRUE(level.designing());
    EXPECT_EQ(level.captionFont(), arial(12));
}

TEST(UserControl, PropertyChangedReachesTheHostAndIsClearedBySaving) {
    Level level;
    QStringList reported;
    level.setPropertyChangedHandler([&](const QString& name) { reported << name; });
    level.setValue(1);
    level.setValue(2);
    EXPECT_EQ(reported, QStringList({"Value", "Value"}));
    // Two changes to Value are listed once, and saving clears the list.
    EXPECT_EQ(level.changedProperties(), QStringList({"Value"}));
    level.save();
    EXPECT_TRUE(level.changedProperties().isEmpty());
}

TEST(UserControl, EventsReachTheBoundHandlersWithArgumentsByReference) {
    Level level;
    QStringList order;
    level.on("Validate", [&](std::span<Variant> args) {
        order << "validate";
        if (args[0].toInt32() > 100) args[0] = 100;
    });
    // Event names ignore case, the handlers run in the order they were bound, and a handler may
    // take no arguments.
    level.on("change", [&] { order << "change"; });
    level.on("Change", [&] { order << "change again"; });
    level.setValue(150);
    EXPECT_EQ(level.Value(), 100);
    EXPECT_EQ(order, QStringList({"validate", "change", "change again"}));

    try {
        level.on("Clicked", [] {});
        ADD_FAILURE() << "bound an event the control does not have";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 459);
    }
}

TEST(UserControl, AnErrorEscapingAHandlerGoesBackToWhatRaisedTheEvent) {
    testing_support::MsgBoxRecorder boxes;
    Level level;
    // An error raised in a handler leaves setValue as that same error, and no message box is
    // shown.
    level.on("Change", [] { rt::raise(rt::ErrOverflow); });
    try {
        level.setValue(5);  // the host's assignment gets the handler's error
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
    EXPECT_TRUE(boxes.calls().empty());
}

}  // namespace
