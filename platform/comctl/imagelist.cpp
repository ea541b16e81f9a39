/*
 * An image list: ImageList holds the image size and the mask settings, and its collection owns
 * ListImage objects, each scaled to the list's size when added. A ListImage reads its owner's mask
 * settings when asked for its icon and makes its icon handle once, on first use. The handle is
 * destroyed with the image. Positions count from 1.
 */
#include "comctl/imagelist.h"

#include "runtime/errors.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>

namespace comctl {
namespace {

[[noreturn]] void outOfBounds() { rt::raise(rt::ErrIndexOutOfBounds); }

}  // namespace

ListImage::ListImage(const ImageList& owner, forms::Picture picture) : owner_(owner), picture_(std::move(picture)) {}

ListImage::~ListImage() {
    if (iconHandle_ != 0) sys::DestroyIcon(iconHandle_);
}

forms::Picture ListImage::ExtractIcon() const {
    // Without a mask color, the picture comes back unchanged.
    if (!owner_.UseMaskColor()) return picture_;
    QImage image = picture_.image().convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so every pixel of the mask color becomes 0, fully
    // transparent, whatever its alpha.
    const QRgb mask = rt::toQColor(owner_.MaskColor()).rgb() & RGB_MASK;
    // Animated icons come through here on every tick: one pass over the pixels, row by row.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = line; pixel != line + width; ++pixel)
            if ((*pixel & RGB_MASK) == mask) *pixel = 0;
    }
    return forms::Picture(image);
}

sys::HICON ListImage::IconHandle() {
    // Made on the first call and kept, so later mask changes do not reach a handle that already
    // exists.
    if (iconHandle_ == 0) iconHandle_ = sys::createIconHandle(QIcon(ExtractIcon().pixmap()));
    return iconHandle_;
}

ListImage& ListImageCollection::Add(int position, const forms::Picture& picture) {
    // Accepts 0 to Count + 1. 0 appends, p inserts before the present image p, and Count + 1 also
    // lands at the end.
    if (position < 0 || position > Count() + 1) outOfBounds();
    if (picture.isNull()) rt::raise(rt::ErrInvalidPicture);
    // While either size is 0, the first picture sets it. A first 32x32 picture makes the list
    // 32x32, and a later 16x16 one is scaled up.
    if (owner_.width_ == 0 || owner_.height_ == 0) {
        owner_.width_ = picture.widthPixels();
        owner_.height_ = picture.heightPixels();
    }
    // A picture of the list's size goes in as it is; others are scaled to it.
    forms::Picture stored = picture;
    if (picture.pixmap().size() != QSize(owner_.width_, owner_.height_))
        stored = forms::Picture(
            picture.image().scaled(owner_.width_, owner_.height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const auto at = position == 0 ? images_.end() : images_.begin() + (position - 1);
    // The collection owns each image, so Remove and Clear destroy them along with their icon
    // handles.
    auto inserted = images_.insert(at, std::unique_ptr<ListImage>(new ListImage(owner_, stored)));
    return **inserted;
}

void ListImageCollection::Remove(int position) {
    // Valid positions run from 1 to Count.
    if (position < 1 || position > Count()) outOfBounds();
    images_.erase(images_.begin() + (position - 1));
}

void ListImageCollection::Clear() { images_.clear(); }

ListImage& ListImageCollection::operator()(int position) const {
    if (position < 1 || position > Count()) outOfBounds();
    return *images_[position - 1];
}

ImageList::ImageList() : ImageList(Settings{}) {}

ImageList::ImageList(const Settings& settings)
    : width_(settings.imageWidth),
      height_(settings.imageHeight),
      maskColor_(settings.maskColor),
      useMaskColor_(settings.useMaskColor) {
    if (width_ < 0 || height_ < 0) rt::raise(rt::ErrInvalidPropertyValue);
}

}  // namespace comctl
