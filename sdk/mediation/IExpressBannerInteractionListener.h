#pragma once

#include <string>

namespace sdk::mediation {

// What happens to a shown express banner, called on the SDK's worker thread.
// Shown: OnAdViewRenderSucc(width, height) then OnAdShow; each carousel turn shows a new
// creative and calls OnAdShow again. Failed to render: OnAdViewRenderError only.
// A tap calls OnAdClicked; a dislike removes the banner and calls onAdRemoved after the
// dislike callback. OnAdClose is not used by the simulated banner (it has no close button).
class IExpressBannerInteractionListener {
public:
    virtual ~IExpressBannerInteractionListener() = default;
    virtual void OnAdShow() {}
    virtual void OnAdClicked() {}
    virtual void OnAdViewRenderError(int code, const std::string& message) {}
    // Rendered size in density-independent units.
    virtual void OnAdViewRenderSucc(float width, float height) {}
    virtual void OnAdClose() {}
    virtual void onAdRemoved() {}
};

}  // namespace sdk::mediation
