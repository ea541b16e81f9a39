#include "media/animation_view.h"

#include <QMovie>
#include <QPainter>

namespace media {

AnimationView::AnimationView(QWidget* parent) : QWidget(parent), backColor_(Qt::white) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnimationView::setMovie(QMovie* movie) {
    if (movie_) movie_->disconnect(this);
    movie_ = movie;
    if (movie_) {
        connect(movie_, &QMovie::updated, this, [this] { update(); });
        connect(movie_, &QMovie::resized, this, [this] { fitToPicture(); });
    }
    fitToPicture();
    update();
}

void AnimationView::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void AnimationView::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToPicture();
    update();
}

void AnimationView::fitToPicture() {
    if (!autoSize_ || !movie_) return;
    const QSize size = movie_->currentPixmap().size();
    if (!size.isEmpty()) resize(size);
}

QSize AnimationView::sizeHint() const {
    if (movie_ && !movie_->currentPixmap().isNull()) return movie_->currentPixmap().size();
    return QWidget::sizeHint();
}

void AnimationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!movie_) return;
    const QPixmap frame = movie_->currentPixmap();
    if (frame.isNull()) return;
    if (autoSize_ || frame.size() == size()) {
        painter.drawPixmap(0, 0, frame);
        return;
    }
    const QSize fitted = frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, frame);
}

}  // namespace media
