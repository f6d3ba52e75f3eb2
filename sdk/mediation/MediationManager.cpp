/*
 * Makes up the mediation report of a loaded ad from fixed values, the caller's code id and ad
 * type, and a fresh request id shared by the bidding records. MarkShown later turns the best
 * record into the show record.
 */
#include "sdk/mediation/MediationManager.h"

#include <fmt/format.h>
#include <atomic>

namespace sdk::mediation {

namespace {

std::string NextRequestId() {
    // Atomic, so loads on different threads get different ids; the increment comes first, which
    // makes the first id sim-00000001.
    static std::atomic<unsigned> counter{0};
    return fmt::format("sim-{:08x}", ++counter);
}

MediationAdEcpmInfo Source(const std::string& codeId, const char* sdk, const char* ecpm,
                           int bidding, const std::string& requestId) {
    MediationAdEcpmInfo info;
    info.sdkName = sdk;
    info.slotId = codeId;
    info.levelTag = bidding != 0 ? "bidding" : "waterfall";
    info.ecpm = ecpm;
    info.reqBiddingType = bidding;
    info.requestId = requestId;
    info.ritType = "1";
    info.channel = "sim";
    info.customData = {{"source", sdk}};
    return info;
}

}  // namespace

MediationManager MediationManager::ForLoad(const std::string& codeId, const std::string& adType) {
    const std::string requestId = NextRequestId();
    MediationManager manager;
    // Keep the highest bid first, here 1250.00 before 980.00: the best record and the cache take
    // the front element without comparing prices.
    manager._bidding = {Source(codeId, "pangle", "1250.00", 1, requestId),
                        Source(codeId, "gdt", "980.00", 1, requestId)};
    manager._best = manager._bidding.front();
    manager._cache = {manager._bidding.front()};
    manager._loadInfo = {AdLoadInfo{codeId, "pangle", adType, 0, ""},
                         AdLoadInfo{codeId, "ks", adType, 20001, "no fill"}};
    return manager;
}

void MediationManager::MarkShown() {
    _show = _best;
}

}  // namespace sdk::mediation
