/*
 * Provides the slider test host. On first use, one registry store in a temporary folder is set up
 * for the whole program, with the library registered in it. Each SliderHost then places the
 * control on a shown 800 x 600 window from a description and a property bag, and logs Change,
 * Click and MouseUp as text in `events`. Input helpers send synthetic Qt mouse and key events
 * straight to the control's widget. Grabs and skin pictures are both converted to RGB32 so their
 * pixels can be compared.
 */
#include "sylvane_host.h"

#include "com/loader.h"
#include "com/registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sylvane_test {

QString libraryPath() { return QStringLiteral(SYLVANE_LIBRARY_PATH); }

void useTestRegistry() {
    // The folder is never deleted, so the registry it holds stays valid for every later host in
    // the program.
    static QTemporaryDir* folder = nullptr;
    if (folder) return;
    folder = new QTemporaryDir();
    com::setRegistryPath(folder->filePath("registry"));
    QString error;
    if (!com::registerServer(libraryPath(), &error)) FAIL() << error.toStdString();
}

SliderHost::SliderHost(double widthTwips, double heightTwips, com::PropertyBag stored)
    : window_(std::make_unique<QWidget>()) {
    useTestRegistry();
    window_->resize(800, 600);
    com::testing::ControlDescription description;
    description.name = "Volumesl";
    description.left = 150;
    description.top = 150;
    description.width = widthTwips;
    description.height = heightTwips;
    description.properties = std::move(stored);
    control_ = com::testing::ControlOnWidget::create(window_.get(), QString(SliderClassId), description);
    control_->on("Change", [this] { events << "Change"; });
    control_->on("Click", [this] { events << "Click"; });
    control_->on("MouseUp", [this](std::span<com::Variant> a) {
        events << QStringLiteral("MouseUp %1 %2 %3 %4")
                      .arg(a[0].toInt16())
                      .arg(a[1].toInt16())
                      .arg(a[2].toFloat())
                      .arg(a[3].toFloat());
    });
    window_->show();
    QApplication::processEvents();
}

// The control is released first, while the window it sits on still exists.
SliderHost::~SliderHost() {
    control_.reset();
    window_.reset();
}

QStringList SliderHost::takeEvents() { return std::exchange(events, {}); }

namespace {
void send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, mods);
    QApplication::sendEvent(widget, &event);
}
}  // namespace

void SliderHost::press(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    // A press lists its button as both the changed button and the held set. A release lists no
    // buttons held, as Qt reports them after letting go.
    send(widget(), QEvent::MouseButtonPress, at, button, button, mods);
}

void SliderHost::moveTo(QPointF at, Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
    send(widget(), QEvent::MouseMove, at, Qt::NoButton, held, mods);
}

void SliderHost::release(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    send(widget(), QEvent::MouseButtonRelease, at, button, Qt::NoButton, mods);
}

// Press, move and release all happen at one point, so the slider sees a drag that starts and ends
// at the same spot.
void SliderHost::dragTo(QPointF at) {
    press(at);
    moveTo(at);
    release(at);
}

void SliderHost::key(Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget(), &up);
}

QImage SliderHost::picture() const {
    // Pending events are processed first, so queued repaints show in the grab.
    QApplication::processEvents();
    return widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage skinPicture(const char* name) {
    return QImage(QStringLiteral(":/sylvane/skin/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_RGB32);
}

bool holdsPicture(const QImage& image, QPoint topLeft, const QImage& part) {
    // A missing resource gives a null image, and copying an empty rectangle is null too. Without
    // this check, the two would compare equal.
    if (part.isNull()) return false;
    return image.copy(QRect(topLeft, part.size())) == part;
}

}  // namespace sylvane_test
