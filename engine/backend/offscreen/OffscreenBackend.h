#pragma once

#include <memory>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class SdlRenderDevice;

// Headless: a software renderer drawing into an RGBA surface, no window, no display, no
// audio device (SDL's dummy drivers), no events but injected ones.
class OffscreenBackend final : public Backend {
public:
    static std::unique_ptr<Backend> Create(const BackendOptions& options);
    ~OffscreenBackend() override;

    bool IsHeadless() const override { return true; }
    bool ResizeOutput(int width, int height) override;

protected:
    void CollectPlatformEvents(std::vector<InputEvent>& out) override {}

private:
    OffscreenBackend() = default;

    SdlRenderDevice* _frame = nullptr;  // the attached device
};

}  // namespace engine
