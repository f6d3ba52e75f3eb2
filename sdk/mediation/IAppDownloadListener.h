#pragma once

#include <cstdint>
#include <string>

namespace sdk::mediation {

// Progress of an app download started from an ad. The simulated ads offer no downloads, so
// these are never called; the listener is accepted for the shape of the API.
class IAppDownloadListener {
public:
    virtual ~IAppDownloadListener() = default;
    virtual void OnIdle() {}
    virtual void OnDownloadActive(int64_t totalBytes, int64_t currBytes,
                                  const std::string& fileName, const std::string& appName) {}
    virtual void OnDownloadPaused(int64_t totalBytes, int64_t currBytes,
                                  const std::string& fileName, const std::string& appName) {}
    virtual void OnDownloadFailed(int64_t totalBytes, int64_t currBytes,
                                  const std::string& fileName, const std::string& appName) {}
    virtual void OnDownloadFinished(int64_t totalBytes, const std::string& fileName,
                                    const std::string& appName) {}
    virtual void OnInstalled(const std::string& fileName, const std::string& appName) {}
};

}  // namespace sdk::mediation
