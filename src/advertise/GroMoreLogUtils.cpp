/*
 * Turns the mediation's records into multi-line log text. LogMediationManager walks the records
 * and passes each to a small log method, which has a Format function build the text and then sends
 * it to the manager's log. Formatting is kept apart from logging, so the text can be obtained
 * without writing anything.
 */
#include "advertise/GroMoreLogUtils.h"

#include <fmt/format.h>

#include "advertise/AdLogMask.h"
#include "manager/TzGroMoreManager.h"

namespace Tezmo {

// The arguments must stay in the order of the labels, since the placeholders are filled by
// position. methodName comes first and tells which query produced the record.
std::string GroMoreLogUtils::FormatEcpmInfo(const sdk::mediation::MediationAdEcpmInfo& info,
                                            std::string_view methodName) {
    return fmt::format(
        "{},\nsdkName: {},\ncustomSdkNam: {},\nslotId: {},\nlevelTag: {},\necpm: {},"
        "\nreqBiddingType: {},\nerrorMsg: {},\nrequestId: {},\nritType: {},\nsegmentId: {},"
        "\nchannel: {},\nsubChannel: {},\nabTestId: {},\nscenarioId: {},\ncustomData: {}",
        methodName, info.sdkName, info.customSdkName, info.slotId, info.levelTag, info.ecpm,
        info.reqBiddingType, info.errorMsg, AdLogMask::Mask(info.requestId), info.ritType,
        info.segmentId, info.channel, info.subChannel, info.abTestId, info.scenarioId,
        AdLogMask::Redact(info.customData));
}

std::string GroMoreLogUtils::FormatAdLoadInfo(const sdk::mediation::AdLoadInfo& item) {
    return fmt::format(
        "GetAdLoadInfo,\nmediationRit: {},\nadnName: {},\nadType: {},"
        "\nerrCode: {},\nerrMsg: {}",
        item.mediationRit, item.adnName, item.adType, item.errCode, item.errMsg);
}

void GroMoreLogUtils::LogMediationAdEcpmInfo(const sdk::mediation::MediationAdEcpmInfo& info,
                                             std::string_view methodName) {
    // These records go out at debug level, while the load records below use the ordinary log.
    TzGroMoreManager::LogDebug(FormatEcpmInfo(info, methodName));
}

void GroMoreLogUtils::LogAdLoadInfo(const sdk::mediation::AdLoadInfo& item) {
    TzGroMoreManager::Log(FormatAdLoadInfo(item));
}

void GroMoreLogUtils::LogMediationManager(const sdk::mediation::MediationManager& manager) {
    // A missing show or best record fails the test and is skipped, so it leaves no line. The lists
    // need no such test, as an empty one simply runs no iteration.
    if (const auto show = manager.GetShowEcpm()) LogMediationAdEcpmInfo(*show, "GetShowEcpm");
    if (const auto best = manager.GetBestEcpm()) LogMediationAdEcpmInfo(*best, "GetBestEcpm");
    for (const auto& info : manager.GetMultiBiddingEcpm())
        LogMediationAdEcpmInfo(info, "GetMultiBiddingEcpm");
    for (const auto& info : manager.GetCacheList())
        LogMediationAdEcpmInfo(info, "GetCacheList");
    for (const auto& item : manager.GetAdLoadInfo())
        LogAdLoadInfo(item);
}

}  // namespace Tezmo
