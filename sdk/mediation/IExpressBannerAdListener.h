#pragma once

#include <memory>
#include <string>

namespace sdk::mediation {

class ExpressBannerAd;

// Results of AdLoader::LoadExpressBannerAd, called on the SDK's worker thread.
class IExpressBannerAdListener {
public:
    virtual ~IExpressBannerAdListener() = default;
    virtual void OnError(int code, const std::string& message) {}
    virtual void OnBannerAdLoad(const std::shared_ptr<ExpressBannerAd>& ad) {}
};

}  // namespace sdk::mediation
