#pragma once

#include "engine/core/Component.h"
#include "game/role/IComboFactor.h"
#include "third/MessageData.h"

namespace Tezmo {

// The hero's combo bonus: every cell of the current chain adds 0.1 to the factor of each blow
// he deals this turn. It follows "LOCAL_COMBO_UPDATE" [int chain length] from its creation
// until it is destroyed; the walk's closing update (0) resets it.
class ComboWidget : public engine::Component, public IComboFactor {
public:
    static constexpr float kPerCell = 0.1f;

    float DamageAddPer() const override { return _damageAddPer; }

    void on_combo_update(const MessageData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _damageAddPer = 0.0f;
};

}  // namespace Tezmo
