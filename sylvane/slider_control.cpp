/*
 * Wraps a Slider as a component object: its getters and setters are bound to dispatch ids, the
 * events it raises go out to the connected sinks, and its design values go to and from a property
 * bag. The slider's layout is held from construction until initNew or load, so a size the host
 * gives first is kept as it is. load reads each key, falling back to the creation default, applies
 * the values through the slider, then gives back the host's size before the stored style's size
 * rules run. save writes the same keys in the same order.
 */
#include "slider_control.h"

#include "sylvane_typelib.h"

namespace sylvane {

using com::Variant;

SliderControl::SliderControl() : dispatcher_(SliderInterface), events_(SliderEventInterface) {
    // The slider's events come back to this object through its private SliderEvents base.
    slider_.setEventSink(this);
    slider_.holdLayout();
    bindProperties();
}

// With no stored values, the default horizontal rules apply at once: for example, a host size of
// 40 x 30 becomes 63 x 20.
void SliderControl::initNew() {
    slider_.releaseLayout();
    slider_.Resize();
}

void SliderControl::bindProperties() {
    // The three helpers differ only in how a Variant is converted. Each put runs the Slider setter
    // itself, so a value set through dispatch is clamped and redrawn exactly as the setter does
    // it.
    auto longProperty = [this](com::DispId id, int32_t (Slider::*get)() const, void (Slider::*put)(int32_t)) {
        dispatcher_.property(
            id, [this, get] { return Variant((slider_.*get)()); },
            [this, put](const Variant& v) { (slider_.*put)(v.toInt32()); });
    };
    auto colourProperty = [this](com::DispId id, rt::OleColor (Slider::*get)() const,
                                 void (Slider::*put)(rt::OleColor)) {
        dispatcher_.property(
            id, [this, get] { return Variant::fromColor((slider_.*get)()); },
            [this, put](const Variant& v) { (slider_.*put)(v.toColor()); });
    };
    auto boolProperty = [this](com::DispId id, bool (Slider::*get)() const, void (Slider::*put)(bool)) {
        dispatcher_.property(
            id, [this, get] { return Variant((slider_.*get)()); },
            [this, put](const Variant& v) { (slider_.*put)(v.toBool()); });
    };
    longProperty(dispid::Style, &Slider::Style, &Slider::setStyle);
    boolProperty(dispid::Enabled, &Slider::Enabled, &Slider::setEnabled);
    boolProperty(dispid::Snap, &Slider::Snap, &Slider::setSnap);
    colourProperty(dispid::BackColor, &Slider::BackColor, &Slider::setBackColor);
    colourProperty(dispid::ForeColor, &Slider::ForeColor, &Slider::setForeColor);
    colourProperty(dispid::ForeColor2, &Slider::ForeColor2, &Slider::setForeColor2);
    longProperty(dispid::Value, &Slider::Value, &Slider::setValue);
    longProperty(dispid::Max, &Slider::Max, &Slider::setMax);
    longProperty(dispid::Min, &Slider::Min, &Slider::setMin);
}

com::DispId SliderControl::idOfName(const QString& name) { return dispatcher_.idOfName(name); }

Variant SliderControl::invoke(com::DispId id, com::InvokeKind kind, std::span<Variant> args) {
    return dispatcher_.invoke(id, kind, args);
}

void SliderControl::setSite(com::IControlSite* site) { site_ = com::Ptr<com::IControlSite>(site); }

// The window is created with the slider and only reparented here. After close, the QPointer reads
// null, so this returns null.
QWidget* SliderControl::createWidget(QWidget* parent) {
    QWidget* window = slider_.widget();
    if (window) window->setParent(parent);
    return window;
}

void SliderControl::close() {
    // Deleting the window nulls the slider's QPointer. Its destructor's delete then does nothing,
    // and its sizes read 0.
    delete slider_.widget();
    events_.clear();
    site_.reset();
}

const com::ClassInfo& SliderControl::classInfo() { return SliderClass; }

void* SliderControl::queryOther(const com::Guid& iid) {
    return iid == SliderInterface.iid ? static_cast<com::IDispatch*>(this) : nullptr;
}

namespace {
// Keys in the order they are written and read.
constexpr const char* ValueKey = "Value";
constexpr const char* MaxKey = "Max";
constexpr const char* MinKey = "Min";
constexpr const char* BackColorKey = "BackColor";
constexpr const char* ForeColorKey = "ForeColor";
constexpr const char* ForeColor2Key = "ForeColor2";
constexpr const char* EnabledKey = "Enabled";
constexpr const char* SnapKey = "Snap";
constexpr const char* StyleKey = "Style";
}  // namespace

void SliderControl::load(com::IPropertyBag* bag) {
    const SliderDesignValues defaults;
    auto readLong = [bag](const char* key, int32_t fallback) {
        return com::readProperty(bag, key, Variant(fallback)).toInt32();
    };
    auto readColour = [bag](const char* key, rt::OleColor fallback) {
        return com::readProperty(bag, key, Variant::fromColor(fallback)).toColor();
    };
    auto readBool = [bag](const char* key, bool fallback) {
        return com::readProperty(bag, key, Variant(fallback)).toBool();
    };
    SliderDesignValues stored;
    stored.Value = readLong(ValueKey, defaults.Value);
    stored.Max = readLong(MaxKey, defaults.Max);
    stored.Min = readLong(MinKey, defaults.Min);
    stored.BackColor = readColour(BackColorKey, defaults.BackColor);
    stored.ForeColor = readColour(ForeColorKey, defaults.ForeColor);
    stored.ForeColor2 = readColour(ForeColor2Key, defaults.ForeColor2);
    stored.Enabled = readBool(EnabledKey, defaults.Enabled);
    stored.Snap = readBool(SnapKey, defaults.Snap);
    stored.Style = readLong(StyleKey, defaults.Style);

    // The control's size comes after its stored values: reading the style lays the control out
    // anew, so the size the host gave before having the values read is given again afterwards,
    // and only then do the size rules of the stored style apply to it.
    QWidget* window = slider_.widget();
    // The size is taken before the values are read, because setStyle squares the control and
    // Resize enforces the rules. For example, 200 x 20 horizontal becomes 20 x 20 and then 63 x
    // 20.
    const QSize hostSize = window ? window->size() : QSize();
    slider_.releaseLayout();
    slider_.ReadProperties(stored);
    if (window && window->size() != hostSize) window->resize(hostSize);
    // Runs the size rules of the stored style on the host's size. For example, vertical with 200 x
    // 20 becomes 200 x 63 and then 20 x 63.
    slider_.Resize();
}

void SliderControl::save(com::IPropertyBag* bag) {
    const SliderDesignValues defaults;
    const SliderDesignValues now = slider_.designValues();
    // Each key is written with its default alongside. The bag helper receives both values, and
    // load falls back to the same defaults.
    com::writeProperty(bag, ValueKey, Variant(now.Value), Variant(defaults.Value));
    com::writeProperty(bag, MaxKey, Variant(now.Max), Variant(defaults.Max));
    com::writeProperty(bag, MinKey, Variant(now.Min), Variant(defaults.Min));
    com::writeProperty(bag, BackColorKey, Variant::fromColor(now.BackColor), Variant::fromColor(defaults.BackColor));
    com::writeProperty(bag, ForeColorKey, Variant::fromColor(now.ForeColor), Variant::fromColor(defaults.ForeColor));
    com::writeProperty(bag, ForeColor2Key, Variant::fromColor(now.ForeColor2), Variant::fromColor(defaults.ForeColor2));
    com::writeProperty(bag, EnabledKey, Variant(now.Enabled), Variant(defaults.Enabled));
    com::writeProperty(bag, SnapKey, Variant(now.Snap), Variant(defaults.Snap));
    com::writeProperty(bag, StyleKey, Variant(now.Style), Variant(defaults.Style));
}

com::HRESULT SliderControl::advise(const com::Guid& sourceIid, com::IDispatch* sink, uint32_t* cookie) {
    return events_.advise(sourceIid, sink, cookie);
}

com::HRESULT SliderControl::unadvise(uint32_t cookie) { return events_.unadvise(cookie); }

void SliderControl::Change() { events_.fire(eventid::Change); }

void SliderControl::Click() { events_.fire(eventid::Click); }

void SliderControl::MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    // Sinks receive copies in Variants. They are read back after firing, so a change a sink makes
    // reaches the caller's references.
    Variant args[] = {Variant(Button), Variant(Shift), Variant(X), Variant(Y)};
    events_.fire(eventid::MouseUp, args);
    Button = args[0].toInt16();
    Shift = args[1].toInt16();
    X = args[2].toFloat();
    Y = args[3].toFloat();
}

}  // namespace sylvane
