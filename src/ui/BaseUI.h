#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "third/MessageData.h"
#include "ui/UIType.h"

namespace Tezmo {

// The component on the root of every view template. TzUIManager creates the view, calls
// Init once, then Show and Hide as views open and close; Release destroys it.
//
// The view clips "Pop" (played on Show) and "Put" (played on Hide, which deactivates the view
// once the clip has run) come from the template's "_clips" field, name -> length in seconds,
// e.g. {"Pop": 0.25, "Put": 0.2}. A view without clips shows at once and hides in the next
// frame. Clips run on unscaled time, so a view still closes while game time is stopped.
class BaseUI : public engine::Component {
public:
    virtual UIType GetUIType() const = 0;
    virtual ShowType GetShowType() const = 0;
    virtual void Init() {}
    virtual void UpdateView(const MessageData& data) {}
    virtual void OnUpdate() {}
    virtual void Show(const MessageData& data);
    virtual void Hide();
    virtual void Release();

    // True from Hide until the view has been deactivated (a Show in between cancels it).
    bool IsHiding() const { return _hideRoutine.IsRunning(); }
    // Length of a view clip, 0 when the view has no clip of that name.
    float ClipLength(std::string_view clip) const;
    bool HasAnimation() const { return !_clips.empty(); }
    void SetClip(std::string clip, float length);

    // Reads the template fields every view shares ("_clips"); view loaders call it first.
    static void LoadFields(BaseUI& view, const nlohmann::json& fields);

    static constexpr const char* PopClip = "Pop";
    static constexpr const char* PutClip = "Put";

protected:
    // The tutorial hand's motion clip; its animator rests on a still pose until told to play it.
    static constexpr const char* kFingerState = "finger";

    // Views that override Awake call this first: it keeps the scale the clips return to.
    void Awake() override;

private:
    engine::Routine put_and_deactivate(float length);
    engine::Routine play_scale(float from, float to, float length);
    void play_clip(std::string_view clip, float from, float to);
    void stop_clips();

    std::map<std::string, float, std::less<>> _clips;
    engine::Vector3 _restScale = engine::Vector3::one();
    engine::RoutineHandle _hideRoutine;
    engine::RoutineHandle _clipRoutine;
};

}  // namespace Tezmo
