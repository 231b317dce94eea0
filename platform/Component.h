#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Value.h"
#include "platform/Vec2.h"

namespace corvana {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

/// Base of every behaviour attached to a scene object. The engine calls the
/// virtual handlers in the frame order the engine states; all are optional.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    uint64_t Id() const { return id_; }
    const std::string& name() const;
    const std::string& tag() const;

    /// A disabled component gets no per-frame, fixed-step or late handlers.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed routines, owned by this component; they end with the object's
    // deactivation or destruction.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Named invocations of this component's message handlers, in scaled time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    /// Delivers a message to this component; false when it has no handler.
    bool Receive(std::string_view method, const Value& arg);
    bool HandlesMessage(std::string_view method) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

    // Handlers registered by method name, for messages and invocations.
    void OnMessage(std::string method, std::function<void()> handler);
    void OnMessage(std::string method, std::function<void(const Value&)> handler);
    void OnMessageInt(std::string method, std::function<void(int)> handler);
    void OnMessageFloat(std::string method, std::function<void(float)> handler);
    void OnMessageBool(std::string method, std::function<void(bool)> handler);
    void OnMessageString(std::string method, std::function<void(const std::string&)> handler);

public:
    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    /// A scene was loaded while this component's object was kept across loads.
    virtual void OnSceneLoaded(const std::string& sceneName) {}

private:
    friend class GameObject;
    friend class Engine;
    struct Handler {
        std::string method;
        std::function<void(const Value&)> fn;
    };
    GameObject* owner_ = nullptr;
    uint64_t id_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ = false;
    std::vector<Handler> handlers_;
};

}  // namespace corvana
