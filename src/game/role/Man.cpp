#include "game/role/Man.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/role/Weapon/IWeapon.h"
#include "manager/GameFacade.h"
#include "third/AnimatorTool.h"

namespace Tezmo {

namespace {

constexpr float kRadToDeg = 57.29578f;

// fmod keeps the sign of its input, so a negative angle needs one more turn: -450 gives -90, then
// 270.
float normalised(float degrees) {
    float yaw = std::fmod(degrees, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

}  // namespace

void Man::Awake() {
    _root = gameObject().FindChild(kRootName);
    if (!_root) return;
    m_Animator = _root->GetComponent<engine::Animator>();
}

void Man::Update() {
    face_model();
}

void Man::SetAttr(std::shared_ptr<IAttr> attr) {
    _attr = std::move(attr);
}

void Man::SetWeapon(IWeapon* weapon) {
    m_Weapon = weapon;
}

void Man::OnRelease() {
    m_Animator = nullptr;
    _attr.reset();
    m_Weapon = nullptr;
    _root = nullptr;
    _model = nullptr;
    _modelSprite = nullptr;
}

void Man::SetAnimatorTrigger(std::string_view clipName) {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(clipName);
}

float Man::GetAnimationDuration(std::string_view clipName) const {
    return AnimatorTool::GetAnimationLength(m_Animator.Get(), clipName);
}

// The result is a reference, so the empty answer has to be a static vector that outlives the call.
const std::vector<Coordinate>& Man::GetFootprint() const {
    static const std::vector<Coordinate> kNone;
    return _attr ? _attr->Size : kNone;
}

// Expects a yaw in [0, 360). Whatever the three tests leave, 0 to 45 and above 315, is Upper.
Diretion Man::FacingOf(float yaw) {
    if (yaw > 45.0f && yaw <= 135.0f) return Diretion::Right;
    if (yaw > 135.0f && yaw <= 225.0f) return Diretion::Lower;
    if (yaw > 225.0f && yaw <= 315.0f) return Diretion::Left;
    return Diretion::Upper;
}

float Man::YawToward(engine::Vector3 from, engine::Vector3 to) {
    const float theta = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
    // atan2 counts counterclockwise from +x, yaw clockwise from +y. A target to the right has
    // theta 0 and yaw 90; one to the left has theta 180, so -90, then 270.
    return normalised(90.0f - theta);
}

float Man::Yaw() const {
    const engine::GameObject* root = _root.Get();
    return root ? root->transform().localYaw() : 0.0f;
}

void Man::FaceYaw(float yaw) {
    engine::GameObject* root = _root.Get();
    if (!root) return;
    root->transform().SetLocalYaw(yaw);
    face_model();
}

Diretion Man::get_toward() const {
    const engine::GameObject* root = _root.Get();
    if (!root) return Diretion::Upper;
    return FacingOf(root->transform().localYaw());
}

void Man::turn_root(engine::Vector3 position, float duration) {
    engine::GameObject* root = _root.Get();
    if (!root) return;
    const float yaw = YawToward(transform().position(), position);
    engine::Tween::LocalRotateYTo(root->transform(), yaw, duration).OnUpdate([this] {
        face_model();
    });
}

void Man::set_bool(std::string_view name, bool value) {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(name, value);
}

void Man::play(std::string_view clip, const TimeTaskDelegate& complete) {
    if (engine::Animator* animator = m_Animator.Get()) {
        AnimatorTool::Play(animator, clip, complete);
        return;
    }
    // Sequences built on the callback go on without an animator: Monster::Dead still reaches
    // on_dead_end.
    GameFacade::Instance().TimeManager().AddTask(0.0f, false, complete);
}

void Man::face_model() {
    engine::GameObject* root = _root.Get();
    if (!root) return;
    // Looked up again while the reference is empty, so a model added under the root after Awake is
    // still found.
    if (!_model) {
        _model = root->FindChild(kModelName);
        if (!_model) return;
        _modelSprite = _model->GetComponent<engine::SpriteRenderer>();
    }
    const float yaw = root->transform().localYaw();
    _model->transform().SetLocalYaw(-yaw);
    engine::SpriteRenderer* sprite = _modelSprite.Get();
    if (!sprite) return;
    const Diretion facing = FacingOf(yaw);
    // Upper and Lower leave the flip alone: an actor turning from Left to Upper stays mirrored.
    if (facing == Diretion::Left) sprite->SetFlipX(true);
    if (facing == Diretion::Right) sprite->SetFlipX(false);
}

}  // namespace Tezmo
