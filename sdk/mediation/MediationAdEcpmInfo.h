#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk::mediation {

// One eCPM record of the mediation: which source, at what price, for which request.
// requestId and customData may carry ids: log them redacted.
struct MediationAdEcpmInfo {
    std::string sdkName;
    std::string customSdkName;
    std::string slotId;
    std::string levelTag;
    std::string ecpm;
    int reqBiddingType = 0;
    std::string errorMsg;
    std::string requestId;
    std::string ritType;
    std::string segmentId;
    std::string channel;
    std::string subChannel;
    std::string abTestId;
    std::string scenarioId;
    std::vector<std::pair<std::string, std::string>> customData;  // in the record's order
};

// How one ad source answered the load.
struct AdLoadInfo {
    std::string mediationRit;
    std::string adnName;
    std::string adType;
    int errCode = 0;
    std::string errMsg;
};

}  // namespace sdk::mediation
