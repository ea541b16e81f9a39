/*
 * Turns a station table and a place list into live buttons and plays a row on click. The
 * constructor walks the places in order, finds each place's row by name, creates its button in the
 * frame and binds click and hover; Timer1's tick is bound once. A click sets the player's URL and
 * StationName, enables the sts poll and fires stss's Click.
 */
#include "StationButtons.h"

#include "com/propertybag.h"

#include <QFont>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

// The stored settings of a station button.
com::PropertyBag buttonDesign(const StationEntry& row, const StationButtonPlace& place) {
    // The size comes from the place, so buttons in one window may differ; all are bold.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(place.FontSize);
    font.setBold(true);
    return {{"tx", QString(row.ButtonCaption)},
            {"font", font},
            {"bcol", com::Variant::fromColor(0x404040)},
            {"fcol", com::Variant::fromColor(0)},
            {"fcolo", com::Variant::fromColor(0)},
            {"enab", true},
            {"btype", int32_t(3)},
            {"bstyle", int32_t(1)},
            {"coltype", int32_t(2)},
            {"align", int32_t(place.Align)},
            {"embossm", com::Variant::fromColor(0xC0C0C0)},
            {"embosss", com::Variant::fromColor(0xFFFFFF)}};
}

const StationEntry& rowNamed(std::span<const StationEntry> rows, QLatin1String name) {
    // Names compare with their case, and the first matching row wins; a place with no row stops
    // construction with invalid_argument.
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const StationEntry& r) { return r.ButtonName == name; });
    if (row == rows.end()) throw std::invalid_argument("a station button without a row");
    return *row;
}

}  // namespace

StationButtons::StationButtons(Controls controls, std::span<const StationEntry> rows,
                               std::span<const StationButtonPlace> places, QString& StationName)
    : c_(controls), StationName_(StationName) {
    for (const StationButtonPlace& place : places) {
        const StationEntry& row = rowNamed(rows, place.ButtonName);
        auto button =
            std::make_unique<comctl::KestrelButton>(&c_.file, forms::Rect{.left = double(place.Left),
                                                                          .top = double(place.Top),
                                                                          .width = double(place.Width),
                                                                          .height = double(StationButtonHeight)});
        button->load(buttonDesign(row, place));
        comctl::KestrelButton& b = *button;
        // The lambda keeps a reference into the caller's rows, so the table must outlive the
        // buttons.
        b.Click = [this, &row] { station_Click(row); };
        // Each button sits in its own heap block, so this reference stays valid when buttons_
        // grows.
        b.MouseOver = [&b](int, int, double, double) { b.setHoverHighlight(1); };
        b.MouseLeave = [&b] { b.setHoverHighlight(0); };
        buttons_.emplace_back(place.ButtonName, std::move(button));
    }
    c_.Timer1.Timer = [this] { Timer1_Timer(); };
}

comctl::KestrelButton* StationButtons::button(QLatin1String name) const {
    for (const auto& [buttonName, button] : buttons_)
        if (buttonName == name) return button.get();
    return nullptr;
}

void StationButtons::station_Click(const StationEntry& row) {
    c_.player.setURL(QString(row.StreamUrl));
    // StationName is written before sts is enabled, so the very next tick shows the new name.
    StationName_ = QString(row.DisplayName);
    c_.sts.setEnabled(true);
    forms::raiseHandler(c_.stss.form(), c_.stss.Click);
    if (row.StartsMuted) {
        c_.player.settings().setMute(true);
        // Only muted-start rows enable Timer1, and nothing here turns it off again.
        c_.Timer1.setEnabled(true);
    }
}

// Mute follows the state: any state but playing mutes, and playing unmutes.
void StationButtons::Timer1_Timer() { c_.player.settings().setMute(c_.player.playState() != media::wmppsPlaying); }
