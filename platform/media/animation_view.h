#pragma once
// The rectangle an older media player takes on its window: its back colour, and the animated
// picture it plays, if any, fitted into it with its proportions kept.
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
    QSize pictureSize() const;  // empty without a picture

    QSize sizeHint() const override;

signals:
    // A picture was set or its frames changed size (the player's AutoSize follows it).
    void pictureResized(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QMovie> movie_;
    QColor backColor_;
};

}  // namespace media
