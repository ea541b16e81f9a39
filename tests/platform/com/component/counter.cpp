/*
 * Implements the test control: a dispatcher maps each dispatch id from counter_info.h to getter,
 * setter or method lambdas, a connection point fires Change and BeforeChange to advised sinks, and
 * a private widget turns the Up and Down keys into value changes. Every change from a property
 * put, a new limit or a key goes through setValue, so the host's BeforeChange veto and the clamp
 * to 0..Limit apply to each of them. Load and save move the same five stored values with their
 * defaults. Load or initNew sets loaded_, which resized checks to record whether a host sized the
 * window before the values arrived.
 */
#include "counter.h"

#include "counter_info.h"
#include "runtime/errors.h"

#include <QKeyEvent>
#include <QPainter>

namespace testlib {
namespace {

// The control's window: Up and Down move the value; it shows the colour.
class CounterWidget final : public QWidget {
public:
    CounterWidget(Counter* owner, QWidget* parent) : QWidget(parent), owner_(owner) { setFocusPolicy(Qt::StrongFocus); }

protected:
    // Keys go through Counter::setValue rather than changing the value directly, so the host still
    // gets BeforeChange and Change for keyboard input; other keys fall through to QWidget.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Up)
            owner_->setValue(owner_->value() + 1);
        else if (event->key() == Qt::Key_Down)
            owner_->setValue(owner_->value() - 1);
        else
            QWidget::keyPressEvent(event);
    }
    // Only the width is passed on; before load or initNew, Counter::resized also marks that the
    // control was sized first.
    void resizeEvent(QResizeEvent* event) override { owner_->resized(event->size().width()); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkGray); }

private:
    Counter* owner_;
};

}  // namespace

Counter::Counter() : dispatcher_(ICounter), events_(ICounterEvents) { bindMembers(); }

Counter::~Counter() { delete widget_; }

void Counter::bindMembers() {
    using com::Variant;
    dispatcher_.property(
        DispValue, [this] { return Variant(value_); }, [this](const Variant& v) { setValue(v.toInt32()); });
    dispatcher_.property(
        DispLimit, [this] { return Variant(limit_); },
        [this](const Variant& v) {
            // A negative limit raises invalid-property-value before anything is stored, so the old
            // limit stays.
            const int16_t limit = v.toInt16();
            if (limit < 0) rt::raise(rt::ErrInvalidPropertyValue);
            limit_ = limit;
            // Re-clamps the current value to the new limit and fires the usual events: a value of
            // 80 becomes 50 when the limit is set to 50.
            setValue(value_);
        });
    dispatcher_.property(
        DispCaption, [this] { return Variant(caption_); },
        [this](const Variant& v) {
            caption_ = v.toString();
            // Tells the site that Caption changed, if a site is set; without a site the change is
            // silent.
            if (site_) site_->propertyChanged(QStringLiteral("Caption"));
        });
    dispatcher_.property(
        DispColor, [this] { return Variant::fromColor(color_); }, [this](const Variant& v) { color_ = v.toColor(); });
    dispatcher_.property(
        DispEnabled, [this] { return Variant(enabled_); }, [this](const Variant& v) { enabled_ = v.toBool(); });
    // Writes the quotient and remainder into the third and fourth arguments, which the caller
    // reads back: 17 and 5 give 3 and 2. C++ division truncates toward zero, so -7 and 2 give -3
    // and -1.
    dispatcher_.method(DispDivide, [](std::span<Variant> args) {
        const int32_t divisor = args[1].toInt32();
        if (divisor == 0) rt::raise(11);  // division by zero
        const int32_t dividend = args[0].toInt32();
        args[2] = Variant(dividend / divisor);
        args[3] = Variant(dividend % divisor);
        return Variant(true);
    });
    // These read-only members ask the site for ambient values and return an empty Variant while no
    // site is set.
    dispatcher_.property(DispUserMode,
                         [this] { return site_ ? site_->ambientProperty(com::DISPID_AMBIENT_USERMODE) : Variant(); });
    dispatcher_.property(DispAmbientFontName, [this] {
        return site_ ? Variant(site_->ambientProperty(com::DISPID_AMBIENT_FONT).toFont().family()) : Variant();
    });
    dispatcher_.property(DispLastResizeWidth, [this] { return Variant(int32_t(lastResizeWidth_)); });
    dispatcher_.property(DispSizedBeforeLoad, [this] { return Variant(sizedBeforeLoad_); });
}

QWidget* Counter::createWidget(QWidget* parent) {
    // Any earlier widget is deleted first, so repeated calls leave only one; the new one starts
    // hidden and the host decides when to show it.
    delete widget_;
    widget_ = new CounterWidget(this, parent);
    widget_->hide();
    return widget_;
}

void Counter::close() {
    delete widget_;
    // Forgets the advised sinks and the site, so later value changes no longer reach the host.
    events_.clear();
    site_.reset();
}

void Counter::setValue(int32_t value) {
    // NewValue and Cancel, in that order, as BeforeChange declares them; a sink may rewrite either
    // one before they are read back.
    com::Variant args[] = {com::Variant(value), com::Variant(false)};
    events_.fire(EvBeforeChange, args);
    if (args[1].toBool()) return;  // the host cancelled
    // The clamp comes after the host's rewrite, so a sink that doubles 60 to 120 still stores 100
    // under the default limit.
    value_ = std::clamp<int32_t>(args[0].toInt32(), 0, limit_);
    events_.fire(EvChange);
}

void Counter::initNew() {
    caption_ = QStringLiteral("New counter");
    loaded_ = true;
}

void Counter::load(com::IPropertyBag* bag) {
    // Limit is read before Value, so the stored value is clamped to the stored limit and not to
    // the default.
    limit_ = com::readProperty(bag, QStringLiteral("Limit"), DefaultLimit).toInt16();
    value_ = std::clamp<int32_t>(com::readProperty(bag, QStringLiteral("Value"), DefaultValue).toInt32(), 0, limit_);
    caption_ = com::readProperty(bag, QStringLiteral("Caption"), QString()).toString();
    color_ = com::readProperty(bag, QStringLiteral("Color"), com::Variant::fromColor(DefaultColor)).toColor();
    enabled_ = com::readProperty(bag, QStringLiteral("Enabled"), true).toBool();
    loaded_ = true;
}

void Counter::save(com::IPropertyBag* bag) {
    com::writeProperty(bag, QStringLiteral("Value"), value_, DefaultValue);
    com::writeProperty(bag, QStringLiteral("Limit"), limit_, DefaultLimit);
    com::writeProperty(bag, QStringLiteral("Caption"), caption_, QString());
    com::writeProperty(bag, QStringLiteral("Color"), com::Variant::fromColor(color_),
                       com::Variant::fromColor(DefaultColor));
    com::writeProperty(bag, QStringLiteral("Enabled"), enabled_, true);
}

const com::ClassInfo& Counter::classInfo() { return CounterClass; }

// Only the control's own interface id is answered here, and it gets the IDispatch face; any other
// id gets null.
void* Counter::queryOther(const com::Guid& iid) {
    return iid == CounterIid ? static_cast<com::IDispatch*>(this) : nullptr;
}

}  // namespace testlib
