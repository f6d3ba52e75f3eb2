#pragma once

#include <string>

namespace sdk::mediation {

// The banner's dislike button, called on the SDK's worker thread. Pressing it (AdStage::Dislike)
// calls OnShow (the reasons appear), then OnSelected with the first reason; the banner is
// already off the screen by then.
class IDislikeInteractionCallback {
public:
    virtual ~IDislikeInteractionCallback() = default;
    virtual void OnSelected(int position, const std::string& value, bool enforce) {}
    virtual void OnCancel() {}
    virtual void OnShow() {}
};

}  // namespace sdk::mediation
