#pragma once

#include <map>
#include <string>

namespace sdk::mediation {

// Generic ad events, called on the SDK's worker thread. The simulator sends kEventShow when an
// ad comes on screen, with "codeId" and "requestId" in the map (ids: log them redacted).
class ITTAdInteractionListener {
public:
    static constexpr int kEventShow = 1;

    virtual ~ITTAdInteractionListener() = default;
    virtual void OnAdEvent(int code, const std::map<std::string, std::string>& map) {}
};

}  // namespace sdk::mediation
