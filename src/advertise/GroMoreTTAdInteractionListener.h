#pragma once

#include <map>
#include <string>

#include "sdk/mediation/ITTAdInteractionListener.h"

namespace Tezmo {

// The network's generic ad events: logged at debug level with their values masked.
class GroMoreTTAdInteractionListener : public sdk::mediation::ITTAdInteractionListener {
public:
    void OnAdEvent(int code, const std::map<std::string, std::string>& map) override;
};

}  // namespace Tezmo
