/*
 * Holds proxies in a map and mediators in a vector, shares their ownership with callers, and lends
 * each a raw pointer back to itself. Registration and removal change the container before the
 * OnRegister or OnRemove hook runs, so a hook sees the new state. Sending copies the matching
 * mediators first, then checks each against the live list before calling it.
 */
#include "engine/mvc/Facade.h"

#include <algorithm>
#include <exception>

#include "engine/mvc/Notification.h"
#include "engine/platform/Log.h"

namespace engine::mvc {

namespace {

// Nothing is rolled back when `call` throws: a proxy whose OnRegister fails stays registered.
template <class Call>
void Guarded(std::string_view what, std::string_view who, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("mvc: {} of \"{}\" failed: {}", what, who, e.what());
    } catch (...) {
        Log::Error("mvc: {} of \"{}\" failed with an unknown exception", what, who);
    }
}

bool Lists(const std::vector<std::string>& interests, std::string_view name) {
    return std::find(interests.begin(), interests.end(), name) != interests.end();
}

}  // namespace

Facade::~Facade() {
    // Callers may still share these objects, so the raw pointers are cleared before they dangle.
    for (auto& [name, proxy] : _proxies)
        proxy->_facade = nullptr;
    for (auto& registration : _mediators)
        registration.mediator->_facade = nullptr;
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) {
        Log::Error("mvc: cannot register a null proxy");
        return;
    }
    const std::string name = proxy->GetProxyName();
    // The map's emplace would keep an existing entry, so the old proxy goes first. Registering the
    // same proxy again works too: removal clears its facade and the next line restores it.
    if (HasProxy(name)) RemoveProxy(name);
    proxy->_facade = this;
    _proxies.emplace(name, proxy);
    Guarded("OnRegister", name, [&proxy] { proxy->OnRegister(); });
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(std::string_view name) const {
    const auto it = _proxies.find(name);
    return it == _proxies.end() ? nullptr : it->second;
}

bool Facade::HasProxy(std::string_view name) const {
    return _proxies.find(name) != _proxies.end();
}

std::shared_ptr<Proxy> Facade::RemoveProxy(std::string_view name) {
    const auto it = _proxies.find(name);
    if (it == _proxies.end()) return nullptr;
    std::shared_ptr<Proxy> proxy = it->second;
    _proxies.erase(it);
    // The facade pointer outlasts the hook, so OnRemove can still send notifications.
    Guarded("OnRemove", proxy->GetProxyName(), [&proxy] { proxy->OnRemove(); });
    proxy->_facade = nullptr;
    return proxy;
}

bool Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator) {
        Log::Error("mvc: cannot register a null mediator");
        return false;
    }
    const std::string name = mediator->GetMediatorName();
    if (HasMediator(name)) {
        Log::Warning("mvc: a mediator \"{}\" is registered already", name);
        return false;
    }
    std::vector<std::string> interests;
    // If the listing throws, the interests stay empty: the mediator is registered but receives
    // nothing.
    Guarded("ListNotificationInterests", name,
            [&] { interests = mediator->ListNotificationInterests(); });
    mediator->_facade = this;
    _mediators.push_back({mediator, std::move(interests)});
    Guarded("OnRegister", name, [&mediator] { mediator->OnRegister(); });
    return true;
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(std::string_view name) const {
    const auto it = FindMediator(name);
    return it == _mediators.end() ? nullptr : it->mediator;
}

bool Facade::HasMediator(std::string_view name) const {
    return FindMediator(name) != _mediators.end();
}

std::shared_ptr<Mediator> Facade::RemoveMediator(std::string_view name) {
    const auto it = FindMediator(name);
    if (it == _mediators.end()) return nullptr;
    std::shared_ptr<Mediator> mediator = it->mediator;
    _mediators.erase(it);
    // The entry is already erased, so a notification sent from OnRemove cannot come back to this
    // mediator.
    Guarded("OnRemove", mediator->GetMediatorName(), [&mediator] { mediator->OnRemove(); });
    mediator->_facade = nullptr;
    return mediator;
}

void Facade::SendNotification(std::string_view name, std::any body) {
    // Handlers may register or remove mediators, which would invalidate iterators into _mediators.
    // With A, B and C listening, if A removes B and adds D, then B is skipped, C is called and D
    // waits for the next send.
    std::vector<std::shared_ptr<Mediator>> receivers;
    for (const auto& registration : _mediators) {
        if (Lists(registration.interests, name)) receivers.push_back(registration.mediator);
    }
    if (receivers.empty()) return;
    const Notification notification{std::string(name), std::move(body)};
    for (const auto& mediator : receivers) {
        if (!IsRegistered(*mediator)) continue;
        Guarded("HandleNotification(\"" + notification.Name() + "\")", mediator->GetMediatorName(),
                [&] { mediator->HandleNotification(notification); });
    }
}

// At most one entry can match, because RegisterMediator refuses a name already in use.
std::vector<Facade::Registration>::const_iterator Facade::FindMediator(
    std::string_view name) const {
    return std::find_if(_mediators.begin(), _mediators.end(), [name](const Registration& r) {
        return r.mediator->GetMediatorName() == name;
    });
}

// Compares addresses, not names, so a replacement registered under the same name does not pass for
// the removed mediator.
bool Facade::IsRegistered(const Mediator& mediator) const {
    return std::any_of(_mediators.begin(), _mediators.end(), [&mediator](const Registration& r) {
        return r.mediator.get() == &mediator;
    });
}

}  // namespace engine::mvc
