#pragma once
// ImageList: the common controls' list of same-sized images, used to turn pictures into icons
// (the player windows' animated window icon, the network monitor's state pictures and tray
// icons). It has no window of its own.
//
//   comctl::ImageList ImageList2{{.imageWidth = 32, .imageHeight = 32, .maskColor = 0xC0C0C0}};
//   ImageList2.ListImages().Add(1, statePicture);                // at position 1 (1-based)
//   Image1.setPicture(ImageList2.ListImages()(state).Picture());
//   setIcon(ImageList1.ListImages()(1).ExtractIcon());
//   MonitorIconData.hIcon = ImageList1.ListImages()(state).IconHandle();
//   ImageList1.ListImages().Remove(1);
//
// Every image is kept at the list's image size: with no size stored, the first picture added sets
// it. ExtractIcon (and the icon handle) treats the mask colour as transparent when UseMaskColor is
// on. An icon handle stays valid until its image is removed or the list ends.
//
// Errors: a position outside the list raises 35600 ("Index out of bounds"); an empty picture
// raises 481 ("Invalid picture"); a negative image size raises 380.
#include "forms/picture.h"
#include "runtime/colors.h"
#include "system/tray/icon_handles.h"

#include <memory>
#include <vector>

namespace comctl {

class ImageList;

// One image of the list.
class ListImage {
public:
    ListImage(const ListImage&) = delete;
    ListImage& operator=(const ListImage&) = delete;
    ~ListImage();

    // The image as stored, at the list's size.
    const forms::Picture& Picture() const { return picture_; }
    // The image as an icon: the mask colour made transparent when the list uses it.
    forms::Picture ExtractIcon() const;
    // The handle of that icon, made on first use and owned by the image.
    sys::HICON IconHandle();

private:
    friend class ListImageCollection;
    ListImage(const ImageList& owner, forms::Picture picture);

    const ImageList& owner_;
    forms::Picture picture_;
    sys::HICON iconHandle_ = 0;
};

// The images of a list, by 1-based position.
class ListImageCollection {
public:
    explicit ListImageCollection(ImageList& owner) : owner_(owner) {}

    // Inserts the picture at `position` (1 .. Count + 1; 0 appends) and returns it.
    ListImage& Add(int position, const forms::Picture& picture);
    ListImage& Add(const forms::Picture& picture) { return Add(0, picture); }
    void Remove(int position);
    void Clear();
    int Count() const { return static_cast<int>(images_.size()); }
    ListImage& operator()(int position) const;

private:
    ImageList& owner_;
    std::vector<std::unique_ptr<ListImage>> images_;
};

class ImageList {
public:
    struct Settings {
        int imageWidth = 0;  // pixels; 0: taken from the first picture added
        int imageHeight = 0;
        rt::OleColor maskColor = 0xC0C0C0;
        bool useMaskColor = true;
    };

    ImageList();
    explicit ImageList(const Settings& settings);
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    ListImageCollection& ListImages() { return images_; }
    const ListImageCollection& ListImages() const { return images_; }

    int ImageWidth() const { return width_; }
    int ImageHeight() const { return height_; }
    rt::OleColor MaskColor() const { return maskColor_; }
    void setMaskColor(rt::OleColor color) { maskColor_ = color; }
    bool UseMaskColor() const { return useMaskColor_; }
    void setUseMaskColor(bool on) { useMaskColor_ = on; }

private:
    friend class ListImageCollection;
    int width_;
    int height_;
    rt::OleColor maskColor_;
    bool useMaskColor_;
    ListImageCollection images_{*this};
};

}  // namespace comctl
