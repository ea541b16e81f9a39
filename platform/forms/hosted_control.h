#pragma once
// HostedControl: a control whose widget comes from elsewhere (a component created from a
// loaded library). It places the widget as a child control of its container with the common
// properties (place in the container's unit, Visible, Enabled, ToolTipText, Index, TabIndex).
#include "forms/windowed_control.h"

namespace forms {

class HostedControl : public WindowedControl {
public:
    HostedControl(Container* container, const Rect& place);

    // Takes ownership of the component's widget; a later call replaces (and deletes) the
    // previous one.
    void setWidget(QWidget* widget);
};

}  // namespace forms
