#pragma once

#include <optional>
#include <vector>

#include "sdk/mediation/MediationAdEcpmInfo.h"

namespace sdk::mediation {

// The mediation's report on one loaded ad. The simulator fills it at load time: two bidding
// sources, the best of them cached, one source that had no fill; the show record appears
// once the ad is shown (MarkShown).
class MediationManager {
public:
    static MediationManager ForLoad(const std::string& codeId, const std::string& adType);

    std::optional<MediationAdEcpmInfo> GetShowEcpm() const { return _show; }
    std::optional<MediationAdEcpmInfo> GetBestEcpm() const { return _best; }
    const std::vector<MediationAdEcpmInfo>& GetMultiBiddingEcpm() const { return _bidding; }
    const std::vector<MediationAdEcpmInfo>& GetCacheList() const { return _cache; }
    const std::vector<AdLoadInfo>& GetAdLoadInfo() const { return _loadInfo; }

    void MarkShown();

private:
    std::optional<MediationAdEcpmInfo> _show;
    std::optional<MediationAdEcpmInfo> _best;
    std::vector<MediationAdEcpmInfo> _bidding;
    std::vector<MediationAdEcpmInfo> _cache;
    std::vector<AdLoadInfo> _loadInfo;
};

}  // namespace sdk::mediation
