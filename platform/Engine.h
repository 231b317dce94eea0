#pragma once
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Routine.h"

namespace corvana {

class PrefStore;
class PhysicsWorld;
class AudioDevice;
class VideoBackend;

/// Application events a window back-end reports at the start of a frame.
struct AppEvents {
    bool quit = false;
    std::optional<bool> focus;
    std::optional<bool> pause;
};

/// Something that ticks once per frame after the routines (tweens, say).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(float deltaTime, float unscaledDeltaTime) = 0;
};

struct EngineConfig {
    bool headless = true;
    /// Where the preference store, logs and local service files live; empty
    /// keeps the store in memory.
    std::string dataDir;
    uint64_t seed = 1;
    /// Opens the saves in dataDir read-only (another run of the game holds it).
    bool readOnlyData = false;
    /// The computer plays the user's side: the back-end refuses uploads, so
    /// nothing such a run wins reaches the player's account.
    bool autoplay = false;
};

/// The engine: owns the scene objects, the clock, the routine scheduler, the
/// scenes and the device services, and runs one frame in a fixed order
/// (Engine::Frame). One engine exists at a time; facades reach it through
/// Engine::Current().
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        assert(current_ && "no engine");
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

    // ---- the frame ----
    /// Runs one frame of dt seconds of real time (scaled by the time scale).
    void Frame(float dt);
    /// Runs frames of dt until the scaled game time has advanced by seconds,
    /// or quit was asked; also stops after maxFrames when given.
    void RunFor(float seconds, float dt = 1.f / 60.f, long maxFrames = -1);
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // ---- objects ----
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Marks the object (and its children) for destruction at the end of the frame.
    void Destroy(GameObject& obj);
    void Destroy(GameObject& obj, float delay);
    void DestroyComponent(Component& c);
    bool IsAlive(uint64_t id) const { return id >> 6 < alive_.size() && ((alive_[id >> 6] >> (id & 63)) & 1) != 0; }
    /// Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& obj);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (auto* o : objectOrder_)
            if (!o->markedForDestroy_ && o->activeInHierarchy())
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto* o : objectOrder_)
            if (!o->markedForDestroy_ && o->activeInHierarchy())
                for (auto* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    /// Root objects in creation order.
    std::vector<GameObject*> RootObjects() const;
    const std::vector<GameObject*>& AllObjects() const { return objectOrder_; }

    // ---- scenes ----
    using SceneBuilder = std::function<void(Engine&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    /// Loads at the end of the current frame (or now, between frames, when
    /// called outside a frame).
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    bool SceneLoadPending() const { return pendingScene_.has_value(); }

    // ---- run-long singletons ----
    /// The instance registered for a type, or nullptr.
    template <class T>
    T* Instance() const {
        auto it = singletons_.find(std::type_index(typeid(T)));
        if (it == singletons_.end() || !IsAlive(it->second.id)) return nullptr;
        return static_cast<T*>(it->second.ptr);
    }
    /// Claims the static instance for c. When another live instance exists,
    /// c's object removes itself and false is returned. keep: also keep the
    /// object across scene loads.
    template <class T>
    bool ClaimInstance(T& c, bool keep = true) {
        if (T* existing = Instance<T>(); existing && existing != &c) {
            Destroy(c.gameObject());
            return false;
        }
        singletons_[std::type_index(typeid(T))] = {c.Id(), &c};
        if (keep) DontDestroyOnLoad(c.gameObject());
        return true;
    }
    /// Takes over the static instance whatever was there.
    template <class T>
    void SetInstance(T& c) { singletons_[std::type_index(typeid(T))] = {c.Id(), &c}; }

    // ---- time ----
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float deltaTime() const { return stepDeltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
    bool inFixedStep() const { return inFixedStep_; }
    long frameCount() const { return frameCount_; }
    /// Fixed steps run since the engine began.
    long fixedStepCount() const { return fixedStepCount_; }
    static constexpr float kFixedStep = 0.02f;
    /// The Component::HandlerBits of every component registered so far, by
    /// type (never cleared): event kinds outside it have no one to reach.
    uint16_t handlersInUse() const { return handlersInUse_; }
    /// The most fixed steps one frame runs; the rest of a long frame is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // ---- clocks the per-frame pass keeps for components ----
    struct KeptClock {
        float time;
        float rate;
    };
    /// For a component whose Update, for the while, only advances a clock by
    /// deltaTime() * rate: until ReleaseClock, the per-frame pass leaves the
    /// component alone and, in its place and only when it would have called
    /// its Update, advances the clock with that very arithmetic. Returns the
    /// clock's handle for Clock.
    uint32_t KeepClock(Component& c, KeptClock clock);
    KeptClock& Clock(uint32_t handle) { return clocks_[handle]; }
    /// The per-frame pass calls c's Update again; returns the clock as it was.
    KeptClock ReleaseClock(Component& c);

    // ---- main-thread callbacks ----
    /// Runs fn on the main thread after this many frames (at least one), in the
    /// routine pass: how service replies arrive.
    void Post(std::function<void()> fn, int frames = 1);

    // ---- services ----
    PrefStore& prefs() { return *prefs_; }
    InputState& input() { return input_; }
    PhysicsWorld& physics() { return *physics_; }
    AudioDevice* audio() { return audio_.get(); }
    VideoBackend* video() { return video_.get(); }
    void SetAudio(std::unique_ptr<AudioDevice> audio);
    void SetVideo(std::unique_ptr<VideoBackend> video);
    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    const EngineConfig& config() const { return config_; }
    bool headless() const { return config_.headless; }

    /// Delivers an application event to every active component (and saves the
    /// store), as the window back-end does on focus loss, pause and quit.
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // ---- used by components ----
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    bool RoutineRunning(RoutineId id) const;
    void Invoke(Component& owner, const std::string& method, float delay, float rate);
    void CancelInvoke(const Component& owner, const std::string* method);
    bool IsInvoking(const Component& owner, const std::string& method) const;
    uint64_t NextId() { return ++lastId_; }
    void OnComponentEnabledChanged(Component& c);
    void OnActiveChanged(GameObject& obj, bool wasActive);
    void OnLayerChanged(GameObject& obj);
    void RegisterComponent(Component& c);

private:
    friend class Component;  // keeps its callable bits here

    // A component with a per-step or per-frame handler has a slot in the
    // tables below, and the passes list slots, so a pass reads a few dense
    // lines and touches a component only to call it. Others have no slot.
    static constexpr uint32_t kNoSlot = ~uint32_t{0};
    // In callable_, beside the HandlerBits: the component is destroyed, and its
    // slot is free once the lists have dropped it; the per-frame pass keeps a
    // clock in place of its Update (its handle in slotClock_).
    static constexpr uint16_t kGone = 1 << 15;
    static constexpr uint16_t kKeptClock = 1 << 14;
    static constexpr uint16_t kHandlerBits = (1 << 9) - 1;
    struct Registered {
        Component* c;
        uint64_t id;  // read for liveness without touching the component
    };
    // A pass's entry: the component beside its slot, so a pass reads it from
    // the line it reads the slot from.
    struct Listed {
        Component* c;
        uint32_t slot;
    };

    struct RoutineEntry {
        uint64_t id;
        uint64_t ownerId;
        Component* owner;
        Routine routine;  // its promise holds what it waits for
        double deadline = 0;  // for timed waits, in the wait's clock
        uint64_t seq = 0;     // order of scheduling, for ties
        long frameScheduled = 0;
        long fixedStepScheduled = 0;
        bool running = false;
        bool stopped = false;
    };
    using RoutineMap = std::unordered_map<uint64_t, std::unique_ptr<RoutineEntry>>;
    // One scheduling of a routine, as its wait list holds it: stale once the
    // routine is gone or scheduled again (its seq moved on).
    struct Waiting {
        uint64_t id;
        uint64_t seq;
        double deadline;
    };
    // A routine due in this pass: timed ones the most overdue first, ties (and
    // all the others) in scheduling order.
    struct Due {
        double overdue;
        uint64_t seq;
        uint64_t id;
    };
    struct Invocation {
        uint64_t ownerId;
        Component* owner;
        std::string method;
        double due;
        float rate;  // < 0: once
        uint64_t seq;
    };
    struct Posted {
        std::function<void()> fn;
        long dueFrame;
        uint64_t seq;
    };
    struct SingletonEntry {
        uint64_t id;
        void* ptr;
    };
    struct DelayedDestroy {
        uint64_t id;
        GameObject* obj;
        double due;
    };

    void ResumeRoutine(RoutineEntry& e);
    void ResumeDue(const std::vector<Due>& due);
    RoutineMap::iterator EraseRoutine(RoutineMap::iterator it);
    RoutineEntry* Waiter(const Waiting& w) const;
    void EraseRoutinesInOrder(std::vector<uint64_t> ids);
    void PushTimed(std::vector<Waiting>& heap, Waiting w);
    static bool LaterDeadline(const Waiting& a, const Waiting& b) {
        return a.deadline != b.deadline ? a.deadline > b.deadline : a.seq > b.seq;
    }
    void Schedule(RoutineEntry& e);
    void RunFixedStep();
    void RunPendingStarts() {
        if (!pendingStarts_.empty()) StartPending();
    }
    void StartPending();
    void JoinPasses(Component& c);
    bool RoutinesMayBeDue() const;
    void RunRoutines();
    void RunInvocations();
    void RunPosted();
    void FlushDestroyed();
    void ApplySceneLoad();
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void MarkDestroy(GameObject& obj);
    void DestroyNow(GameObject& obj);
    template <class F>
    void ForEachActiveComponent(F&& f);
    template <Component::HandlerBit handler, class F>
    void RunHandlers(std::vector<Listed>& list, F&& call);
    void SetAlive(uint64_t id, bool alive);
    void CompactLists();

    static inline Engine* current_ = nullptr;

    EngineConfig config_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<VideoBackend> video_;
    InputState input_;
    std::vector<FrameSystem*> systems_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> objectOrder_;
    std::vector<Registered> componentOrder_;
    // The started components that may have each per-step or per-frame
    // handler, in creation order: componentOrder_ without those not started
    // and those found to have none.
    std::vector<Listed> updaters_, fixedUpdaters_, lateUpdaters_;
    // The HandlerBits some component found it lacks since its list was last
    // shed: only a call finds that out, and the pass sheds the list after.
    uint16_t lacking_ = 0;
    // By slot: the HandlerBits the passes may call (see Component::slot_) and
    // the flags above; the component; its kept clock. Slots of components the
    // lists have dropped are reused.
    std::vector<uint16_t> callable_;
    std::vector<Component*> slotOwner_;
    std::vector<uint32_t> slotClock_;
    std::vector<uint32_t> freeSlots_;
    std::vector<KeptClock> clocks_;
    std::vector<uint32_t> freeClocks_;
    std::vector<std::pair<uint64_t, Component*>> pendingStarts_;  // enabled, not yet started
    // Indexed by id (ids only grow), so a liveness check is one bit; 64 ids a word.
    std::vector<uint64_t> alive_;
    std::vector<GameObject*> toDestroy_;
    std::vector<Component*> componentsToDestroy_;
    std::vector<GameObject*> ownersToCompact_;  // of components destroyed on their own
    std::vector<DelayedDestroy> delayedDestroys_;
    uint64_t lastId_ = 0;

    RoutineMap routines_;
    // Routines by what they wait for, so a pass looks only at those that may
    // be due: fixed-step and per-frame waits in scheduling order, timed waits
    // as min-heaps on their deadline.
    std::vector<Waiting> fixedWaits_, frameWaits_, scaledWaits_, realWaits_;
    // Room the passes reuse instead of allocating each frame and step.
    std::vector<Waiting> waitScratch_;
    std::vector<Due> dueScratch_;
    // Routine ids by their owner's id, so stopping one owner's routines does
    // not look through everyone's.
    std::unordered_map<uint64_t, std::vector<uint64_t>> routinesByOwner_;
    std::vector<Invocation> invocations_;
    double nextInvocation_ = 0;  // none is due before it (it may be early)
    std::vector<Posted> posted_;
    uint64_t seq_ = 0;

    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    std::unordered_map<std::type_index, SingletonEntry> singletons_;

    float timeScale_ = 1;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    float stepDeltaTime_ = 0;  // deltaTime(): kFixedStep inside a fixed step, else deltaTime_
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realTime_ = 0;
    double accumulator_ = 0;
    long frameCount_ = 0;
    long fixedStepCount_ = 0;
    bool inFixedStep_ = false;
    uint16_t handlersInUse_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
};

inline void Component::RefreshRunnable() {
    if (slot_ == Engine::kNoSlot) return;
    uint16_t& bits = owner_->engine_.callable_[slot_];
    const uint16_t kept = bits & Engine::kKeptClock;
    bits = destroyed_ ? Engine::kGone
                      : static_cast<uint16_t>((Runnable() ? ~lacks_ & Engine::kHandlerBits : 0) | kept);
}

/// Base for a component reached through a static instance.
template <class T>
class Singleton {
public:
    static T* Instance() { return Engine::HasCurrent() ? Engine::Current().Instance<T>() : nullptr; }
};

}  // namespace corvana
