#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mvc/INotification.h"

namespace engine::mvc {

class Facade;

// Connects a view to the model. The facade asks for the interest list once, at
// registration, and then delivers every notification of a listed name to HandleNotification.
class Mediator {
public:
    explicit Mediator(std::string name);
    virtual ~Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    const std::string& GetMediatorName() const { return _name; }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const INotification& notification) {}
    // Called by the facade right after registration and right after removal.
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    // The facade this mediator is registered with, or null.
    Facade* GetFacade() const { return _facade; }

protected:
    // Sends through the facade; does nothing while the mediator is not registered.
    void SendNotification(std::string_view name, std::any body = {}) const;

private:
    friend class Facade;

    std::string _name;
    Facade* _facade = nullptr;
};

}  // namespace engine::mvc
