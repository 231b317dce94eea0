#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/SameBits.h"

namespace corvana {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
void Trig(float degrees, float& c, float& s) {
    // Most objects are not turned: at ±0 the cosine is 1 and the sine the
    // angle itself, exactly, so the trigonometry can be skipped.
    const float a = degrees * kDegToRad;
    c = degrees == 0 ? 1.f : std::cos(a);
    s = degrees == 0 ? a : std::sin(a);
}
Vec2 Rotated(Vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
}  // namespace

// ---- Transform ----

Transform::Transform(GameObject& owner) : owner_(owner), physics_(&owner.engine_.physics()) {}

void Transform::Changed() {
    Forget();
    physics_->MarkMoved(*this);  // for the next physics sync
}

void Transform::ForgetKept() {
    worldKept_ = false;
    ForgetBelow();
}

void Transform::ForgetBelow() {
    // Most moves come with no child's pose kept: the children are not touched.
    if (!childKept_) return;
    childKept_ = false;
    for (GameObject* child : owner_.children_) child->transform_.Forget();
}

const Transform::World& Transform::WorkOutWorld() const {
    // The same arithmetic, in the same order, as walking up the parents on
    // every read, so a kept pose is the very pose that walk would give.
    const Transform* p = parent();
    World w;
    if (p) {
        const World& pw = p->world();
        p->childKept_ = true;
        w.position = pw.position + Rotated({localPosition_.x * pw.scale.x, localPosition_.y * pw.scale.y}, pw.cos, pw.sin);
        w.rotation = pw.rotation + localRotation_;
        w.scale = {pw.scale.x * localScale_.x, pw.scale.y * localScale_.y};
    } else {
        w.position = localPosition_;
        w.rotation = 0.f + localRotation_;
        w.scale = {1.f * localScale_.x, 1.f * localScale_.y};
    }
    if (SameBits(w.rotation, world_.rotation)) {
        w.cos = world_.cos;
        w.sin = world_.sin;
    } else {
        Trig(w.rotation, w.cos, w.sin);
    }
    world_ = w;
    worldKept_ = true;
    return world_;
}

// A set to the very value it had leaves every kept pose true; physics still
// hears of it, as the body follows its object at the next sync all the same.
void Transform::SetLocalPosition(Vec2 p) {
    if (SameBits(p, localPosition_)) return physics_->MarkMoved(*this);
    localPosition_ = p;
    if (worldKept_ && !owner_.parent_) {
        // A root's world position is its local one: its kept pose only moves.
        world_.position = p;
        ForgetBelow();
        physics_->MarkMoved(*this);
        return;
    }
    Changed();
}
void Transform::SetLocalRotation(float degrees) {
    if (SameBits(degrees, localRotation_)) return physics_->MarkMoved(*this);
    localRotation_ = degrees;
    Changed();
}
void Transform::SetLocalScale(Vec2 s) {
    if (SameBits(s, localScale_)) return physics_->MarkMoved(*this);
    localScale_ = s;
    Changed();
}

void Transform::SetPosition(Vec2 pos) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}
void Transform::SetRotation(float degrees) {
    const Transform* p = parent();
    SetLocalRotation(degrees - (p ? p->rotation() : 0.f));
}
Vec2 Transform::TransformPoint(Vec2 local) const {
    const World& w = world();
    return w.position + Rotated({local.x * w.scale.x, local.y * w.scale.y}, w.cos, w.sin);
}
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const World& w = this->world();
    // Turning back by the rotation with the kept cosine and the negated kept
    // sine gives the very bits Trig(-rotation) would: (-r)·k is -(r·k)
    // exactly, the cosine is even and the sine odd to the bit, and at ±0 the
    // sine is the angle itself either way.
    Vec2 v = Rotated(world - w.position, w.cos, -w.sin);
    return {w.scale.x != 0 ? v.x / w.scale.x : 0.f, w.scale.y != 0 ? v.y / w.scale.y : 0.f};
}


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
    Forget();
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
    RefreshRunnable();
    for (auto* child : children_) child->RecomputeActive();
}

void GameObject::RefreshRunnable() {
    for (auto& c : components_) c->RefreshRunnable();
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
    handlersMaybe_ |= static_cast<uint16_t>(~c->lacks_);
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

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    RefreshRunnable();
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
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const MessageHandler& h) { return h.method == method; });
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
