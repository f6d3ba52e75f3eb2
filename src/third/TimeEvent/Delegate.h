#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace Tezmo {

// A callable bound to a target object and one of its methods. Two delegates are equal when
// they name the same target and the same method, so an owner removes "its" callback by
// binding the same pair again. A closure has an identity of its own: it equals only its
// copies. When the target is a scene object, the call is dropped once it has been destroyed.
template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    explicit Delegate(Function closure)
        : _call(std::move(closure)), _closureId(std::make_shared<const char>(0)) {}

    // A closure that belongs to a scene object: it is dropped once `owner` is destroyed.
    Delegate(const engine::Object& owner, Function closure) : Delegate(std::move(closure)) {
        TrackLifetime(owner);
    }

    // `method` may be declared on a base of T (Bind(this, &Derived::OnMessage) works for an
    // inherited handler). A null target or method yields an empty delegate.
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    static Delegate Bind(T* target, void (C::*method)(Args...)) {
        Delegate bound;
        if (target == nullptr || method == nullptr) {
            return bound;
        }
        C* self = target;
        bound._call = [self, method](Args... args) {
            (self->*method)(std::forward<Args>(args)...);
        };
        bound._target = static_cast<const void*>(self);
        bound.StoreMethod(method);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            bound.TrackLifetime(*target);
        }
        return bound;
    }

    // False for a default-constructed delegate (no call to make).
    explicit operator bool() const { return static_cast<bool>(_call); }

    // True when the target scene object has been destroyed; such a delegate is never called.
    bool IsExpired() const { return _tracksLifetime && _lifetime.expired(); }

    // Makes the call unless there is none or the target is gone; returns whether it ran.
    bool Invoke(Args... args) const {
        if (!_call || IsExpired()) {
            return false;
        }
        _call(std::forward<Args>(args)...);
        return true;
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        if (_closureId || other._closureId) {
            return _closureId == other._closureId;
        }
        if (_target != other._target) {
            return false;
        }
        if (_methodType == nullptr || other._methodType == nullptr) {
            return _methodType == other._methodType;
        }
        return *_methodType == *other._methodType && _sameMethod(_method, other._method);
    }

private:
    // Large enough for any member-function pointer on the ABIs we build for.
    using MethodBytes = std::array<unsigned char, 4 * sizeof(void*)>;

    template <class M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member-function pointer too large");
        std::memcpy(_method.data(), &method, sizeof(M));
        _methodType = &typeid(M);
        _sameMethod = &SameMethod<M>;
    }

    template <class M>
    static bool SameMethod(const MethodBytes& a, const MethodBytes& b) {
        M left;
        M right;
        std::memcpy(&left, a.data(), sizeof(M));
        std::memcpy(&right, b.data(), sizeof(M));
        return left == right;
    }

    void TrackLifetime(const engine::Object& owner) {
        _lifetime = owner.LifetimeToken();
        _tracksLifetime = true;
    }

    Function _call;
    // Identity of a bound delegate: target address plus the method (its bytes and type).
    const void* _target = nullptr;
    MethodBytes _method{};
    const std::type_info* _methodType = nullptr;
    bool (*_sameMethod)(const MethodBytes&, const MethodBytes&) = nullptr;
    // Identity of a closure, shared by its copies only.
    std::shared_ptr<const char> _closureId;
    // Set when the target (or a closure's owner) is a scene object.
    std::weak_ptr<const void> _lifetime;
    bool _tracksLifetime = false;
};

}  // namespace Tezmo
