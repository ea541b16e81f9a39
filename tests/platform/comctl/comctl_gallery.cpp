// Not a test: every outside control in one window, saved as a picture to look at.
//   comctl_gallery out.png
#include "comctl/comctl.h"
#include "forms/forms.h"
#include "runtime/file_names.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace {

// Builds the bold or plain station caption font at a fractional point size, shared by the station
// buttons and the chooser bag.
QFont timesNewRoman(double points, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays out each outside control once, in fixed positions, so that a single grab of the window
// shows them all side by side.
class Gallery : public forms::Form {
public:
    // The three buttons in each row start 1440 apart (120, 1560, 3000) and share one size.
    comctl::KestrelButton normal{this, {.left = 120, .top = 120, .width = 1335, .height = 375}};
    comctl::KestrelButton highlighted{this, {.left = 1560, .top = 120, .width = 1335, .height = 375}};
    comctl::KestrelButton disabled{this, {.left = 3000, .top = 120, .width = 1335, .height = 375}};
    comctl::KestrelButton mp3{this, {.left = 120, .top = 600, .width = 1335, .height = 375}};
    comctl::KestrelButton mp3Lit{this, {.left = 1560, .top = 600, .width = 1335, .height = 375}};
    comctl::KestrelButton save{this, {.left = 3000, .top = 600, .width = 1335, .height = 375}};
    forms::Frame VolFrame{this, {.left = 120, .top = 1100, .width = 705, .height = 3285}, "Master"};
    // The volume slider sits inside VolFrame, so its position counts from the frame, not from the
    // window.
    comctl::Slider VolumeControl{
        &VolFrame,
        {.left = 0, .top = 480, .width = 510, .height = 2355},
        {.orientation = 1, .min = 0, .max = 65535, .smallChange = 1, .largeChange = 200, .value = 16384}};
    comctl::Slider BalanceControl{
        &VolFrame,
        {.left = 45, .top = 3000, .width = 600, .height = 225},
        {.orientation = 0, .min = -100, .max = 100, .smallChange = 5, .largeChange = 10, .value = -40}};
    forms::Frame Frame1{this, {.left = 960, .top = 1100, .width = 960, .height = 3255}, "VU Meter"};
    comctl::ProgressBar ProgressBar1{
        &Frame1, {.left = 120, .top = 300, .width = 255, .height = 2655}, {.orientation = 1, .value = 60}};
    // No value is given here, so this bar shows whatever the control starts with, next to the set
    // level of ProgressBar1.
    comctl::ProgressBar ProgressBar2{
        &Frame1, {.left = 540, .top = 300, .width = 255, .height = 2655}, {.orientation = 1}};
    comctl::ListView lvInterfaceInfo{this, {.left = 2040, .top = 1100, .width = 4695, .height = 1900}};
    comctl::DriveListBox Drive1{this, {.left = 2040, .top = 3100, .width = 1905, .height = 315}};
    comctl::DirListBox Dir1{this, {.left = 2040, .top = 3480, .width = 1920, .height = 1890}};
    comctl::FileListBox file{this, {.left = 4080, .top = 3100, .width = 2655, .height = 2270}};

    Gallery() {
        setClientSize(6900, 5520);
        setBackColor(0x404040);
        const auto station = [](const QString& caption) {
            return com::PropertyBag{{"tx", caption},
                                    {"font", timesNewRoman(8.25, true)},
                                    {"bcol", com::Variant::fromColor(0x404040)},
                                    {"fcol", com::Variant::fromColor(0)},
                                    {"fcolo", com::Variant::fromColor(0)},
                                    {"enab", true}};
        };
        // Both fcol and fcolo are 0 in the station bag, so the highlight on these buttons only
        // changes the face, not the caption.
        normal.load(station("Jey Fm "));
        highlighted.load(station("Tessvard"));
        // With no mouse in an offscreen grab, setting the highlight directly is the only way to
        // picture the hover look.
        highlighted.setHoverHighlight(1);
        disabled.load(station("Quelbrin Kural"));
        // This call comes after load, because the bag's "enab" of true would otherwise leave the
        // button enabled.
        disabled.setEnabled(false);
        // A white face is too light to lighten, so mp3Lit shows the highlight as a darker shade.
        const com::PropertyBag chooser{{"tx", "MP3"},
                                       {"font", timesNewRoman(8.25, false)},
                                       {"bcol", com::Variant::fromColor(0xFFFFFF)},
                                       {"fcol", com::Variant::fromColor(0)},
                                       {"fcolo", com::Variant::fromColor(0)}};
        mp3.load(chooser);
        mp3Lit.load(chooser);
        mp3Lit.setHoverHighlight(1);
        // A bag with only a caption leaves every other look setting at its default, the system's
        // button colours.
        save.load({{"tx", "Save"}});
        // The two column widths add up to 4600, just inside the list's 4695 width.
        lvInterfaceInfo.ColumnHeaders().Add("Parameter", 3000);
        lvInterfaceInfo.ColumnHeaders().Add("Value", 1600);
        const char* rows[][2] = {{"Name of the interface", "eth0"},
                                 {"Index of the interface", "2"},
                                 {"Type of interface", "Ethernet"},
                                 {"Octets received", "1 234 567"}};
        // Add returns the new item, and setSubItems(1, ...) puts the value in the second column of
        // that same item.
        for (const auto& row : rows) lvInterfaceInfo.ListItems().Add(row[0]).setSubItems(1, row[1]);
        // The three lists are handled as forms::Control so that one loop can give them the
        // window's dark colours.
        for (forms::Control* list : std::initializer_list<forms::Control*>{&Drive1, &Dir1, &file}) {
            list->setBackColor(0x404040);
            list->setForeColor(0xFFFFFF);
        }
        Dir1.setPath("/usr/share");
        file.setPattern("*.*");
        file.setPath("/etc");
        file.setListIndex(2);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Falls back to the offscreen platform so the picture can be made with no display, but keeps
    // any platform already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window is built only after QApplication exists, which Qt widgets need.
    auto& window = forms::the<Gallery>();
    // A folder of one's own for the folder and file lists (names that are not UTF-8, say).
    if (argc > 2) {
        // The raw argument bytes go through decodeFileName, so folder names that are not UTF-8
        // still reach the lists.
        const QString folder = rt::decodeFileName(QByteArray(argv[2]));
        window.Dir1.setPath(folder);
        window.file.setPath(folder);
    }
    window.Show();
    // Processing events before the grab lets the shown window lay out and paint first.
    QApplication::processEvents();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("comctl_gallery.png");
    // The exit status reports only whether the picture could be saved: 0 if it was, 1 if not.
    return window.widget()->grab().save(out) ? 0 : 1;
}
