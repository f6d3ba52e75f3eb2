/*
 * Fills the component registry and then creates the start-up scene from its template. Registration
 * has to come first, because the scene document refers to component types by name. The host's
 * options reach GameLoop through that document: they are written into a copy of it and read back
 * by the field reader registered here.
 */
#include "GameStartup.h"

#include <nlohmann/json.hpp>

#include "GameLoop.h"
#include "advertise/AdComponents.h"
#include "common/DontDestroyNode.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/BoardComponents.h"
#include "game/PlayerComponents.h"
#include "game/role/ActorComponents.h"
#include "game/sub/FocusComponents.h"
#include "game/system/StrengthComponents.h"
#include "manager/PresentationComponents.h"
#include "third/LanguageComponents.h"
#include "third/ResourcesComponents.h"
#include "ui/view/BattleComponents.h"
#include "ui/view/DialogComponents.h"
#include "ui/view/ScreenComponents.h"

namespace Tezmo {

void RegisterGameComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    engine::RegisterAudioComponents();
    engine::RegisterUiComponents();
    auto& registry = engine::ComponentRegistry::Instance();
    // These two keys must stay the same as the ones BuildStartupScene writes, or the host's
    // options no longer reach GameLoop.
    registry.Register<GameLoop>("GameLoop", [](GameLoop& c, const nlohmann::json& j, const auto&) {
        engine::ReadField(j, "_clearSave", c._clearSave);
        engine::ReadField(j, "_startScene", c._startScene);
    });
    registry.Register<DontDestroyNode>("DontDestroyNode");
    RegisterResourceComponents();
    RegisterPresentationComponents();
    RegisterAdComponents();
    RegisterLanguageComponents();
    RegisterBoardComponents();
    RegisterActorComponents();
    RegisterStrengthComponents();
    RegisterScreenComponents();
    RegisterPlayerComponents();
    RegisterFocusComponents();
    RegisterBattleComponents();
    RegisterDialogComponents();
}

bool BuildStartupScene(const StartupOptions& options) {
    auto& templates = engine::Templates::Instance();
    auto document = templates.Load("Scenes/startup");
    if (!document) return false;
    // The host's switches win over the scene's own settings.
    auto patched = std::make_shared<nlohmann::json>(*document);
    // Only the copy is edited, so the document held by the template store does not take on this
    // host's options.
    for (auto& object : (*patched)["objects"]) {
        // On a missing key, operator[] adds a null member, and a loop over null runs zero times,
        // so an object without components is passed over.
        for (auto& component : object["components"]) {
            if (component.value("type", "") != "GameLoop") continue;
            component["_clearSave"] = options.clearSave;
            component["_startScene"] = options.startScene;
        }
    }
    // A separate loop, so that every patch is in place before the first object exists: creating
    // GameLoop already starts the game.
    for (const auto& object : (*patched)["objects"])
        templates.Instantiate(patched, object, nullptr);
    // True means that the document was found, not that it held any objects.
    return true;
}

}  // namespace Tezmo
