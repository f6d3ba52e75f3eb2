/*
 * Declares a listener for the mediation SDK's app download callbacks, from idle to installed; it
 * has no fields, so one call leaves nothing behind for the next.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/mediation/IAppDownloadListener.h"

namespace Tezmo {

// Progress of an app download started from an ad: only logged.
class GroMoreAppDownloadListener : public sdk::mediation::IAppDownloadListener {
public:
    void OnIdle() override;
    // Active, paused and failed share one signature, with the total and current byte counts.
    void OnDownloadActive(int64_t totalBytes, int64_t currBytes, const std::string& fileName,
                          const std::string& appName) override;
    void OnDownloadPaused(int64_t totalBytes, int64_t currBytes, const std::string& fileName,
                          const std::string& appName) override;
    void OnDownloadFailed(int64_t totalBytes, int64_t currBytes, const std::string& fileName,
                          const std::string& appName) override;
    // Carries no current count, unlike the three above.
    void OnDownloadFinished(int64_t totalBytes, const std::string& fileName,
                            const std::string& appName) override;
    void OnInstalled(const std::string& fileName, const std::string& appName) override;
};

}  // namespace Tezmo
