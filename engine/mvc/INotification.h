#pragma once

#include <any>
#include <string>

namespace engine::mvc {

// A message of the model-view-mediator framework: a name and a body of any type.
class INotification {
public:
    virtual ~INotification() = default;

    virtual const std::string& Name() const = 0;
    virtual const std::any& Body() const = 0;

    // The body as a T, or null when the body holds something else (or nothing).
    template <class T>
    const T* BodyAs() const {
        return std::any_cast<T>(&Body());
    }
};

}  // namespace engine::mvc
