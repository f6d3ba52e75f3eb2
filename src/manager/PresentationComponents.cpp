#include "manager/PresentationComponents.h"

#include <nlohmann/json.hpp>

#include "common/Camera2D.h"
#include "common/CoverScreen.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/widget/AudioWidget.h"
#include "ui/widget/ButtonAudio.h"
#include "ui/widget/SaveNotice.h"

namespace Tezmo {

void RegisterPresentationComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<Camera2D>("Camera2D", [](Camera2D& camera, const nlohmann::json& fields,
                                               const engine::TemplateContext&) {
        engine::ReadField(fields, "_sceneWidth", camera._sceneWidth);
    });
    registry.Register<CoverScreen>("CoverScreen");
    registry.Register<ButtonAudio>(
        "ButtonAudio",
        [](ButtonAudio& audio, const nlohmann::json& fields, const engine::TemplateContext&) {
            engine::ReadField(fields, "_clipName", audio._clipName);
        });
    registry.Register<AudioWidget>(
        "AudioWidget",
        [](AudioWidget& audio, const nlohmann::json& fields, const engine::TemplateContext&) {
            engine::ReadField(fields, "_clipName", audio._clipName);
            engine::ReadField(fields, "_per", audio._per);
        });
    registry.Register<SaveNotice>("SaveNotice", [](SaveNotice& notice, const nlohmann::json& fields,
                                                   const engine::TemplateContext& context) {
        notice._label = context.ComponentAt<engine::Text>(fields, "_label");
        engine::ReadField(fields, "showSeconds", notice.showSeconds);
    });
}

}  // namespace Tezmo
