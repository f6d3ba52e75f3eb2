#pragma once

#include <memory>

namespace engine {

// Base of everything in the scene graph (objects and components). It carries a
// lifetime token: handles (Ref<T>) and callbacks hold a weak view of it and read the
// object as gone the moment it is destroyed.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A weak view of this object's life; expired once the object is destroyed.
    std::weak_ptr<const void> LifetimeToken() const { return _token; }
    // False from the moment destruction starts (OnDestroy may still be running).
    bool IsAlive() const { return _token != nullptr; }

protected:
    // Called by the scene graph when destruction begins; handles go null at once.
    void EndLifetime() { _token.reset(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>(0);
};

// A handle to a scene object or component that reads as null once it is destroyed.
// Game code keeps these instead of raw pointers to anything the scene owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object) _token = static_cast<const Object*>(object)->LifetimeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _token.expired() ? nullptr : _ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles are equal when they were made for the same object (alive or not).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return !_token.owner_before(other.Token()) && !other.Token().owner_before(_token);
    }
    const std::weak_ptr<const void>& Token() const { return _token; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // The address the handle was made for, for identity comparisons only; never dereference.
    T* Raw() const { return _ptr; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const void> _token;
};

}  // namespace engine
