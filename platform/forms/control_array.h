#pragma once
// A control array: controls of one kind that share a name and are told apart by Index.
//
//   forms::ControlArray<forms::Image> Image3;
//   ... in the constructor, in stacking order:
//   for (int i = 0; i < 4; ++i) Image3.add(i, this, forms::Rect{210, 1880, 2220, 2205});
//   Image3(2).setVisible(true);
//   for (auto& image : Image3) image.Click = [this, i = image.Index()] { Image3_Click(i); };
//
// Elements are created when added, so an array filled in the constructor's body lies beneath
// the members declared before it; stackAbove/stackBelow/ZOrder place it elsewhere.
#include "runtime/errors.h"

#include <QString>
#include <map>
#include <memory>
#include <utility>

namespace forms {

template <class T>
class ControlArray {
public:
    // Creates the element `index` with the control's constructor arguments.
    template <class... Args>
    T& add(int index, Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        element->setIndex(index);
        T& ref = *element;
        elements_[index] = std::move(element);
        return ref;
    }

    bool exists(int index) const { return elements_.count(index) != 0; }

    // Error 340 for an index without an element.
    T& operator()(int index) const {
        const auto it = elements_.find(index);
        if (it == elements_.end())
            rt::raise(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return *it->second;
    }
    T& operator[](int index) const { return (*this)(index); }

    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

    class iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        T* operator->() const { return it_->second.get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& other) const { return it_ == other.it_; }
        bool operator!=(const iterator& other) const { return it_ != other.it_; }

    private:
        Inner it_;
    };
    iterator begin() const { return iterator(elements_.begin()); }
    iterator end() const { return iterator(elements_.end()); }

private:
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace forms
