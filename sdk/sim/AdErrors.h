/*
 * Gives failures of the simulated ad networks their codes and, for four of them, a ready text,
 * with AdError as the pair that carries one failure.
 */
#pragma once

#include <string>

namespace sdk::sim {

struct AdError {
    // Zero is none of the AdErrors codes, so a default AdError names no listed failure.
    int code = 0;
    std::string message;
};

// Error codes the simulated networks report through their OnError callbacks.
struct AdErrors {
    static constexpr int kNoFill = 20001;
    static constexpr int kNetwork = 40000;
    static constexpr int kNotInitialised = 40001;
    static constexpr int kRenderFailed = 40002;
    static constexpr int kNotLoaded = 40003;
    static constexpr int kAlreadyShowing = 40004;
    static constexpr int kInvalidRequest = 40005;

    static constexpr const char* kNoFillText = "no ad to show (no fill)";
    static constexpr const char* kNetworkText = "network error while loading the ad";
    static constexpr const char* kNotInitialisedText = "the SDK is not initialised";
    static constexpr const char* kRenderFailedText = "the ad failed to render";
};

}  // namespace sdk::sim
