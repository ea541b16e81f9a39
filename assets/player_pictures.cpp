// Build-time tool: draws the pictures of the player windows into a folder, as PNG files:
// the skins (the faces the player windows lie on), the face's parts that lie above it
// (status plate, display, "Play List" light), the transport buttons' hover and pressed looks,
// the four level icons, the window icon and the two pointers. The display is joined into a GIF
// by ffmpeg afterwards, as the window stores it.
//   player_pictures OUT_FOLDER
//
// Every picture is drawn at the pixel size of the control that shows it (the controls take the
// size of their picture), and every button on a skin lies exactly under the hot spot that
// answers for it: positions below are the hot spots' places in the window description, in
// pixels of the skin (the skin lies at -24, -16 in the window, so a window place (x, y) is skin
// place (x + 24, y + 16)).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// --- the family's colours ---
struct Palette {
    QColor deep, mid, edgeLight, edgeDark, accent, accentSoft, text;
};
const Palette Tamil{QColor(13, 17, 24),   QColor(38, 46, 58),   QColor(217, 222, 228), QColor(74, 82, 94),
                    QColor(70, 199, 201), QColor(31, 143, 156), QColor(222, 230, 236)};
const Palette Telugu{QColor(22, 15, 12),   QColor(58, 42, 34),  QColor(236, 214, 186), QColor(104, 76, 56),
                     QColor(240, 164, 72), QColor(178, 98, 40), QColor(242, 230, 214)};
const QColor Gold(232, 194, 90);
// The pictures every window shares lie on either skin: graphite with a gold light.
const Palette Shared{QColor(14, 14, 16),   QColor(56, 58, 62),   QColor(228, 228, 228), QColor(84, 84, 88), Gold,
                     QColor(176, 138, 48), QColor(236, 236, 236)};
const QColor Lcd(255, 255, 192);  // the pale panel the activity animation stands on

constexpr QPoint SkinOffset(24, 16);
QRectF skinRect(double x, double y, double w, double h) { return QRectF(x + SkinOffset.x(), y + SkinOffset.y(), w, h); }
// A window place in twips, as skin pixels.
QRectF twips(double left, double top, double width, double height) {
    return skinRect(left / 15, top / 15, width / 15, height / 15);
}

QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient metal(const QRectF& r, const Palette& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.edgeLight);
    g.setColorAt(0.45, c.edgeLight.darker(150));
    g.setColorAt(1, c.edgeDark);
    return g;
}

// A raised metal key with a dark face, its caption engraved in the accent colour.
void key(QPainter& p, const QRectF& r, const Palette& c, const QString& caption, bool lit = false) {
    const QRectF outer = r.adjusted(2, 2, -2, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(outer.translated(0, 2), 8, 8);
    p.setBrush(metal(outer, c));
    p.drawRoundedRect(outer, 8, 8);
    const QRectF face = outer.adjusted(3, 3, -3, -3);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, c.mid.lighter(lit ? 160 : 125));
    g.setColorAt(1, c.deep);
    p.setBrush(g);
    p.drawRoundedRect(face, 6, 6);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(9, int(face.height() * 0.36)));
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(f);
    p.setPen(lit ? c.accent.lighter(130) : c.accent);
    p.drawText(face, Qt::AlignCenter, caption);
}

// A round metal button with a glyph drawn by `glyph` around the centre.
void roundButton(QPainter& p, QPointF centre, double radius, const Palette& c,
                 const std::function<void(QPainter&, QPointF, double)>& glyph, int state) {
    // state: 0 resting (on the skin), 1 hover, 2 pressed
    p.setPen(Qt::NoPen);
    if (state == 1) {
        QRadialGradient halo(centre, radius + 6);
        halo.setColorAt(0.7, QColor(c.accent.red(), c.accent.green(), c.accent.blue(), 150));
        halo.setColorAt(1, QColor(c.accent.red(), c.accent.green(), c.accent.blue(), 0));
        p.setBrush(halo);
        p.drawEllipse(centre, radius + 6, radius + 6);
    }
    p.setBrush(QColor(0, 0, 0, state == 2 ? 60 : 120));
    p.drawEllipse(centre + QPointF(0, state == 2 ? 1 : 2.5), radius, radius);
    QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setBrush(metal(ring, c));
    p.drawEllipse(ring);
    const double inner = radius - 4;
    QRadialGradient face(centre - QPointF(0, inner * 0.5), inner * 1.6);
    face.setColorAt(0, state == 2 ? c.mid : c.mid.lighter(state == 1 ? 170 : 135));
    face.setColorAt(1, c.deep);
    p.setBrush(face);
    p.drawEllipse(centre, inner, inner);
    QColor ink = state == 1 ? c.accent.lighter(135) : (state == 2 ? c.accentSoft : c.accent);
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    glyph(p, centre, inner);
}

void glyphPrevious(QPainter& p, QPointF o, double r) {
    const double s = r * 0.42;
    p.drawRect(QRectF(o.x() - s * 1.25, o.y() - s, s * 0.3, 2 * s));
    p.drawPolygon(QPolygonF({o + QPointF(-s * 0.85, 0), o + QPointF(s * 0.15, -s), o + QPointF(s * 0.15, s)}));
    p.drawPolygon(QPolygonF({o + QPointF(s * 0.15, 0), o + QPointF(s * 1.15, -s), o + QPointF(s * 1.15, s)}));
}
void glyphNext(QPainter& p, QPointF o, double r) {
    const double s = r * 0.42;
    p.drawPolygon(QPolygonF({o + QPointF(-s * 1.15, -s), o + QPointF(-s * 0.15, 0), o + QPointF(-s * 1.15, s)}));
    p.drawPolygon(QPolygonF({o + QPointF(-s * 0.15, -s), o + QPointF(s * 0.85, 0), o + QPointF(-s * 0.15, s)}));
    p.drawRect(QRectF(o.x() + s * 0.95, o.y() - s, s * 0.3, 2 * s));
}
void glyphPlay(QPainter& p, QPointF o, double r) {
    const double s = r * 0.5;
    p.drawPolygon(QPolygonF({o + QPointF(-s * 0.7, -s), o + QPointF(s * 1.0, 0), o + QPointF(-s * 0.7, s)}));
}
void glyphPause(QPainter& p, QPointF o, double r) {
    const double s = r * 0.45;
    p.drawRect(QRectF(o.x() - s * 0.8, o.y() - s, s * 0.55, 2 * s));
    p.drawRect(QRectF(o.x() + s * 0.25, o.y() - s, s * 0.55, 2 * s));
}
void glyphStop(QPainter& p, QPointF o, double r) {
    const double s = r * 0.4;
    p.drawRoundedRect(QRectF(o.x() - s, o.y() - s, 2 * s, 2 * s), 2, 2);
}

// The transport buttons: hover picture place (twips) and glyph. The skin draws each button
// centred in its hover picture's rectangle, so the hover and pressed pictures lie over it.
struct Transport {
    const char* hover;
    const char* pressed;
    QRectF hoverPlace, pressedPlace;  // twips
    void (*glyph)(QPainter&, QPointF, double);
};
const Transport Buttons[] = {
    {"pre", "prep", {3720, 3265, 840, 720}, {3720, 3300, 840, 735}, glyphPrevious},
    {"stp", "stpp", {4920, 3225, 840, 810}, {4920, 3240, 840, 810}, glyphStop},
    {"ply", "plyp", {5970, 3225, 840, 810}, {5970, 3240, 840, 810}, glyphPlay},
    {"pause", "pausep", {7020, 3225, 840, 810}, {7020, 3255, 840, 810}, glyphPause},
    {"nxt", "nxtp", {7995, 3225, 840, 810}, {7995, 3255, 840, 810}, glyphNext},
};
constexpr double ButtonRadius = 23;
// The row's common centre line (skin pixels): hover pictures of 54 px from window y 215.
constexpr double TransportCentreY = 215 + 27 + 16;

QPointF transportCentre(const Transport& b) {
    const QRectF r = twips(b.hoverPlace.x(), b.hoverPlace.y(), b.hoverPlace.width(), b.hoverPlace.height());
    return QPointF(r.center().x(), TransportCentreY);
}

// A transport picture: the button in a given state, at its place in its own picture.
QImage transportPicture(const Transport& b, const QRectF& placeTwips, int state, const Palette& c) {
    const QRectF place = twips(placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    QImage image = blank(int(std::lround(place.width())), int(std::lround(place.height())));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pressed: the picture lies lower than the hover one, and the button with it.
    const QPointF centre = transportCentre(b) - place.topLeft() + QPointF(0, state == 2 ? 1.5 : 0);
    roundButton(p, centre, ButtonRadius, c, b.glyph, state);
    return image;
}

// The loudspeaker of the level icons and of the skin's volume plate.
constexpr QPointF SpeakerCentre(112, 215);  // skin pixels: the centre of the icons' rectangle
void speaker(QPainter& p, QPointF o, const QColor& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath body;
    body.moveTo(o + QPointF(-30, -10));
    body.lineTo(o + QPointF(-16, -10));
    body.lineTo(o + QPointF(-2, -24));
    body.lineTo(o + QPointF(-2, 24));
    body.lineTo(o + QPointF(-16, 10));
    body.lineTo(o + QPointF(-30, 10));
    body.closeSubpath();
    p.drawPath(body);
}
void waves(QPainter& p, QPointF o, const QColor& ink, int count) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double r = 14 + i * 11;
        p.setPen(QPen(ink, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(o.x() + 2 - r, o.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}
void speakerPlate(QPainter& p, QPointF o, const Palette& c, bool lit) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(o + QPointF(0, 3), 56, 56);
    QRectF ring(o.x() - 56, o.y() - 56, 112, 112);
    p.setBrush(metal(ring, c));
    p.drawEllipse(ring);
    QRadialGradient face(o - QPointF(0, 24), 80);
    face.setColorAt(0, c.mid.lighter(lit ? 150 : 120));
    face.setColorAt(1, c.deep);
    p.setBrush(face);
    p.drawEllipse(o, 51, 51);
}

// One level icon: the plate lit, the loudspeaker, and its waves or its cross.
QImage levelIcon(int which, const Palette& c) {
    QImage image = blank(148, 147);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o = SpeakerCentre - QPointF(38, 141.33);  // the icons' rectangle in the skin
    speakerPlate(p, o, c, true);
    const QColor red(226, 52, 52);
    switch (which) {
    case 0:  // muted: red loudspeaker, crossed
        speaker(p, o + QPointF(4, 0), red);
        p.setPen(QPen(red, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o + QPointF(10, -12), o + QPointF(32, 12));
        p.drawLine(o + QPointF(32, -12), o + QPointF(10, 12));
        break;
    case 1:
        speaker(p, o, c.accent);
        waves(p, o, c.accent, 1);
        break;
    case 2:
        speaker(p, o, c.accent);
        waves(p, o, c.accent, 2);
        break;
    default:  // volume zero: the plain loudspeaker, dimmed
        speaker(p, o + QPointF(8, 0), c.edgeDark.lighter(140));
        break;
    }
    return image;
}

// An engraved caption on the face.
void engrave(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& ink, bool bold = true,
             Qt::Alignment align = Qt::AlignCenter) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, px * 0.12);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(r.translated(0, 1), align, text);
    p.setPen(ink);
    p.drawText(r, align, text);
}

// A dark recess with a thin light lip: where a display, a readout or a track sits.
void recess(QPainter& p, const QRectF& r, const Palette& c, double radius, const QBrush& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.edgeLight.darker(170));
    p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(r.adjusted(-1, -1, 1, 0), radius + 1, radius + 1);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// The two toggles of the face: "INFO" (the height) and "PLAY LIST" (the width).
void infoToggle(QPainter& p, const QRectF& r, const Palette& c, bool lit) {
    key(p, r, c, QString(), lit);
    engrave(p, r.adjusted(0, r.height() * 0.36, 0, -r.height() * 0.36), QStringLiteral("INFO"), 11,
            lit ? c.accent.lighter(130) : c.accent);
    p.setPen(QPen(c.accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double x = r.center().x();
    const double top = r.top() + r.height() * 0.2, bottom = r.bottom() - r.height() * 0.2;
    p.drawPolyline(QPolygonF({QPointF(x - 9, top + 6), QPointF(x, top - 2), QPointF(x + 9, top + 6)}));
    p.drawPolyline(QPolygonF({QPointF(x - 9, bottom - 6), QPointF(x, bottom + 2), QPointF(x + 9, bottom - 6)}));
}
void playListToggle(QPainter& p, const QRectF& r, const Palette& c, bool lit) {
    key(p, r, c, QString(), lit);
    const QRectF face = r.adjusted(6, 6, -6, -6);
    engrave(p, QRectF(face.left(), face.top() + 8, face.width(), 16), QStringLiteral("PLAY"), 13,
            lit ? c.accent.lighter(130) : c.accent);
    engrave(p, QRectF(face.left(), face.top() + 25, face.width(), 16), QStringLiteral("LIST"), 13,
            lit ? c.accent.lighter(130) : c.accent);
    // Three list lines and an arrow towards the list.
    p.setPen(QPen(lit ? Gold : c.text.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = face.top() + 56 + i * 10;
        p.drawLine(QPointF(face.left() + 14, y), QPointF(face.right() - 30, y));
    }
    p.setBrush(lit ? Gold : c.accent);
    p.setPen(Qt::NoPen);
    const QPointF tip(face.right() - 10, face.top() + 66);
    p.drawPolygon(QPolygonF({tip, tip + QPointF(-12, -10), tip + QPointF(-12, 10)}));
}

void heart(QPainter& p, QPointF o, double s, const QColor& ink) {
    QPainterPath h;
    h.moveTo(o + QPointF(0, s * 0.9));
    h.cubicTo(o + QPointF(-s * 1.3, s * 0.1), o + QPointF(-s * 0.9, -s * 1.0), o + QPointF(0, -s * 0.35));
    h.cubicTo(o + QPointF(s * 0.9, -s * 1.0), o + QPointF(s * 1.3, s * 0.1), o + QPointF(0, s * 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(h);
}

// What sets the faces apart. A face is shared by windows of different regions, so it names none.
enum class Weave { Plain, Diagonal };                // the Tamil look's plain brushing, the Telugu look's weave
enum class KeyPlaces { TamilWindow, TeluguWindow };  // where the window puts `Label9` and `fm`, the two left keys
enum class TitleStrip { Dark, Pale };                // under a white title, or under the MP3 window's dark one
struct Face {
    const Palette& look;
    Weave weave;
    KeyPlaces keys;
    TitleStrip strip;
};

// The faces and the windows that wear them.
const Face TamilFace{Tamil, Weave::Plain, KeyPlaces::TamilWindow, TitleStrip::Dark};        // Tamil, Malayalam
const Face TeluguFace{Telugu, Weave::Diagonal, KeyPlaces::TeluguWindow, TitleStrip::Dark};  // Telugu
const Face KannadaFace{Telugu, Weave::Diagonal, KeyPlaces::TamilWindow, TitleStrip::Dark};  // Kannada
const Face Mp3Face{Tamil, Weave::Plain, KeyPlaces::TamilWindow, TitleStrip::Pale};          // MP3

// The face. The hot spots' places come from the window description (twips); the two left keys lie
// where the window that wears the face puts `Label9` and `fm`.
QImage skin(const Face& face) {
    const Palette& c = face.look;
    QImage image(908, 320, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Body: dark brushed metal.
    QLinearGradient body(0, 0, 0, 320);
    body.setColorAt(0, c.mid);
    body.setColorAt(0.5, c.mid.darker(135));
    body.setColorAt(1, c.deep);
    p.fillRect(image.rect(), body);
    for (int y = 0; y < 320; y += 3) {
        p.setPen(QColor(255, 255, 255, (y / 3) % 2 ? 6 : 11));
        p.drawLine(0, y, 908, y);
    }
    if (face.weave == Weave::Diagonal) {
        // The Telugu look: a fine diagonal weave over the plain brushing.
        p.setPen(QPen(QColor(255, 220, 180, 10), 1));
        for (int x = -320; x < 908; x += 9) p.drawLine(x, 320, x + 320, 0);
    }
    QRadialGradient glow(QPointF(470, 170), 420);
    glow.setColorAt(0, QColor(c.accentSoft.red(), c.accentSoft.green(), c.accentSoft.blue(), 70));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), glow);

    // Bezel of the visible face (the window's client area when narrow and short).
    const QRectF bezel(28, 20, 842, 286);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metal(bezel, c), 3));
    p.drawRoundedRect(bezel, 16, 16);
    p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    p.drawRoundedRect(bezel.adjusted(3, 3, -3, -3), 13, 13);

    // Left column: the MP3 window and the region chooser.
    const bool teluguPlaces = face.keys == KeyPlaces::TeluguWindow;
    const QRectF mp3Key = teluguPlaces ? twips(360, 480, 1215, 615) : twips(480, 360, 1215, 735);
    const QRectF mapKey = teluguPlaces ? twips(360, 1200, 1215, 615) : twips(480, 1200, 1215, 615);
    key(p, mp3Key, c, QStringLiteral("MP3"));
    key(p, mapKey, c, QStringLiteral("MAP"));

    // Title strip: the scrolling title runs on it, between window x 128 and 688.
    // It ends under the status plate (`Image1`, window x 687), where the parked title hides.
    // The MP3 window's title keeps the default label colour, black: its strip is a pale panel
    // like the display's.
    const QRectF strip = skinRect(118, 50, 574, 26);
    if (face.strip == TitleStrip::Pale) {
        QLinearGradient panel(strip.topLeft(), strip.bottomLeft());
        panel.setColorAt(0, Lcd);
        panel.setColorAt(1, Lcd.darker(108));
        recess(p, strip, c, 5, panel);
    } else {
        recess(p, strip, c, 5, c.deep.darker(160));
    }
    engrave(p, skinRect(200, 26, 420, 20), QStringLiteral("T U N E W E L L"), 11, c.text.darker(115));

    // About and donate.
    const QRectF about = twips(2520, 1440, 855, 615);
    roundButton(
        p, about.center(), 17, c,
        [&](QPainter& q, QPointF o, double) {
            QFont f(QStringLiteral("Liberation Serif"));
            f.setPixelSize(20);
            f.setBold(true);
            f.setItalic(true);
            q.setFont(f);
            q.setPen(c.accent);
            q.drawText(QRectF(o.x() - 10, o.y() - 12, 20, 24), Qt::AlignCenter, QStringLiteral("i"));
        },
        0);
    const QRectF donate = twips(2400, 2280, 1215, 855);
    key(p, donate, c, QString());
    heart(p, donate.center() - QPointF(0, 7), 9, QColor(226, 72, 88));
    engrave(p, QRectF(donate.left(), donate.bottom() - 22, donate.width(), 14), QStringLiteral("DONATE"), 9, c.accent);

    // The volume plate (the level icons lie over it) and the percent readout.
    speakerPlate(p, SpeakerCentre, c, false);
    speaker(p, SpeakerCentre + QPointF(8, 0), c.edgeDark.lighter(120));
    recess(p, twips(2445, 3360, 1005, 615).adjusted(2, 4, -2, -4), c, 5, c.deep.darker(150));
    engrave(p, skinRect(160, 213, 70, 10), QStringLiteral("VOL %"), 8, c.text.darker(160));

    // The display: the activity picture and the played time show on it (its picture lies
    // above the skin; this is its seat).
    recess(p, twips(4200, 1560, 4650, 1500).adjusted(-4, -4, 4, 4), c, 8, QColor(0, 0, 0));

    // Transport row and its base.
    recess(p, QRectF(264, TransportCentreY - 30, 352, 60), c, 30, c.deep.darker(130));
    for (const Transport& b : Buttons) roundButton(p, transportCentre(b), ButtonRadius, c, b.glyph, 0);

    // The volume slider's track: the slider draws itself over it.
    recess(p, twips(2400, 4080, 8535, 300).adjusted(-3, -2, 3, 2), c, 6, c.deep.darker(150));

    // Right column: the height toggle with its two halves, the width toggle, the network
    // monitor (on the status plate above) and "Kill Me".
    infoToggle(p, twips(9480, 1320, 975, 1815), c, false);
    playListToggle(p, twips(10920, 2160, 1455, 1815), c, false);
    const QRectF kill = twips(11280, 1200, 1215, 615);
    key(p, kill, c, QString());
    p.setPen(QPen(QColor(226, 72, 72), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF k = kill.center() - QPointF(20, 0);
    p.drawArc(QRectF(k.x() - 8, k.y() - 8, 16, 16), 120 * 16, 300 * 16);
    p.drawLine(k + QPointF(0, -10), k + QPointF(0, -1));
    engrave(p, kill.adjusted(30, 0, -4, 0), QStringLiteral("KILL"), 11, QColor(236, 110, 110));
    return image;
}

// `Image1`: the status plate at the top right, with the network monitor's key where `Label12`
// lies (window 752, 32; the plate lies at 687, 18). It is opaque: the scrolling title parks
// beneath it and slides out from under its left edge. The plate runs whole to the picture's right
// end, past the window's edge while the window is narrow and under the station list while it is
// wide, so that no part of the parked title shows right of it.
QImage statusPlate(const Palette& c) {
    QImage image = blank(188, 66);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Its right end lies beyond the picture: only the left corners are rounded.
    const QRectF plate(0, 0, 188 + 20, 66);
    QLinearGradient glass(0, 0, 0, 66);
    glass.setColorAt(0, QColor(46, 48, 52));
    glass.setColorAt(0.5, QColor(24, 25, 28));
    glass.setColorAt(1, QColor(10, 10, 12));
    p.setPen(QPen(metal(plate, c), 2));
    p.setBrush(glass);
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), 10, 10);
    const QRectF netKey(65, 14, 81, 41);
    key(p, netKey, c, QString());
    // Signal bars and "NET".
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(netKey.left() + 14 + i * 6, netKey.bottom() - 14 - i * 4, 4, 6 + i * 4), 1, 1);
    engrave(p, netKey.adjusted(40, 0, -6, 0), QStringLiteral("NET"), 11, c.accent);
    // A small power lamp left of it.
    QRadialGradient lamp(QPointF(40, 34), 9);
    lamp.setColorAt(0, Gold.lighter(130));
    lamp.setColorAt(0.6, Gold);
    lamp.setColorAt(1, QColor(Gold.red(), Gold.green(), Gold.blue(), 0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(40, 34), 9, 9);
    return image;
}

// `Image2`: the display's face, a pale panel in a dark bezel. The activity picture lies on its
// upper part and the played time on its lower part (from y 72), which stays plain for the text.
QImage display() {
    QImage image(310, 100, QImage::Format_RGB32);
    image.fill(QColor(20, 22, 26));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient panel(0, 0, 0, 100);
    panel.setColorAt(0, Lcd);
    panel.setColorAt(1, Lcd.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(panel);
    p.drawRoundedRect(QRectF(0, 0, 310, 100), 6, 6);
    p.setPen(QPen(QColor(120, 120, 80, 90), 1));
    for (int x = 245; x < 306; x += 6) p.drawLine(x, 10, x, 66);
    return image;
}

// `pls`: the "Play List" key lit while the list is in view.
QImage playListLight(const Palette& c) {
    QImage image = blank(147, 131);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF key = twips(10920, 2160, 1455, 1815).translated(-twips(10530, 2110, 0, 0).topLeft());
    QRadialGradient halo(key.center(), 80);
    halo.setColorAt(0.5, QColor(Gold.red(), Gold.green(), Gold.blue(), 90));
    halo.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawRect(image.rect());
    playListToggle(p, key, c, true);
    return image;
}

// The window icon: the tower of the splash on a yellow ground, the icon animation's colours.
QImage windowIcon() {
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    p.setPen(QPen(QColor(0, 0, 255), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 30), QPointF(6, 3));
    p.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 30), QPointF(26, 3));
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9, 6, 14, 14), 30 * 16, 120 * 16);
    return image;
}

// The hand pointer: a white hand, its fingertip at (12, 1).
QImage handPointer() {
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(10, 3);
    hand.cubicTo(10, 0, 14, 0, 14, 3);
    hand.lineTo(14, 12);
    hand.cubicTo(14, 10, 18, 10, 18, 12.5);
    hand.cubicTo(18, 10.5, 22, 10.5, 22, 13.5);
    hand.cubicTo(22, 11.5, 26, 11.5, 26, 14.5);
    hand.lineTo(26, 21);
    hand.cubicTo(26, 26, 23, 29, 19, 29);
    hand.lineTo(14, 29);
    hand.cubicTo(11, 29, 9, 27, 7, 24);
    hand.lineTo(3, 17);
    hand.cubicTo(2, 15, 5, 13, 7, 15);
    hand.lineTo(10, 18);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand.translated(0.5, 0));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(18.5, 13), QPointF(18.5, 19));
    p.drawLine(QPointF(22.5, 14), QPointF(22.5, 19));
    return image;
}

// `Donate`'s own pointer: a heart with a white rim.
QImage donatePointer() {
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    heart(p, QPointF(16, 17), 13, Qt::white);
    heart(p, QPointF(16, 17), 10.5, QColor(214, 48, 72));
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name;
    if (image.save(path)) return true;
    std::fprintf(stderr, "player_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: player_pictures OUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = save(skin(TamilFace), folder, "skin_tamil.png") && save(skin(TeluguFace), folder, "skin_telugu.png") &&
              save(skin(KannadaFace), folder, "skin_kannada.png") && save(skin(Mp3Face), folder, "skin_mp3.png") &&
              save(statusPlate(Shared), folder, "status_plate.png") && save(display(), folder, "display.png") &&
              save(playListLight(Shared), folder, "playlist.png") && save(windowIcon(), folder, "tafm_icon.png") &&
              save(handPointer(), folder, "hand.png") && save(donatePointer(), folder, "donate.png");
    for (const Transport& b : Buttons) {
        ok = ok && save(transportPicture(b, b.hoverPlace, 1, Shared), folder, QString::fromLatin1(b.hover) + ".png") &&
             save(transportPicture(b, b.pressedPlace, 2, Shared), folder, QString::fromLatin1(b.pressed) + ".png");
    }
    const char* levelNames[] = {"level_muted.png", "level_low.png", "level_high.png", "level_zero.png"};
    for (int i = 0; i < 4; ++i) ok = ok && save(levelIcon(i, Shared), folder, levelNames[i]);
    return ok ? 0 : 1;
}
