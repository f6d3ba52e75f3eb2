/*
 * Owns its name and body, so handlers given it by const reference share one payload that lives as
 * long as the object.
 */
#pragma once

#include <any>
#include <string>

#include "engine/mvc/INotification.h"

namespace engine::mvc {

class Notification final : public INotification {
public:
    Notification(std::string name, std::any body)
        : _name(std::move(name)), _body(std::move(body)) {}

    const std::string& Name() const override { return _name; }
    const std::any& Body() const override { return _body; }

private:
    std::string _name;
    std::any _body;
};

}  // namespace engine::mvc
