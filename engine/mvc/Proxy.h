#pragma once

#include <any>
#include <string>
#include <string_view>

namespace engine::mvc {

class Facade;

// Holds a piece of the model under a name. While registered, it reaches the facade it is
// registered with and can notify the mediators through it.
class Proxy {
public:
    explicit Proxy(std::string name, std::any data = {});
    virtual ~Proxy() = default;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    const std::string& GetProxyName() const { return _name; }
    const std::any& GetData() const { return _data; }
    void SetData(std::any data) { _data = std::move(data); }

    // Called by the facade right after registration and right after removal.
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    // The facade this proxy is registered with, or null.
    Facade* GetFacade() const { return _facade; }

protected:
    // Sends through the facade; does nothing while the proxy is not registered.
    void SendNotification(std::string_view name, std::any body = {}) const;

private:
    friend class Facade;

    std::string _name;
    std::any _data;
    Facade* _facade = nullptr;
};

}  // namespace engine::mvc
