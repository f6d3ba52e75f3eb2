/*
 * Logs each stage of an app download together with whether the callback runs on the main thread.
 * It keeps no state, so the callbacks do not depend on their order.
 */
#include "advertise/GroMoreAppDownloadListener.h"

#include <fmt/format.h>

#include "manager/TzGroMoreManager.h"

namespace Tezmo {

namespace {

// Asked inside each callback, so the answer describes the thread that made that call.
bool OnMain() {
    return TzGroMoreManager::IsMainThread();
}

}  // namespace

void GroMoreAppDownloadListener::OnIdle() {
    TzGroMoreManager::Log(fmt::format("OnIdle 下载未开始 on main thread: {}", OnMain()));
}

// The parameters stay unnamed because sizes and names are not logged. The text says that tapping
// the download area pauses; no tap is handled here.
void GroMoreAppDownloadListener::OnDownloadActive(int64_t, int64_t, const std::string&,
                                                  const std::string&) {
    TzGroMoreManager::Log(
        fmt::format("OnDownloadActive 下载中，点击下载区域暂停  on main thread: {}", OnMain()));
}

void GroMoreAppDownloadListener::OnDownloadPaused(int64_t, int64_t, const std::string&,
                                                  const std::string&) {
    TzGroMoreManager::Log(
        fmt::format("OnDownloadPaused 下载暂停，点击下载区域继续  on main thread: {} ", OnMain()));
}

void GroMoreAppDownloadListener::OnDownloadFailed(int64_t, int64_t, const std::string&,
                                                  const std::string&) {
    // Only a failure goes to the error log; its text says that a tap downloads again.
    TzGroMoreManager::LogError(fmt::format(
        "OnDownloadFailed 下载失败，点击下载区域重新下载  on main thread: {}", OnMain()));
}

void GroMoreAppDownloadListener::OnDownloadFinished(int64_t, const std::string&,
                                                    const std::string&) {
    TzGroMoreManager::Log(fmt::format("OnDownloadFinished 下载完成  on main thread: {}", OnMain()));
}

// The text says that the installation is complete and a tap opens the app.
void GroMoreAppDownloadListener::OnInstalled(const std::string&, const std::string&) {
    TzGroMoreManager::Log(
        fmt::format("OnInstalled 安装完成，点击下载区域打开  on main thread: {}", OnMain()));
}

}  // namespace Tezmo
