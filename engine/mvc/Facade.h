#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/mvc/Proxy.h"

namespace engine::mvc {

// Proxies and mediators by name, and synchronous notifications to the mediators that listed
// the name, in registration order. Delivery works on a snapshot: a mediator registered while
// a notification is delivered does not get that notification, and one removed meanwhile is
// skipped. An exception escaping a hook or handler is logged at error level and delivery goes
// on. Frame thread only.
class Facade {
public:
    Facade() = default;
    // Lets go of everything without calling OnRemove; the objects read a null facade after.
    ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // Registers `proxy` under its name and calls its OnRegister. A proxy already registered
    // under that name is removed first (with its OnRemove).
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> RetrieveProxyAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(RetrieveProxy(name));
    }
    bool HasProxy(std::string_view name) const;
    // Removes the proxy and calls its OnRemove; returns it, or null when there was none.
    std::shared_ptr<Proxy> RemoveProxy(std::string_view name);

    // Registers `mediator` under its name, subscribes it to its interests and calls its
    // OnRegister. Refused (false, logged) when a mediator of that name is registered already.
    bool RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RetrieveMediator(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> RetrieveMediatorAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(RetrieveMediator(name));
    }
    bool HasMediator(std::string_view name) const;
    // Unsubscribes the mediator and calls its OnRemove; returns it, or null when there was none.
    std::shared_ptr<Mediator> RemoveMediator(std::string_view name);

    void SendNotification(std::string_view name, std::any body = {});

private:
    struct Registration {
        std::shared_ptr<Mediator> mediator;
        std::vector<std::string> interests;
    };

    std::vector<Registration>::const_iterator FindMediator(std::string_view name) const;
    bool IsRegistered(const Mediator& mediator) const;

    std::map<std::string, std::shared_ptr<Proxy>, std::less<>> _proxies;
    std::vector<Registration> _mediators;  // in registration order
};

}  // namespace engine::mvc
