#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/role/IMonsterWidget.h"
#include "third/MessageData.h"
#include "third/ResourcesManager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// Marks a monster as a linkable target while the player touches the board: one animated tag
// on every cell the monster covers. The tags are made on first need and reused.
class LinkTagWidget : public engine::Component, public IMonsterWidget {
public:
    static constexpr const char* kAnimation = "animation";
    static constexpr int kTrack = 0;
    static constexpr float kTagTilt = 50.0f;

    // "LOCAL_LINKTAG_DISPLAY": data[0] true shows and restarts the tags, false hides them.
    void display_link_tags(const MessageData& data);
    // A new tag under this node, built from the tag template; null without one.
    engine::GameObject* create_skeleton_node();
    // Stops listening and destroys the tags; the monster shows none from now on.
    void Release() override;

    // The template of one tag (a prefab name under "Prefabs/"); it carries a SkeletonAnimation.
    void SetSkeleton(ResourcesManager::Template skeleton) { _skeleton = std::move(skeleton); }
    void SetDeviation(engine::Vector3 deviation) { _deviation = deviation; }
    engine::Vector3 Deviation() const { return _deviation; }
    // The tags made so far (destroyed ones read as null).
    std::vector<engine::GameObject*> Tags() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void show_tags();
    void hide_tags();
    void stop_listening();

    ResourcesManager::Template _skeleton;
    engine::Vector3 _deviation{0.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::GameObject>> _tags;
    bool _listening = false;
};

}  // namespace Tezmo
