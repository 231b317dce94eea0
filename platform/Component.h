#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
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
    inline Transform& transform() const;  // defined in GameObject.h
    uint64_t Id() const { return id_; }
    inline const std::string& name() const;
    inline const std::string& tag() const;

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
    /// The per-step and per-frame handlers. The base versions do nothing but
    /// note that this component has none, so the engine stops calling them.
    enum HandlerBit : uint16_t {
        kUpdate = 1 << 0,
        kFixedUpdate = 1 << 1,
        kLateUpdate = 1 << 2,
        kTriggerEnter = 1 << 3,
        kTriggerStay = 1 << 4,
        kTriggerExit = 1 << 5,
        kCollisionEnter = 1 << 6,
        kCollisionStay = 1 << 7,
        kCollisionExit = 1 << 8,
    };
    /// False when the component has no handler of its own: its type inherits
    /// the base version, or the base version has run.
    bool MayHandle(HandlerBit h) const { return (lacks_ & h) == 0; }
    /// The handlers T inherits from here, as far as its type tells.
    template <class T>
    static constexpr uint16_t InheritedHandlers() {
        uint16_t m = 0;
        // &T::X names this class's X exactly when no class down to T overrides it
        // (an overloaded X makes the test fail, which only keeps X called).
        if constexpr (requires { requires std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>; })
            m |= kUpdate;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>;
                      })
            m |= kFixedUpdate;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
                      })
            m |= kLateUpdate;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::OnTriggerEnter2D), decltype(&Component::OnTriggerEnter2D)>;
                      })
            m |= kTriggerEnter;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::OnTriggerStay2D), decltype(&Component::OnTriggerStay2D)>;
                      })
            m |= kTriggerStay;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::OnTriggerExit2D), decltype(&Component::OnTriggerExit2D)>;
                      })
            m |= kTriggerExit;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::OnCollisionEnter2D),
                                                  decltype(&Component::OnCollisionEnter2D)>;
                      })
            m |= kCollisionEnter;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::OnCollisionStay2D),
                                                  decltype(&Component::OnCollisionStay2D)>;
                      })
            m |= kCollisionStay;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::OnCollisionExit2D),
                                                  decltype(&Component::OnCollisionExit2D)>;
                      })
            m |= kCollisionExit;
        return m;
    }

    // Engine callbacks. The base per-step, per-frame and contact handlers are
    // out of line (Component.cpp), so the passes make plain virtual calls:
    // with the body in sight the compiler tests each call for it first.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& other);
    virtual void OnTriggerStay2D(Collider2D& other);
    virtual void OnTriggerExit2D(Collider2D& other);
    virtual void OnCollisionEnter2D(const Collision2D& collision);
    virtual void OnCollisionStay2D(const Collision2D& collision);
    virtual void OnCollisionExit2D(const Collision2D& collision);
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    /// A scene was loaded while this component's object was kept across loads.
    virtual void OnSceneLoaded(const std::string& sceneName) {}

private:
    friend class GameObject;
    friend class Engine;
    // Whether it is runnable, worked out afresh (defined in GameObject.h);
    // and the engine's callable bits for it set from that (in Engine.h).
    inline bool Runnable() const;
    inline void RefreshRunnable();
    void Lacks(HandlerBit h);  // in Component.cpp
    struct MessageHandler {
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
    uint16_t lacks_ = 0;  // the HandlerBits whose base version ran
    // Where the engine keeps the HandlerBits the passes may call now: those
    // not in lacks_ while the component is runnable (awoken, started,
    // enabled, not destroyed, on an object active in the hierarchy and not
    // marked for destruction), else none. Kept up to date at each change of
    // those, in one dense table, so a pass reads a table entry and touches
    // only the components it calls. Engine::kNoSlot for a component with no
    // per-step or per-frame handler, which no pass lists.
    uint32_t slot_ = 0;
    uint32_t routineCount_ = 0;  // routines of this component the engine holds
    std::vector<MessageHandler> handlers_;
};

}  // namespace corvana
