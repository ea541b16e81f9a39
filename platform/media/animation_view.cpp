/*
 * Paints a back colour and, when a QMovie is set, that movie's current frame. The movie's updated
 * signal repaints the view, and its resized signal is passed on as pictureResized. A frame of
 * exactly the widget's size is drawn as it is; any other frame is scaled to fit with its
 * proportions kept, then centred.
 */
#include "media/animation_view.h"

#include <QMovie>
#include <QPainter>

namespace media {

AnimationView::AnimationView(QWidget* parent) : QWidget(parent), backColor_(Qt::white) {
    // paintEvent fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnimationView::setMovie(QMovie* movie) {
    // Cuts only the old movie's connections to this view.
    if (movie_) movie_->disconnect(this);
    movie_ = movie;
    if (movie_) {
        connect(movie_, &QMovie::updated, this, [this] { update(); });
        connect(movie_, &QMovie::resized, this, [this](const QSize& size) { emit pictureResized(size); });
        // A movie that already has a frame reports its size at once, rather than waiting for its
        // next resized signal.
        if (!pictureSize().isEmpty()) emit pictureResized(pictureSize());
    }
    update();
}

void AnimationView::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

QSize AnimationView::pictureSize() const { return movie_ ? movie_->currentPixmap().size() : QSize(); }

QSize AnimationView::sizeHint() const {
    const QSize picture = pictureSize();
    return picture.isEmpty() ? QWidget::sizeHint() : picture;
}

void AnimationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!movie_) return;
    const QPixmap frame = movie_->currentPixmap();
    if (frame.isNull()) return;
    if (frame.size() == size()) {
        painter.drawPixmap(0, 0, frame);
        return;
    }
    // Example: a 100x50 frame in a 200x200 view is fitted to 200x100 and drawn at (0, 50).
    const QSize fitted = frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, frame);
}

}  // namespace media
