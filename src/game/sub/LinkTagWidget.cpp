/*
 * Shows one animated tag per cell covered by the monster, driven by a bool message. On true, the
 * cells come from the Locator on the same object and are matched by index with a growing list of
 * tags; on false, the tags are stopped and deactivated but kept for the next show. Release ends
 * both the listening and the tags, and OnDestroy runs it again in case nobody did.
 */
#include "game/sub/LinkTagWidget.h"

#include <any>

#include "common/MessageType.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/Lattice.h"
#include "game/sub/Locator.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

// Adding and removing both build their event here, so the two always bind the same object and
// method.
MessageEvent display_listener(LinkTagWidget* widget) {
    return MessageEvent::Bind(widget, &LinkTagWidget::display_link_tags);
}

engine::SkeletonAnimation* skeleton_of(engine::GameObject* tag) {
    return tag ? tag->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}

}  // namespace

void LinkTagWidget::Awake() {
    // The flag keeps a repeated Awake from adding a second listener.
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::LOCAL_LINKTAG_DISPLAY,
                                         display_listener(this));
    _listening = true;
}

void LinkTagWidget::OnDestroy() {
    Release();
}

void LinkTagWidget::display_link_tags(const MessageData& data) {
    const bool* show = data.empty() ? nullptr : std::any_cast<bool>(&data[0]);
    if (!show) {
        engine::Log::Error("LinkTagWidget: LOCAL_LINKTAG_DISPLAY carries no bool");
        return;
    }
    if (*show) {
        show_tags();
    } else {
        hide_tags();
    }
}

void LinkTagWidget::show_tags() {
    const auto* locator = GetComponent<Locator>();
    // Without a Locator, or with one that is not seated, the list is empty and no tag is shown.
    const std::vector<Lattice*> cells =
        locator ? locator->Get_occupy_lattices() : std::vector<Lattice*>{};
    for (size_t i = 0; i < cells.size(); ++i) {
        // Creates only what is lacking: with two tags and four cells, the last two passes add one
        // each. A failed creation stores null, which keeps tag i paired with cell i and is skipped
        // below.
        if (_tags.size() < i + 1) _tags.emplace_back(create_skeleton_node());
        engine::GameObject* tag = _tags[i].Get();
        if (!tag) continue;
        // Placed afresh on every show, because the monster may have moved to other cells since the
        // tag was made.
        tag->transform().SetPosition(cells[i]->transform().position() + _deviation);
        if (auto* skeleton = skeleton_of(tag)) skeleton->SetAnimation(kTrack, kAnimation, true);
        tag->SetActive(true);
    }
}

void LinkTagWidget::hide_tags() {
    for (const auto& each : _tags) {
        engine::GameObject* tag = each.Get();
        if (!tag) continue;
        if (auto* skeleton = skeleton_of(tag)) skeleton->ClearTrack(kTrack);
        tag->SetActive(false);
    }
}

engine::GameObject* LinkTagWidget::create_skeleton_node() {
    if (!_skeleton) {
        engine::Log::Error("LinkTagWidget: '{}' has no tag template", gameObject().name());
        return nullptr;
    }
    // The tag becomes a child of the monster's node; show_tags later sets its position over the
    // cell.
    engine::GameObject* tag =
        engine::Templates::Instance().Instantiate(_skeleton, *_skeleton, &gameObject(), false);
    if (!tag) return nullptr;
    engine::Transform& t = tag->transform();
    t.SetLocalScale(engine::Vector3::one());
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalEulerAngles({kTagTilt, 0.0f, 0.0f});
    return tag;
}

void LinkTagWidget::Release() {
    // A second call does nothing more: the listening flag is down and the tag list is empty. With
    // the template dropped as well, create_skeleton_node can only log and return null.
    stop_listening();
    for (auto it = _tags.rbegin(); it != _tags.rend(); ++it) {
        engine::GameObject::Destroy(it->Get());
    }
    _tags.clear();
    _skeleton.reset();
}

std::vector<engine::GameObject*> LinkTagWidget::Tags() const {
    std::vector<engine::GameObject*> tags;
    for (const auto& each : _tags)
        tags.push_back(each.Get());
    return tags;
}

void LinkTagWidget::stop_listening() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::LOCAL_LINKTAG_DISPLAY,
                                            display_listener(this));
    _listening = false;
}

}  // namespace Tezmo
