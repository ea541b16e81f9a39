// The panel's controls as the window description stores them.
#include "MixerPanel.h"

#include "com/propertybag.h"

namespace {

using mixer_panel::LastLineWithOptions;
using mixer_panel::LineCount;
using mixer_panel::MixerLines;
using mixer_panel::stripPlaceOf;

constexpr rt::OleColor Yellow = 0x0000FFFF;
constexpr rt::OleColor Black = 0x00000000;
constexpr rt::OleColor Red = 0x000000FF;
constexpr rt::OleColor ValueBoxBack = 0x80000007;  // a system colour
// Every volume slider except Master's (which starts at 0) starts here, and every value and level
// box starts with the same number as text.
constexpr int32_t StoredLevel = 32768;
const QString StoredLevelText = QStringLiteral("32768");

// Both options sit in the 240 by 330 options box: Unmute (MuteOn) at the top, Mute (MuteOff) from
// 135 down, so the two overlap by 15 twips.
constexpr forms::Rect MuteOnPlace{0, 0, 195, 150};
constexpr forms::Rect MuteOffPlace{0, 135, 195, 150};
// The same place in every strip, near its lower edge; setDesignState hides the boxes.
constexpr forms::Rect LinkBoxPlace{90, 2985, 195, 195};

// Builds one frame per MixerLines entry, added under its line index at the strip's own left and
// top 0 inside f1; the five hidden strips all share left 5040 and lie on top of one another.
forms::ControlArray<forms::Frame> makeStrips(forms::Frame& f1) {
    forms::ControlArray<forms::Frame> strips;
    for (const auto& line : MixerLines) {
        const auto& place = stripPlaceOf(line.index);
        strips.add(line.index, &f1, forms::Rect{place.left, 0, place.width, place.height},
                   QString::fromLatin1(line.caption));
    }
    return strips;
}

forms::ControlArray<forms::TextBox> makePercentBoxes(const forms::ControlArray<forms::Frame>& strips) {
    forms::ControlArray<forms::TextBox> boxes;
    for (const auto& line : MixerLines)
        if (line.hasLed) boxes.add(line.index, &strips(line.index), stripPlaceOf(line.index).percentBox);
    return boxes;
}

forms::ControlArray<comctl::Slider> makeVolumeSliders(const forms::ControlArray<forms::Frame>& strips) {
    forms::ControlArray<comctl::Slider> sliders;
    for (const auto& line : MixerLines)
        sliders.add(line.index, &strips(line.index), stripPlaceOf(line.index).volumeSlider,
                    comctl::Slider::Settings{.orientation = comctl::Slider::Vertical,
                                             .min = 0,
                                             .max = 65535,
                                             .smallChange = 1,
                                             .largeChange = 200,
                                             .value = line.index == 0 ? 0 : StoredLevel});
    return sliders;
}

// Every line gets a horizontal slider centred at 0 on a -100 to 100 range, hidden lines included.
forms::ControlArray<comctl::Slider> makeBalanceSliders(const forms::ControlArray<forms::Frame>& strips) {
    forms::ControlArray<comctl::Slider> sliders;
    for (const auto& line : MixerLines)
        sliders.add(line.index, &strips(line.index), stripPlaceOf(line.index).balanceSlider,
                    comctl::Slider::Settings{.orientation = comctl::Slider::Horizontal,
                                             .min = -100,
                                             .max = 100,
                                             .smallChange = 5,
                                             .largeChange = 10,
                                             .value = 0});
    return sliders;
}

forms::ControlArray<forms::PictureBox> makeOptionBoxes(const forms::ControlArray<forms::Frame>& strips) {
    forms::ControlArray<forms::PictureBox> boxes;
    for (int line = 0; line <= LastLineWithOptions; ++line)
        boxes.add(line, &strips(line), *stripPlaceOf(line).optionsBox);
    return boxes;
}

// Adds one option per options box under the same line index; MuteOn and MuteOff are both built
// here and differ only in `place`.
forms::ControlArray<forms::OptionButton> makeOptions(const forms::ControlArray<forms::PictureBox>& boxes,
                                                     const forms::Rect& place) {
    forms::ControlArray<forms::OptionButton> options;
    for (int line = 0; line <= LastLineWithOptions; ++line) options.add(line, &boxes(line), place);
    return options;
}

forms::ControlArray<forms::TextBox> makeLevelBoxes(const forms::ControlArray<forms::Frame>& strips) {
    forms::ControlArray<forms::TextBox> boxes;
    for (const auto& line : MixerLines)
        boxes.add(line.index, &strips(line.index), stripPlaceOf(line.index).valueBox, StoredLevelText);
    return boxes;
}

forms::ControlArray<forms::CheckBox> makeLinkBoxes(const forms::ControlArray<forms::Frame>& strips) {
    forms::ControlArray<forms::CheckBox> boxes;
    for (int line = 0; line <= LastLineWithOptions; ++line) boxes.add(line, &strips(line), LinkBoxPlace);
    return boxes;
}

// Short forms for the member initialiser list below.
const forms::Rect& valueBoxPlace(int line) { return stripPlaceOf(line).valueBox; }
const forms::Rect& ledPlace(int line) { return stripPlaceOf(line).led; }

}  // namespace

// Members are built in declaration order, and this list relies on it: VolFrame comes first so
// every strip exists before the controls parented to it, and Picture11 comes before MuteOn and
// MuteOff, which sit inside it.
MixerPanel::MixerPanel(forms::Frame& f1, forms::Timer& ctrlled)
    : VolFrame(makeStrips(f1)),
      T0(makePercentBoxes(VolFrame)),
      TXTVol(&VolFrame(0), valueBoxPlace(0), StoredLevelText),
      Text1(&VolFrame(1), valueBoxPlace(1), StoredLevelText),
      Text2(&VolFrame(2), valueBoxPlace(2), StoredLevelText),
      Text3(&VolFrame(3), valueBoxPlace(3), StoredLevelText),
      Text4(&VolFrame(4), valueBoxPlace(4), StoredLevelText),
      Text5(&VolFrame(5), valueBoxPlace(5), StoredLevelText),
      Text6(&VolFrame(6), valueBoxPlace(6), StoredLevelText),
      Text7(&VolFrame(7), valueBoxPlace(7), StoredLevelText),
      Text8(&VolFrame(8), valueBoxPlace(8), StoredLevelText),
      Text9(&VolFrame(9), valueBoxPlace(9), StoredLevelText),
      Text10(&VolFrame(10), valueBoxPlace(10), StoredLevelText),
      Text11(&VolFrame(11), valueBoxPlace(11), StoredLevelText),
      Led0(&VolFrame(0), ledPlace(0)),
      Led2(&VolFrame(2), ledPlace(2)),
      Led3(&VolFrame(3), ledPlace(3)),
      Led5(&VolFrame(5), ledPlace(5)),
      Led7(&VolFrame(7), ledPlace(7)),
      Led10(&VolFrame(10), ledPlace(10)),
      Led11(&VolFrame(11), ledPlace(11)),
      VolumeControl(makeVolumeSliders(VolFrame)),
      BalanceControl(makeBalanceSliders(VolFrame)),
      Picture11(makeOptionBoxes(VolFrame)),
      MuteOn(makeOptions(Picture11, MuteOnPlace)),
      MuteOff(makeOptions(Picture11, MuteOffPlace)),
      txtvolumecontrol(makeLevelBoxes(VolFrame)),
      SBMLink(makeLinkBoxes(VolFrame)),
      Frame1(&f1, {5040, 0, 960, 3255}, QStringLiteral("VU Meter")),
      ProgressBar1(&Frame1, {150, 240, 255, 2340}, {.orientation = comctl::ProgressBar::Vertical}),
      ProgressBar2(&Frame1, {555, 240, 255, 2340}, {.orientation = comctl::ProgressBar::Vertical}),
      VuLeftLevel(&Frame1, {90, 2640, 780, 270}, StoredLevelText),
      VuRightLevel(&Frame1, {90, 2925, 780, 270}, StoredLevelText),
      MasterFrame(&f1, {0, 0, 1455, 3285}, QStringLiteral("Master")),
      MasterFader(&MasterFrame, {120, 480, 510, 2355},
                  {.orientation = comctl::Slider::Vertical,
                   .min = 0,
                   .max = 65535,
                   .smallChange = 1,
                   .largeChange = 200,
                   .value = 0}),
      LinkAll(&MasterFrame, {120, 2880, 1215, 255}, QStringLiteral("Link")),
      ResetBalance(&MasterFrame, {720, 480, 615, 375}, QStringLiteral("Reset")),
      MasterLabel(&MasterFrame, {720, 960, 615, 255}) {
    // Entry i is line i's value box, in the order valueBoxName gives in MixerLines; valueBox(i)
    // reads this array.
    valueBoxes_ = {&TXTVol, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11};
    // Only the seven LED lines get a pointer; the rest stay null, which ledOf turns into a
    // subscript error.
    leds_[0] = &Led0;
    leds_[2] = &Led2;
    leds_[3] = &Led3;
    leds_[5] = &Led5;
    leds_[7] = &Led7;
    leds_[10] = &Led10;
    leds_[11] = &Led11;
    // The design state is set before bindEvents, so the ctrlled tick has no handler until every
    // LED bar has been loaded.
    setDesignState();
    bindEvents(ctrlled);
}

// at() throws for a line outside 0 to 11; a line without an LED bar, such as 1, has a null entry
// and raises rt::ErrSubscript instead.
LedProgress& MixerPanel::ledOf(int line) const {
    LedProgress* led = leds_.at(size_t(line));
    if (!led) rt::raise(rt::ErrSubscript);
    return *led;
}

void MixerPanel::setDesignState() {
    for (const auto& line : MixerLines) {
        const int i = line.index;
        VolFrame(i).setToolTipText(QString::fromLatin1(line.toolTip));
        VolFrame(i).setVisible(line.shownAtStart);

        // Every line's value box is styled alike, whether its strip is shown or hidden.
        forms::TextBox& value = valueBox(i);
        value.setForeColor(Yellow);
        value.setBackColor(ValueBoxBack);
        value.setAlignment(forms::AlignCenter);
        value.setBorderStyle(0);

        // Hidden: the level boxes only carry a number as text, which RefreshPercentBoxes reads.
        txtvolumecontrol(i).setVisible(false);

        if (line.hasLed) {
            forms::TextBox& percent = T0(i);
            percent.setBackColor(Black);
            percent.setForeColor(Yellow);
            percent.setAlignment(forms::AlignLeft);
            percent.setBorderStyle(1);
            percent.setMaxLength(4);
        }
    }
    // Master to MIDI stand upright with the yellow zone from 60; Treble and Bass keep the bar's
    // own settings (horizontal, zones 70 and 90).
    for (LedProgress* led : {&Led0, &Led2, &Led3, &Led5, &Led7})
        led->load(com::PropertyBag{{"Orientation", int32_t(1)}, {"ZoneYellow", int16_t(60)}});
    for (LedProgress* led : {&Led10, &Led11}) led->load(com::PropertyBag{});

    // Covers the same ten lines makeOptionBoxes built, hidden strips included.
    for (int i = 0; i <= LastLineWithOptions; ++i) {
        // The options box and the volume slider share part of their place: the box lies above,
        // or the slider would take the clicks meant for "Unmute".
        Picture11(i).stackAbove(VolumeControl(i));
        Picture11(i).setToolTipText(QStringLiteral("Mute"));
        Picture11(i).setBorderStyle(0);
        MuteOn(i).setBackColor(Red);
        MuteOn(i).setToolTipText(QStringLiteral("Unmute"));
        MuteOn(i).setValue(true);  // before any handler is bound: no Click at design
        MuteOff(i).setBackColor(Red);
        MuteOff(i).setToolTipText(QStringLiteral("Mute"));
        SBMLink(i).setVisible(false);
    }

    MasterFrame.setVisible(false);
}

void MixerPanel::bindEvents(forms::Timer& ctrlled) {
    // Each handler captures its control's own array index at bind time, so the handler receives
    // the line number.
    for (auto& slider : VolumeControl) slider.Scroll = [this, i = slider.Index()] { VolumeControl_Scroll(i); };
    for (auto& slider : BalanceControl) slider.Scroll = [this, i = slider.Index()] { BalanceControl_Scroll(i); };
    for (auto& option : MuteOff) option.Click = [this, i = option.Index()] { MuteOff_Click(i); };
    for (auto& option : MuteOn) option.Click = [this, i = option.Index()] { MuteOn_Click(i); };
    // One tick handler for the LED timer the window owns and passes in.
    ctrlled.Timer = [this] { ctrlled_Timer(); };
}
