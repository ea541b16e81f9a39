/*
 * Wraps one pixmap in a QIcon engine that answers every request with that pixmap or a scaled copy
 * of it. Sizes follow the pixmap icon's rule: never larger than the picture, with its shape kept.
 */
#include "forms/picture_icon.h"

#include <QIconEngine>
#include <QPainter>

namespace forms {
namespace {

class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(QPixmap picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, picture_);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return fitted(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize fit = fitted(size);
        // The picture itself, not a scaled copy, is returned when no scaling is needed.
        if (fit == picture_.size()) return picture_;
        return picture_.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture_.size()}; }

    bool isNull() override { return picture_.isNull(); }
    QString key() const override { return QStringLiteral("tunewell-picture"); }
    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }

private:
    // As a pixmap icon sizes itself: never larger than the picture, its shape kept.
    QSize fitted(const QSize& size) const {
        const QSize picture = picture_.size();
        // It never scales up: a 16x16 picture asked for at 32x32 stays 16x16, and a 64x32 picture
        // asked for at 32x32 becomes 32x16.
        if (picture.width() <= size.width() && picture.height() <= size.height()) return picture;
        return picture.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap picture_;
};

}  // namespace

QIcon pictureIcon(const QPixmap& picture) {
    // A null pixmap gives the null icon, never an engine with no picture.
    if (picture.isNull()) return QIcon();
    return QIcon(new PictureIconEngine(picture));
}

}  // namespace forms
