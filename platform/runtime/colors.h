#pragma once
// OLE colours: &H00BBGGRR, or a system colour &H800000nn that maps through the classic
// platform defaults.
#include <QColor>
#include <cstdint>

namespace rt {

using OleColor = uint32_t;

enum SystemColor : OleColor {
    ScrollBars = 0x80000000,
    Desktop = 0x80000001,
    ActiveTitleBar = 0x80000002,
    InactiveTitleBar = 0x80000003,
    MenuBar = 0x80000004,
    WindowBackground = 0x80000005,
    WindowFrame = 0x80000006,
    MenuText = 0x80000007,
    WindowText = 0x80000008,
    TitleBarText = 0x80000009,
    ActiveBorder = 0x8000000A,
    InactiveBorder = 0x8000000B,
    ApplicationWorkspace = 0x8000000C,
    Highlight = 0x8000000D,
    HighlightText = 0x8000000E,
    ButtonFace = 0x8000000F,
    ButtonShadow = 0x80000010,
    GrayText = 0x80000011,
    ButtonText = 0x80000012,
    InactiveCaptionText = 0x80000013,
    ButtonHighlight = 0x80000014,
    ThreeDDarkShadow = 0x80000015,
    ThreeDLight = 0x80000016,
    InfoText = 0x80000017,
    InfoBackground = 0x80000018,
};

constexpr OleColor RGB(int r, int g, int b) {
    return static_cast<OleColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The plain &H00BBGGRR value of a colour, system colours resolved.
OleColor resolveColor(OleColor color);
QColor toQColor(OleColor color);
OleColor fromQColor(const QColor& color);

}  // namespace rt
