#pragma once

#include <string>
#include <string_view>

#include "sdk/mediation/MediationAdEcpmInfo.h"
#include "sdk/mediation/MediationManager.h"

namespace Tezmo {

// Diagnostic lines about the mediation: which source won, at what eCPM.
class GroMoreLogUtils {
public:
    // One debug line; the request id and the custom data may carry ids and are masked.
    static void LogMediationAdEcpmInfo(const sdk::mediation::MediationAdEcpmInfo& info,
                                       std::string_view methodName);
    static void LogAdLoadInfo(const sdk::mediation::AdLoadInfo& item);
    // The show, best, multi-bidding and cached records, then the per-source load records.
    static void LogMediationManager(const sdk::mediation::MediationManager& manager);

    static std::string FormatEcpmInfo(const sdk::mediation::MediationAdEcpmInfo& info,
                                      std::string_view methodName);
    static std::string FormatAdLoadInfo(const sdk::mediation::AdLoadInfo& item);
};

}  // namespace Tezmo
