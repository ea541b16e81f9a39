#pragma once
// Implementing objects: reference counting and interface queries for a list of interfaces, the
// count of live objects and server locks that decides whether a library may be unloaded, and the
// class factory.
#include "com/unknown.h"

#include <atomic>
#include <type_traits>

namespace com {

// Live objects and server locks of one binary. A component library links its own copy of this
// code with its symbols hidden (see README), so each library counts only its own objects; its
// DllCanUnloadNow answers from canUnload().
class ModuleCounter {
public:
    void objectCreated() { ++objects_; }
    void objectDestroyed() { --objects_; }
    void lock() { ++locks_; }
    void unlock() { --locks_; }
    long objects() const { return objects_; }
    long locks() const { return locks_; }
    bool canUnload() const { return objects_ == 0 && locks_ == 0; }

private:
    std::atomic<long> objects_{0};
    std::atomic<long> locks_{0};
};

ModuleCounter& module();

namespace detail {
template <class I>
constexpr bool interfaceChainHas(const Guid& iid) {
    if (iid == I::iid) return true;
    if constexpr (std::is_same_v<I, IUnknown>)
        return false;
    else
        return interfaceChainHas<typename I::Base>(iid);
}
template <class First, class...>
struct FirstOf {
    using type = First;
};
}  // namespace detail

// Base of an object that implements `Interfaces` (each with its whole Base chain). It starts with
// one reference, held by its creator (wrap it with Ptr<...>::adopt), and deletes itself at the last
// Release. It counts in module() while it lives.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    Object() { module().objectCreated(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { module().objectDestroyed(); }

    HRESULT QueryInterface(const Guid& requested, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        using First = typename detail::FirstOf<Interfaces...>::type;
        if (requested == IUnknown::iid)
            *object = static_cast<IUnknown*>(static_cast<First*>(this));
        else
            (findIn<Interfaces>(requested, object) || ...);
        if (!*object) *object = queryOther(requested);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return ++refs_; }
    uint32_t Release() override {
        const uint32_t left = --refs_;
        if (left == 0) delete this;
        return left;
    }

protected:
    // Further ids the object answers (for example its default interface's own id, answered with
    // its IDispatch). Return the interface pointer without adding a reference.
    virtual void* queryOther(const Guid& /*iid*/) { return nullptr; }

private:
    template <class I>
    bool findIn(const Guid& requested, void** object) {
        if (!detail::interfaceChainHas<I>(requested)) return false;
        *object = static_cast<I*>(this);
        return true;
    }
    std::atomic<uint32_t> refs_{1};
};

struct IClassFactory : IUnknown {
    static constexpr Guid iid = guid("{00000001-0000-0000-C000-000000000046}");
    using Base = IUnknown;

    // `outer` must be null (no aggregation).
    virtual HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** object) = 0;
    virtual HRESULT LockServer(bool lock) = 0;
};

// The factory of class T (default-constructible, derived from Object<...>).
template <class T>
class ClassFactory final : public Object<IClassFactory> {
public:
    // What DllGetClassObject returns for T's class id.
    static HRESULT create(const Guid& iid, void** object) {
        auto* factory = new ClassFactory<T>();
        const HRESULT hr = factory->QueryInterface(iid, object);
        factory->Release();
        return hr;
    }
    HRESULT CreateInstance(IUnknown* outer, const Guid& requested, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        T* instance = new T();
        const HRESULT hr = instance->QueryInterface(requested, object);
        instance->Release();
        return hr;
    }
    HRESULT LockServer(bool lock) override {
        lock ? module().lock() : module().unlock();
        return S_OK;
    }
};

}  // namespace com
