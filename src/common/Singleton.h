#pragma once

#include <memory>

namespace Tezmo {

// A plain object made on first use and kept for the life of the process.
// Creating the instance does not call Init; its owner does.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!ms_instance) ms_instance.reset(new T());
        return *ms_instance;
    }

    // Drops the instance so that the next touch makes a fresh one. The game never does
    // this; the headless test kit does between two boots of the game in one process.
    static void DestroyInstance() { ms_instance.reset(); }

    virtual void Init() {}
    virtual void OnRelease() {}

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static inline std::unique_ptr<T> ms_instance;
};

}  // namespace Tezmo
