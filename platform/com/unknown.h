#pragma once
// The base of every component interface: interface queries and reference counting, and Ptr, the
// smart pointer that holds one reference.
//
// Interfaces are abstract C++ classes shared by the program and the component libraries (both are
// built from these headers with the same compiler). Each names its id as `iid` and the interface it
// extends as `Base`, so that an object answers queries for the whole chain.
#include "com/guid.h"
#include "com/hresult.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace com {

struct IUnknown {
    static constexpr Guid iid = guid("{00000000-0000-0000-C000-000000000046}");

    // On success *object holds one new reference to the interface `iid`; otherwise it is null and
    // the result is E_NOINTERFACE.
    virtual HRESULT QueryInterface(const Guid& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// Holds one reference to an interface and releases it when it goes.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Takes a new reference of its own (the caller keeps its own).
    explicit Ptr(T* p) : p_(p) {
        if (p_) p_->AddRef();
    }
    // Takes over a reference the caller already holds (a fresh object, a query's result).
    static Ptr adopt(T* p) {
        Ptr r;
        r.p_ = p;
        return r;
    }
    Ptr(const Ptr& other) : Ptr(other.p_) {}
    Ptr(Ptr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Ptr& operator=(Ptr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Ptr() { reset(); }

    void reset() {
        if (T* p = std::exchange(p_, nullptr)) p->Release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T* detach() { return std::exchange(p_, nullptr); }

    // The interface U of the same object, or null when it has none.
    template <class U>
    Ptr<U> query() const {
        if (!p_) return {};
        void* out = nullptr;
        if (failed(p_->QueryInterface(U::iid, &out))) return {};
        return Ptr<U>::adopt(static_cast<U*>(out));
    }

    friend bool operator==(const Ptr& a, const Ptr& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ptr& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// The identity of an object: its IUnknown, the same pointer whichever interface it is asked through.
template <class T>
Ptr<IUnknown> identityOf(T* p) {
    return Ptr<T>(p).template query<IUnknown>();
}

}  // namespace com
