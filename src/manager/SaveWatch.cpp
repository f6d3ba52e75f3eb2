#include "manager/SaveWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "third/ResourcesManager.h"

namespace Tezmo {

void SaveWatch::Start(std::function<engine::GameObject*()> canvas) {
    _canvas = std::move(canvas);
    engine::PlayerPrefs::SetSaveListener([this](bool saved) { OnSaveState(saved); });
    _listening = true;
}

void SaveWatch::Stop() {
    if (!_listening) return;
    engine::PlayerPrefs::SetSaveListener({});
    _listening = false;
}

void SaveWatch::OnSaveState(bool saved) {
    if (saved) {
        engine::Log::Info("save: the store is written again; nothing earned meanwhile is lost");
    } else {
        engine::Log::Error(
            "save: the store cannot be written; what the player earns is kept in memory and "
            "written with the next change; the player is told");
    }
    _pendingText = saved ? SaveNotice::ResumedTextId : SaveNotice::FailedTextId;
}

void SaveWatch::OnUpdate() {
    if (_pendingText == 0) return;
    SaveNotice* notice = _notice ? _notice.Get() : MakeNotice();
    if (!notice) return;
    notice->Tell(_pendingText);
    _pendingText = 0;
}

SaveNotice* SaveWatch::MakeNotice() {
    engine::GameObject* canvas = _canvas ? _canvas() : nullptr;
    if (!canvas) return nullptr;
    const auto prefab = ResourcesManager::Instance().LoadPrefab(SaveNotice::TemplateName);
    if (!prefab) return nullptr;
    engine::GameObject* node = engine::Templates::Instance().Instantiate(prefab, *prefab, canvas);
    if (!node) return nullptr;
    auto* notice = node->GetComponent<SaveNotice>();
    if (!notice) {
        engine::Log::Error("save: the template '{}' has no SaveNotice", SaveNotice::TemplateName);
        engine::GameObject::DestroyImmediate(node);
        return nullptr;
    }
    _notice = notice;
    return notice;
}

}  // namespace Tezmo
