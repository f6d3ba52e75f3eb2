#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiAnimationClip.h"

namespace engine {

// Plays a view's clips by name ("Pop" when shown, "Put" when hidden): the node's scale and
// the alpha of a CanvasGroup on the node (added when a clip first needs one). Clips advance on
// unscaled time, so views animate while the game is paused; a clip holds its last frame when
// it ends. Play samples the first frame at once.
//
// Template fields: "clips": [{"name": "Pop", "length": 0.3, "keys": [{"time": 0,
// "scale": 0.8 | [x, y], "alpha": 0}, ...]}, ...]. A clip without "length" lasts until its
// last key.
class LegacyAnimation : public Component {
public:
    void AddClip(UiAnimationClip clip);
    bool Has(std::string_view name) const;
    // Seconds; 0 for a clip it does not have.
    float Length(std::string_view name) const;
    // False (and nothing changes) for a clip it does not have.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const;
    const std::vector<UiAnimationClip>& clips() const { return _clips; }

protected:
    void Update() override;

private:
    const UiAnimationClip* Find(std::string_view name) const;
    void Sample(const UiAnimationClip& clip, float time);

    std::vector<UiAnimationClip> _clips;
    const UiAnimationClip* _playing = nullptr;
    float _time = 0.0f;
};

}  // namespace engine
