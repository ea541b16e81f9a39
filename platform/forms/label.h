#pragma once
// Label: text painted by its container; opaque or transparent. A transparent label still takes
// the mouse over its whole rectangle (the hot spots of the skinned windows are such labels).
#include "forms/lightweight_control.h"

#include <QStaticText>

namespace forms {

enum AlignmentCode { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
enum BackStyleCode { BackTransparent = 0, BackOpaque = 1 };

class Label : public LightweightControl {
public:
    Label(Container* container, const Rect& place);

    Event Change;  // the caption's text really changed

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // AutoSize: the label takes the size of its text (with WordWrap: keeps its width and
    // takes the height of the wrapped text). The text always wraps at the label's width.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // "&" marks the next character as a mnemonic (underlined) unless switched off.
    bool UseMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool on);

    void paint(QPainter& painter) const override;

protected:
    void lookChanged() override;

private:
    void fitToText();
    int textFlags() const;
    void drawCaption(QPainter& painter, const QRect& area) const;

    QString caption_;
    int alignment_ = AlignLeft;
    int backStyle_ = BackOpaque;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool useMnemonic_ = true;
    // The laid-out caption, kept between paints: labels that timers move are painted on every
    // tick, and laying text out again each time costs more than the rest of the paint.
    mutable QStaticText laidOut_;
    mutable QString laidOutKey_;
};

}  // namespace forms
