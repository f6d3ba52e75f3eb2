#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "ui/BaseUI.h"

namespace Tezmo {

// The start-up screen: its bar fills over two seconds, then the game moves to the home scene.
// The bar only marks time; nothing is loaded against it.
class LoadingUI : public BaseUI {
public:
    static constexpr float FillSeconds = 2.0f;

    UIType GetUIType() const override { return UIType::LoadingUI; }
    ShowType GetShowType() const override { return ShowType::HideOther; }
    void Show(const MessageData& data) override;

    // The bar's fill image; the template starts it empty.
    engine::Ref<engine::Image> _progress;
    // The percentage label; nothing fills it.
    engine::Ref<engine::GameObject> _perLabel;

private:
    void on_loaded();

    engine::TweenHandle _fill;
};

}  // namespace Tezmo
