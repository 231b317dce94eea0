#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Value.h"
#include "platform/Vec2.h"

namespace corvana {

class Engine;
class PhysicsWorld;

/// Position, rotation (degrees, counter-clockwise) and scale of a scene
/// object, local to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner);

    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s);

    Vec2 position() const { return world().position; }
    void SetPosition(Vec2 p);
    float rotation() const { return world().rotation; }
    void SetRotation(float degrees);
    /// Product of the scales up the parent chain.
    Vec2 lossyScale() const { return world().scale; }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    inline Transform* parent() const;  // defined below GameObject
    /// Re-parents, keeping the world position when asked.
    void SetParent(Transform* parent, bool keepWorldPosition = true);
    const std::vector<GameObject*>& children() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view childName) const;

    GameObject& gameObject() const { return owner_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class PhysicsWorld;
    void Changed();
    // The world pose, worked out from the parent's on first read and kept
    // until this transform or one above it changes. A kept pose under a
    // forgotten parent never exists, so forgetting stops at the first
    // transform that already had nothing kept.
    struct World {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
        float cos = 1, sin = 0;  // of rotation, always: a pose worked out again reuses them
    };
    // Inline, as most reads find the pose kept.
    const World& world() const { return worldKept_ ? world_ : WorkOutWorld(); }
    const World& WorkOutWorld() const;
    void Forget() {
        if (worldKept_) ForgetKept();
    }
    void ForgetKept();
    void ForgetBelow();  // the children's kept poses
    // What a change touches comes first, so that it stays within the
    // transform: the physics marks are here, not in the object.
    GameObject& owner_;
    PhysicsWorld* physics_;  // the owner's engine's, told of every change
    uint64_t movedRound_ = 0;  // the physics sync round in which code last moved it
    Vec2 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    mutable bool worldKept_ = false;
    mutable bool childKept_ = false;  // some child has worked out its pose since this forgot theirs
    bool holdsPhysics_ = false;  // it or an object below it has had a collider or a body
    mutable World world_{};
};

/// A scene object: a name, a tag, a physics layer, an active flag, a place in
/// the hierarchy, a transform and its components. Created and owned by the
/// engine; destroy through Engine::Destroy, which takes effect at frame end.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    uint64_t Id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    /// Physics layer index 0..31; a change re-filters contacts at the next step.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return active_; }
    /// Active itself and under active parents (kept up to date on every change).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }

    Engine& engine() const { return engine_; }
    /// True once Engine::Destroy has been called on it (it goes at frame end).
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->lacks_ = Component::InheritedHandlers<T>();
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first: this object, then its children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The Component::HandlerBits that some component of it may handle: none
    /// of its components handles the others, so their callers may pass it by.
    uint16_t handlersMaybe() const { return handlersMaybe_; }

    /// Calls the handler of every component of this object that has one.
    /// Returns whether any component handled it; an inactive object gets nothing.
    bool SendMessage(std::string_view method, const Value& arg = {});
    /// SendMessage to this object and all its active descendants.
    void BroadcastMessage(std::string_view method, const Value& arg = {});

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class PhysicsWorld;
    GameObject(Engine& engine, uint64_t id, std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RecomputeActive();
    void RefreshRunnable();  // of each component, after a change to this object's state
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    Engine& engine_;
    uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool markedForDestroy_ = false;
    bool keepAcrossLoads_ = false;
    uint16_t handlersMaybe_ = 0;  // only grows, as a component's known handlers only shrink
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

inline Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }
inline Transform& Component::transform() const { return owner_->transform(); }
inline const std::string& Component::name() const { return owner_->name(); }
inline const std::string& Component::tag() const { return owner_->tag(); }
inline bool Component::Runnable() const {
    return awoken_ && started_ && enabled_ && !destroyed_ && !owner_->markedForDestroy_ &&
           owner_->activeInHierarchy_;
}

template <class T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace corvana
