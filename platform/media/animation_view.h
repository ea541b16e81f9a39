#pragma once
// The rectangle an older media player takes on its window: its back colour, and the animated
// picture it plays, if any.
#include <QColor>
#include <QPointer>
#include <QWidget>

class QMovie;

namespace media {

class AnimationView : public QWidget {
    Q_OBJECT
public:
    explicit AnimationView(QWidget* parent = nullptr);

    void setMovie(QMovie* movie);  // nullptr: back colour only
    void setBackColor(const QColor& color);
    // On: the rectangle takes the picture's own size. Off: the picture is fitted into it,
    // keeping its proportions.
    void setAutoSize(bool autoSize);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToPicture();

    QPointer<QMovie> movie_;
    QColor backColor_;
    bool autoSize_ = false;
};

}  // namespace media
