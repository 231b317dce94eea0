#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace corvana {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

bool IsObjectAlive(uint64_t id) { return Engine::HasCurrent() && Engine::Current().IsAlive(id); }

// ---- Transform ----

void Transform::Changed() { owner_.engine_.OnTransformChanged(owner_); }

void Transform::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    Changed();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Changed();
}
void Transform::SetLocalScale(Vec2 s) {
    localScale_ = s;
    Changed();
}

Vec2 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}
void Transform::SetPosition(Vec2 pos) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}
float Transform::rotation() const {
    const Transform* p = parent();
    return (p ? p->rotation() : 0.f) + localRotation_;
}
void Transform::SetRotation(float degrees) {
    const Transform* p = parent();
    SetLocalRotation(degrees - (p ? p->rotation() : 0.f));
}
Vec2 Transform::lossyScale() const {
    const Transform* p = parent();
    Vec2 s = p ? p->lossyScale() : Vec2{1, 1};
    return {s.x * localScale_.x, s.y * localScale_.y};
}
Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 s = lossyScale();
    return position() + Rotate({local.x * s.x, local.y * s.y}, rotation());
}
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 s = lossyScale();
    Vec2 v = Rotate(world - position(), -rotation());
    return {s.x != 0 ? v.x / s.x : 0.f, s.y != 0 ? v.y / s.y : 0.f};
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
    GameObject* np = newParent ? &newParent->owner_ : nullptr;
    if (np == owner_.parent_) return;
    for (GameObject* a = np; a; a = a->parent_)
        if (a == &owner_) return;  // would make a cycle
    Vec2 worldPos = position();
    float worldRot = rotation();
    bool wasActive = owner_.activeInHierarchy();
    if (owner_.parent_) {
        auto& sib = owner_.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
    }
    owner_.parent_ = np;
    if (np) np->children_.push_back(&owner_);
    owner_.RecomputeActive();
    if (keepWorldPosition) {
        localPosition_ = np ? np->transform_.InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = worldRot - (np ? np->transform_.rotation() : 0.f);
    }
    Changed();
    if (wasActive != owner_.activeInHierarchy()) owner_.engine_.OnActiveChanged(owner_, wasActive);
}
const std::vector<GameObject*>& Transform::children() const { return owner_.children_; }
int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_.children_[static_cast<size_t>(index)]->transform_;
}
Transform* Transform::Find(std::string_view childName) const {
    // Accepts "a/b" paths like the engine's child lookup.
    auto slash = childName.find('/');
    std::string_view head = childName.substr(0, slash);
    for (auto* c : owner_.children_) {
        if (c->name_ != head) continue;
        if (slash == std::string_view::npos) return &c->transform_;
        if (auto* t = c->transform_.Find(childName.substr(slash + 1))) return t;
    }
    return nullptr;
}

// ---- GameObject ----

GameObject::GameObject(Engine& engine, uint64_t id, std::string name)
    : engine_(engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    engine_.OnLayerChanged(*this);
}

void GameObject::RecomputeActive() {
    activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto* child : children_) child->RecomputeActive();
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    bool was = activeInHierarchy_;
    active_ = active;
    RecomputeActive();
    if (was != activeInHierarchy_) engine_.OnActiveChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    c->id_ = engine_.NextId();
    Component& ref = *c;
    components_.push_back(std::move(c));
    engine_.RegisterComponent(ref);
}

bool GameObject::SendMessage(std::string_view method, const Value& arg) {
    if (markedForDestroy_ || !activeInHierarchy()) return false;
    bool any = false;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_ && c->Receive(method, arg)) any = true;
    }
    return any;
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg) {
    if (markedForDestroy_ || !activeInHierarchy()) return;
    SendMessage(method, arg);
    auto kids = children_;
    for (auto* child : kids) child->BroadcastMessage(method, arg);
}

// ---- Component ----

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    owner_->engine_.OnComponentEnabledChanged(*this);
}
bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) { return owner_->engine_.StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { owner_->engine_.StopRoutine(id); }
void Component::StopAllRoutines() { owner_->engine_.StopRoutines(*this); }

void Component::Invoke(const std::string& method, float delay) { owner_->engine_.Invoke(*this, method, delay, -1); }
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    owner_->engine_.Invoke(*this, method, delay, rate);
}
void Component::CancelInvoke(const std::string& method) { owner_->engine_.CancelInvoke(*this, &method); }
void Component::CancelInvoke() { owner_->engine_.CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& method) const { return owner_->engine_.IsInvoking(*this, method); }

bool Component::Receive(std::string_view method, const Value& arg) {
    bool any = false;
    for (size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].method != method) continue;
        auto fn = handlers_[i].fn;  // the handler may register more handlers
        fn(arg);
        any = true;
    }
    return any;
}
bool Component::HandlesMessage(std::string_view method) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.method == method; });
}

void Component::OnMessage(std::string method, std::function<void()> handler) {
    handlers_.push_back({std::move(method), [h = std::move(handler)](const Value&) { h(); }});
}
void Component::OnMessage(std::string method, std::function<void(const Value&)> handler) {
    handlers_.push_back({std::move(method), std::move(handler)});
}
void Component::OnMessageInt(std::string method, std::function<void(int)> handler) {
    handlers_.push_back({std::move(method), [h = std::move(handler)](const Value& v) { h(ValueAsInt(v)); }});
}
void Component::OnMessageFloat(std::string method, std::function<void(float)> handler) {
    handlers_.push_back({std::move(method), [h = std::move(handler)](const Value& v) { h(ValueAsFloat(v)); }});
}
void Component::OnMessageBool(std::string method, std::function<void(bool)> handler) {
    handlers_.push_back({std::move(method), [h = std::move(handler)](const Value& v) { h(ValueAsBool(v)); }});
}
void Component::OnMessageString(std::string method, std::function<void(const std::string&)> handler) {
    handlers_.push_back({std::move(method), [h = std::move(handler)](const Value& v) { h(ValueAsString(v)); }});
}

}  // namespace corvana
