#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/GameEnums.h"
#include "game/role/IAttr.h"
#include "game/sub/IAnimationAttack.h"
#include "game/sub/IFootprint.h"
#include "third/TimeEvent/TimeTaskDelegate.h"

namespace engine {
class Animator;
class SpriteRenderer;
class GameObject;
}  // namespace engine

namespace Tezmo {

class IWeapon;

// Base of the hero and the monsters: the attribute record, the animator of the model and the
// weapon. The model hangs under the child "root"; turning rotates that node only.
//
// The art is flat, so while "root" turns its model node is kept facing the camera (the node's
// yaw cancels the root's) and mirrored when the actor faces left.
class Man : public engine::Component, public IAnimationAttack, public IFootprint {
public:
    static constexpr const char* kRootName = "root";
    static constexpr const char* kModelName = "model";

    IAttr* Attr() const { return _attr.get(); }
    const std::shared_ptr<IAttr>& shared_attr() const { return _attr; }
    engine::GameObject* Root() const { return _root.Get(); }
    engine::Animator* GetAnimator() const { return m_Animator.Get(); }
    IWeapon* GetWeapon() const { return m_Weapon.Get(); }

    virtual void SetAttr(std::shared_ptr<IAttr> attr);
    virtual void SetWeapon(IWeapon* weapon);
    void AnimationAttackTrigger() override {}
    virtual void Turn(engine::Vector3 position) {}
    // Forgets the animator, the attributes, the weapon and the root.
    virtual void OnRelease();

    void SetAnimatorTrigger(std::string_view clipName);
    // The clip's length at the speed its state plays it; 0 without such a clip.
    float GetAnimationDuration(std::string_view clipName) const;

    // The local yaw of "root", and turning it there at once.
    float Yaw() const;
    void FaceYaw(float yaw);

    // The footprint of the attribute record (nothing before SetAttr).
    const std::vector<Coordinate>& GetFootprint() const override;

    // The facing a local yaw of "root" reads as (45 and 135 belong to Upper and Right).
    static Diretion FacingOf(float yaw);
    // The yaw, in [0, 360), that faces from `from` toward `to` on the board's plane.
    static float YawToward(engine::Vector3 from, engine::Vector3 to);

protected:
    void Awake() override;
    void Update() override;

    Diretion get_toward() const;
    // Tweens the root's yaw toward `position` by the shortest way.
    void turn_root(engine::Vector3 position, float duration);
    void set_bool(std::string_view name, bool value);
    // Plays the clip and calls `complete` once it has played through (in the next timer tick
    // when there is no animator, so a completion is never lost).
    void play(std::string_view clip, const TimeTaskDelegate& complete);
    // Keeps the model node upright and mirrored to the facing.
    void face_model();

    engine::Ref<engine::Animator> m_Animator;
    std::shared_ptr<IAttr> _attr;
    engine::Ref<IWeapon> m_Weapon;
    engine::Ref<engine::GameObject> _root;

private:
    // The model under the root and its sprite, found on the first facing.
    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::SpriteRenderer> _modelSprite;
};

}  // namespace Tezmo
