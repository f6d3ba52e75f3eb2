#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "game/role/HitInfo.h"

namespace Tezmo {

// Queues the hits its actor takes and hands them to the battle screen one at a time, at
// least 0.2 s of game time apart, as "LOCAL_DAMAGE_DISPLAY" [HitInfo].
class DamageWidget : public engine::Component {
public:
    static constexpr float kInterval = 0.2f;

    void DisplayDamage(const HitInfo& info);
    void Clear();

    size_t pendingCount() const { return _hitInfos.size(); }
    float interval() const { return _interval; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::deque<HitInfo> _hitInfos;
    // Falls while the queue is empty, so the first hit after a pause shows at once.
    float _interval = kInterval;
};

}  // namespace Tezmo
