#pragma once
// Every case starts and ends with no window loaded and with the boxes, End and the menus caught.
#include "forms/forms.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

class FormsTest : public ::testing::Test {
protected:
    void TearDown() override {
        forms::destroyAllWindows();
        forms::setLastWindowUnloadedHandler({});
        forms::setPopupMenuResponder({});
        // Unloaded windows go away once the event loop is back.
        QCoreApplication::processEvents();
    }

    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
};

// Sends a click to a point of a widget's client area (for lightweight controls: the window's
// or container's widget).
inline void clickAt(QWidget* widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, Qt::NoModifier, pixel);
}

// Moves the pointer over a widget with no button held. (QTest::mouseMove moves the real cursor,
// which sends nothing when it already stands there.)
inline void hoverAt(QWidget* widget, QPoint pixel) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pixel), widget->mapToGlobal(QPointF(pixel)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// The pixel at the middle of a lightweight control in its container's widget.
inline QPoint middleOf(const forms::Control& control) { return control.pixelRect().center(); }
