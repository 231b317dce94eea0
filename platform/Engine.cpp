/*
 * Holds the scene's objects and components and drives them one frame at a time, from input through
 * fixed steps, handlers, routines and timed calls to destruction, scene switches and drawing. The
 * handler passes run from lists of started components, filtered by a table of callable bits.
 * Destruction has two stages: marking takes an object out of the passes, and FlushDestroyed later
 * runs the last handlers and frees the memory. Queued starts, delayed destructions and invocations
 * keep an id beside the pointer, so that IsAlive can be asked before the pointer is followed.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <limits>
#include <unordered_set>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Video.h"

namespace corvana {
// A view of the current engine's alive bits, not a copy: SetAlive renews it whenever alive_ grows,
// and the constructor and destructor clear it.
detail::AliveBits detail::gAlive;

namespace {
// Slack for rounding in the summed times. A hundred frames of 0.01f add up to about 0.99999998,
// and a one-second deadline still falls due on the hundredth.
constexpr double kEpsilon = 1e-6;
}  // namespace

// Becomes the current engine first and clears gAlive, so objects of a replaced engine no longer
// read as alive through it. With no data directory the preferences get a store without a file
// path.
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (current_) Log::Line("Engine: a second engine replaces the current one");
    current_ = this;
    detail::gAlive = {};
    Random::Seed(config_.seed);
    if (!config_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataDir, ec);
        if (ec) Log::Write("Engine: cannot create data directory ", config_.dataDir, ": ", ec.message());
        prefs_ = std::make_unique<PrefStore>(config_.dataDir + "/prefs.sqlite3", config_.readOnlyData
                                                                                     ? PrefStore::Access::ReadOnly
                                                                                     : PrefStore::Access::ReadWrite);
    } else {
        prefs_ = std::make_unique<PrefStore>();
    }
    physics_ = std::make_unique<PhysicsWorld>();
}

// The order matters: handlers run while physics, video and audio still exist, preferences are
// flushed after the last handler that could set one, and the devices go last.
Engine::~Engine() {
    // Tear the scene down with its handlers so components release devices.
    for (auto* root : RootObjects()) MarkDestroy(*root);
    FlushDestroyed();
    std::vector<uint64_t> left;
    for (auto& [id, e] : routines_) left.push_back(id);
    EraseRoutinesInOrder(std::move(left));
    prefs_->Flush();
    physics_.reset();
    video_.reset();
    audio_.reset();
    // A replaced engine that dies late must leave its successor's gAlive alone.
    if (current_ == this) {
        current_ = nullptr;
        detail::gAlive = {};
    }
}

void Engine::SetAudio(std::unique_ptr<AudioDevice> audio) { audio_ = std::move(audio); }
void Engine::SetVideo(std::unique_ptr<VideoBackend> video) { video_ = std::move(video); }
// The pointer is borrowed, so a system has to be removed before it dies; adding it twice still
// gives one tick a frame.
void Engine::AddSystem(FrameSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}
void Engine::RemoveSystem(FrameSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// ---------------------------------------------------------------- the frame

template <class F>
void Engine::ForEachActiveComponent(F&& f) {
    // Components added during the pass wait for the next one.
    size_t n = componentOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = componentOrder_[i].c;
        if (c->destroyed_ || !c->enabled_ || !c->awoken_) continue;
        if (c->owner_->markedForDestroy_ || !c->owner_->activeInHierarchy()) continue;
        f(*c);
    }
}

// The handler of every live, enabled, started component of the list, in
// order; the list sheds components that turn out to have no such handler.
template <Component::HandlerBit handler, class F>
void Engine::RunHandlers(std::vector<Listed>& list, F&& call) {
    // One test tells a call from a skip or, in the per-frame pass, a kept clock.
    constexpr uint16_t kTest = handler == Component::kUpdate ? handler | kKeptClock : handler;
    // The lists change only between passes (components join them as they
    // start); a call may grow the callable bits, so those are read afresh.
    const Listed* const begin = list.data();
    const Listed* const end = begin + list.size();
    const uint16_t* bits = callable_.data();
    for (const Listed* e = begin; e != end; ++e) {
        // In the per-frame pass, the handler bit alone means a call, both bits mean the kept clock
        // advances instead, and anything else is a skip, so the clock of a component that is not
        // runnable stands still.
        const uint16_t b = bits[e->slot] & kTest;
        assert(((b & handler) != 0) == (e->c->MayHandle(handler) && e->c->Runnable()));
        if (b != handler) {
            if constexpr (handler == Component::kUpdate) {
                if (b == kTest) {
                    KeptClock& k = clocks_[slotClock_[e->slot]];
                    k.time += deltaTime() * k.rate;
                }
            }
            continue;
        }
        // The next component's first line, which its call reads first, comes
        // in while this one runs.
        if (e + 1 != end) __builtin_prefetch(e[1].c);
        call(*e->c);
        assert(list.data() == begin && list.size() == static_cast<size_t>(end - begin));
        // The call may have registered a component, which grows callable_ and can move it.
        bits = callable_.data();
    }
    // Only a call finds out that a component has no such handler.
    if (lacking_ & handler) {
        // Clears this pass's bit alone; the other passes drop their own entries. The list is
        // pruned after the loop, as erasing inside it would shift the entries being walked.
        lacking_ &= static_cast<uint16_t>(~handler);
        std::erase_if(list, [](const Listed& e) { return !e.c->MayHandle(handler); });
    }
}

// Has the engine advance a clock for the component instead of calling Update, until ReleaseClock.
// With time 2 and rate 0.5, a frame of 0.1 brings it to 2.05. The result is an index into clocks_,
// which stays good when the vector grows.
uint32_t Engine::KeepClock(Component& c, KeptClock clock) {
    assert(c.slot_ != kNoSlot && c.MayHandle(Component::kUpdate) && !(callable_[c.slot_] & kKeptClock) &&
           "KeepClock: not in the per-frame list, or kept already");
    uint32_t handle;
    if (freeClocks_.empty()) {
        handle = static_cast<uint32_t>(clocks_.size());
        clocks_.push_back(clock);
    } else {
        handle = freeClocks_.back();
        freeClocks_.pop_back();
        clocks_[handle] = clock;
    }
    slotClock_[c.slot_] = handle;
    callable_[c.slot_] |= kKeptClock;
    return handle;
}

// Gives back the clock's final value and lets Update be called again. The handle may go to the
// next KeepClock, so the caller must drop it.
Engine::KeptClock Engine::ReleaseClock(Component& c) {
    assert(c.slot_ != kNoSlot && (callable_[c.slot_] & kKeptClock) && "ReleaseClock: no clock kept");
    const uint32_t handle = slotClock_[c.slot_];
    callable_[c.slot_] &= static_cast<uint16_t>(~kKeptClock);
    slotClock_[c.slot_] = kNoSlot;
    freeClocks_.push_back(handle);
    return clocks_[handle];
}

// Clearing an id past the end does nothing, as absent words already count as not alive. Growing
// may move the words, so the current engine's gAlive is renewed with them.
void Engine::SetAlive(uint64_t id, bool alive) {
    const uint64_t word = id >> 6, bit = uint64_t{1} << (id & 63);
    if (word >= alive_.size()) {
        if (!alive) return;
        alive_.resize(word + 1);
        if (current_ == this) detail::gAlive = {alive_.data(), alive_.size() * 64};
    }
    if (alive)
        alive_[word] |= bit;
    else
        alive_[word] &= ~bit;
}

// Most frames no routine is due: the pass is not entered.
bool Engine::RoutinesMayBeDue() const {
    // Frame waits count at once, since their conditions must be polled. Each heap's front holds
    // its earliest deadline; if that routine has been stopped, the pass may be entered just to
    // drop its entry.
    return !frameWaits_.empty() || (!scaledWaits_.empty() && time_ + kEpsilon >= scaledWaits_.front().deadline) ||
           (!realWaits_.empty() && realTime_ + kEpsilon >= realWaits_.front().deadline);
}

void Engine::Frame(float dt) {
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    stepDeltaTime_ = deltaTime_;
    realTime_ += dt;
    unscaledTime_ += dt;
    time_ += deltaTime_;

    // 1. Input and application events.
    AppEvents events;
    if (video_) video_->PumpEvents(*this, events);
    input_.BeginFrame();
    if (events.focus) SendApplicationFocus(*events.focus);
    if (events.pause) SendApplicationPause(*events.pause);
    if (events.quit) {
        SendApplicationQuit();
        quitRequested_ = true;
    }

    // 2. Fixed steps for the accumulated scaled time.
    accumulator_ += deltaTime_;
    int steps = 0;
    while (accumulator_ + kEpsilon >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        RunFixedStep();
        accumulator_ -= kFixedStep;
        ++steps;
    }
    // At the cap, a backlog of more than one step is dropped whole, so a long stall does not cost
    // the maximum of steps in frame after frame. Half a step left over is kept.
    if (steps == kMaxFixedStepsPerFrame && accumulator_ > kFixedStep) accumulator_ = 0;

    // 3. Start handlers, then per-frame handlers.
    RunPendingStarts();
    RunHandlers<Component::kUpdate>(updaters_, [](Component& c) { c.Update(); });

    // 4. Routines, invocations, posted callbacks, tweens and other systems.
    if (RoutinesMayBeDue()) RunRoutines();
    // After a cancel nextInvocation_ can be too early, but not too late; the worst case is a scan
    // that finds nothing due and sets it right.
    if (!invocations_.empty() && time_ + kEpsilon >= nextInvocation_) RunInvocations();
    if (!posted_.empty()) RunPosted();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Tick(deltaTime_, unscaledDeltaTime_);

    // 5. Late handlers.
    RunHandlers<Component::kLateUpdate>(lateUpdaters_, [](Component& c) { c.LateUpdate(); });

    // 6. Deferred destruction, then a pending scene switch.
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (time_ + kEpsilon >= it->due) {
            // Asks by id first, as the object may have been destroyed and freed since the delay
            // was set.
            if (IsAlive(it->id)) MarkDestroy(*it->obj);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    if (!toDestroy_.empty() || !componentsToDestroy_.empty()) FlushDestroyed();
    if (pendingScene_) ApplySceneLoad();
    prefs_->EndFrame();
    inFrame_ = false;

    // 7. Drawing.
    if (video_) video_->Render(*this);
}

// Counts in scaled time. The frame cap ends the loop when time_ hardly moves, as at time scale 0:
// by default, 2 seconds at a dt of 0.5 allow 4 * 20 + 1000 = 1080 frames.
void Engine::RunFor(float seconds, float dt, long maxFrames) {
    double target = time_ + seconds;
    if (maxFrames < 0) maxFrames = static_cast<long>(seconds / dt * 20) + 1000;
    for (long i = 0; i < maxFrames && time_ + kEpsilon < target && !quitRequested_; ++i) Frame(dt);
}

// Runs starts, fixed handlers, routines waiting on a step and then physics, which thus sees what
// the others set in this step. stepDeltaTime_ holds the fixed step meanwhile and goes back to the
// frame's delta at the end.
void Engine::RunFixedStep() {
    inFixedStep_ = true;
    stepDeltaTime_ = kFixedStep;
    ++fixedStepCount_;
    fixedTime_ += kFixedStep;
    RunPendingStarts();
    RunHandlers<Component::kFixedUpdate>(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
    // Routines waiting for a fixed step, in the order they were scheduled;
    // those scheduled during this step (by a fixed handler) wait for the next.
    // The lists are members that keep their room from step to step.
    if (!fixedWaits_.empty()) {
        std::vector<Waiting>& waiting = waitScratch_;
        waiting.clear();
        // Empties fixedWaits_ before anything resumes, so Schedule can add to it while the old
        // entries sit in the scratch list.
        waiting.swap(fixedWaits_);
        std::vector<Due>& due = dueScratch_;
        due.clear();
        size_t kept = 0;
        for (const Waiting& w : waiting) {
            RoutineEntry* e = Waiter(w);
            if (!e) continue;
            if (e->fixedStepScheduled < fixedStepCount_)
                due.push_back({0, e->seq, w.id});
            else
                waiting[kept++] = w;
        }
        waiting.resize(kept);
        ResumeDue(due);
        // The ones still waiting were scheduled before those the pass scheduled.
        waiting.insert(waiting.end(), fixedWaits_.begin(), fixedWaits_.end());
        fixedWaits_.swap(waiting);
    }
    physics_->Step(kFixedStep);
    inFixedStep_ = false;
    stepDeltaTime_ = deltaTime_;
}

void Engine::StartPending() {
    // Components enabled during these handlers start at the next pass.
    auto due = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto [id, c] : due) {
        // IsAlive comes first, since c may point to freed memory. A component disabled and enabled
        // again before its start is queued twice, and started_ stops the second entry.
        if (!IsAlive(id) || c->destroyed_ || c->started_ || !c->awoken_ || !c->enabled_) continue;
        if (c->owner_->markedForDestroy_ || !c->owner_->activeInHierarchy()) continue;  // queued again when shown
        c->started_ = true;
        c->RefreshRunnable();
        // Joined before Start runs and ahead of the per-frame pass, so a component can have its
        // Start and first Update in one frame.
        JoinPasses(*c);
        c->Start();
    }
}

void Engine::JoinPasses(Component& c) {
    // A pass calls only started components, so the lists hold no others (the
    // hidden screens' many buttons, say). Outside the passes, in creation
    // order, which ids follow.
    if (c.slot_ == kNoSlot) return;
    const Listed entry{&c, c.slot_};
    const auto join = [&](std::vector<Listed>& list) {
        // A component with the highest id is appended. An older one that starts late is slotted
        // in: joining id 9 to 3, 7, 12 puts it before 12.
        if (list.empty() || list.back().c->id_ < c.id_) {
            list.push_back(entry);
            return;
        }
        list.insert(std::upper_bound(list.begin(), list.end(), c.id_,
                                     [](uint64_t id, const Listed& e) { return id < e.c->id_; }),
                    entry);
    };
    if (c.MayHandle(Component::kUpdate)) join(updaters_);
    if (c.MayHandle(Component::kFixedUpdate)) join(fixedUpdaters_);
    if (c.MayHandle(Component::kLateUpdate)) join(lateUpdaters_);
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    uint64_t id = NextId();
    std::unique_ptr<GameObject> obj(new GameObject(*this, id, std::move(name)));
    GameObject& ref = *obj;
    objects_.push_back(std::move(obj));
    objectOrder_.push_back(&ref);
    SetAlive(id, true);
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return ref;
}

void Engine::RegisterComponent(Component& c) {
    SetAlive(c.id_, true);
    componentOrder_.push_back({&c, c.id_});
    handlersInUse_ |= static_cast<uint16_t>(~c.lacks_);
    c.slot_ = kNoSlot;
    // Only components that may have one of the three pass handlers take a slot. It indexes
    // callable_, slotOwner_ and slotClock_, which must grow and be reset together; a reused slot
    // carries its last owner's gone bit until cleared here.
    if (c.MayHandle(Component::kUpdate) || c.MayHandle(Component::kFixedUpdate) ||
        c.MayHandle(Component::kLateUpdate)) {
        if (freeSlots_.empty()) {
            c.slot_ = static_cast<uint32_t>(callable_.size());
            callable_.push_back(0);
            slotOwner_.push_back(&c);
            slotClock_.push_back(kNoSlot);
        } else {
            c.slot_ = freeSlots_.back();
            freeSlots_.pop_back();
            callable_[c.slot_] = 0;
            slotOwner_[c.slot_] = &c;
            slotClock_[c.slot_] = kNoSlot;
        }
    }
    if (c.owner_->activeInHierarchy() && !c.owner_->markedForDestroy_) ActivateComponent(c);
}

// Awake runs once, even for a disabled component; OnEnable runs each time the component becomes
// enabled on an active object. enableCalled_ pairs it with the OnDisable in DeactivateComponent.
void Engine::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.RefreshRunnable();
        c.Awake();
    }
    if (c.destroyed_ || c.owner_->markedForDestroy_) return;
    if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy()) {
        // Set ahead of the handler, so a nested call from OnEnable does not run it again.
        c.enableCalled_ = true;
        if (!c.started_) pendingStarts_.push_back({c.id_, &c});
        c.OnEnable();
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

// On a hidden object nothing runs now; showing the object later goes by the enabled_ of that time.
void Engine::OnComponentEnabledChanged(Component& c) {
    if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    if (c.enabled_)
        ActivateComponent(c);
    else
        DeactivateComponent(c);
}

void Engine::OnActiveChanged(GameObject& obj, bool wasActive) {
    bool nowActive = obj.activeInHierarchy();
    if (nowActive == wasActive) return;
    auto visit = [&](auto& self, GameObject& o) -> void {
        if (&o != &obj && !o.active_) return;  // stays inactive either way
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.destroyed_) continue;
            if (nowActive) {
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
                // Hiding an object stops its routines, while disabling a component alone leaves
                // them running.
                StopRoutines(c);
            }
        }
        // A copy, as handlers may add or move children during the walk.
        auto kids = o.children_;
        for (auto* k : kids) self(self, *k);
    };
    visit(visit, obj);
}

void Engine::OnLayerChanged(GameObject& obj) { physics_->Refilter(obj); }

void Engine::Destroy(GameObject& obj) { MarkDestroy(obj); }

void Engine::Destroy(GameObject& obj, float delay) {
    if (delay <= 0) {
        MarkDestroy(obj);
        return;
    }
    delayedDestroys_.push_back({obj.Id(), &obj, time_ + delay});
}

void Engine::DestroyComponent(Component& c) {
    if (c.destroyed_) return;
    if (std::find(componentsToDestroy_.begin(), componentsToDestroy_.end(), &c) == componentsToDestroy_.end())
        componentsToDestroy_.push_back(&c);
}

// Marks the whole subtree but queues its top alone, as DestroyNow walks down from there. A child
// marked before its parent has its own entry; it goes first and leaves the parent's list.
void Engine::MarkDestroy(GameObject& obj) {
    if (obj.markedForDestroy_) return;
    auto mark = [](auto& self, GameObject& o) -> void {
        o.markedForDestroy_ = true;
        // Takes the components out of the running pass at once, though the object itself lives
        // until the flush.
        o.RefreshRunnable();
        for (auto* k : o.children_) self(self, *k);
    };
    mark(mark, obj);
    toDestroy_.push_back(&obj);
}

// The active part of the subtree gets OnDisable, parents first, before anything gets OnDestroy,
// children first.
void Engine::DestroyNow(GameObject& obj) {
    if (obj.activeInHierarchy()) {
        // Disable handlers first, as when the object is hidden.
        auto disable = [&](auto& self, GameObject& o) -> void {
            if (!o.active_) return;
            for (auto& c : o.components_)
                if (!c->destroyed_) DeactivateComponent(*c);
            for (auto* k : o.children_) self(self, *k);
        };
        disable(disable, obj);
    }
    auto destroy = [&](auto& self, GameObject& o) -> void {
        for (auto* k : o.children_) self(self, *k);
        for (auto& c : o.components_) {
            if (c->destroyed_) continue;
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            c->RefreshRunnable();
            // Comes before SetAlive, because EraseRoutine lowers the owner's count only while the
            // owner is alive.
            StopRoutines(*c);
            CancelInvoke(*c, nullptr);
            SetAlive(c->id_, false);
        }
        SetAlive(o.id_, false);
    };
    destroy(destroy, obj);
    if (obj.parent_) {
        auto& sib = obj.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj), sib.end());
        obj.parent_ = nullptr;
        obj.transform_.Forget();
    }
}

// Memory is freed after the loop, in CompactLists, since an object in a later round may still
// point at one from an earlier round.
void Engine::FlushDestroyed() {
    bool any = false;
    // Handlers may destroy more while we go; loop until nothing is left.
    while (!toDestroy_.empty() || !componentsToDestroy_.empty()) {
        any = true;
        auto comps = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (Component* c : comps) {
            if (c->destroyed_ || !IsAlive(c->id_)) continue;
            if (c->owner_->activeInHierarchy()) DeactivateComponent(*c);
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            c->RefreshRunnable();
            StopRoutines(*c);
            CancelInvoke(*c, nullptr);
            SetAlive(c->id_, false);
            ownersToCompact_.push_back(c->owner_);
        }
        auto objs = std::move(toDestroy_);
        toDestroy_.clear();
        for (GameObject* o : objs)
            if (IsAlive(o->id_)) DestroyNow(*o);
    }
    if (any) CompactLists();
}

// Works from the references towards the owners: pass lists and slots first, then the component and
// object orders, and objects_ last, since the earlier steps read ids from objects it frees.
void Engine::CompactLists() {
    const auto gone = [this](uint32_t slot) { return (callable_[slot] & kGone) != 0; };
    for (auto* list : {&updaters_, &fixedUpdaters_, &lateUpdaters_})
        std::erase_if(*list, [&](const Listed& e) { return gone(e.slot); });
    // Then the slots are free, and their kept clocks.
    for (uint32_t slot = 0; slot < slotOwner_.size(); ++slot) {
        // A free slot keeps its gone bit until reused, so the null owner is what stops it from
        // being freed twice.
        if (!gone(slot) || !slotOwner_[slot]) continue;
        slotOwner_[slot] = nullptr;
        if (slotClock_[slot] != kNoSlot) freeClocks_.push_back(slotClock_[slot]);
        slotClock_[slot] = kNoSlot;
        freeSlots_.push_back(slot);
    }
    std::erase_if(componentOrder_, [this](const Registered& r) { return !IsAlive(r.id); });
    // Only a component destroyed on its own leaves a gap in a live object;
    // an object destroyed whole goes with its components.
    for (GameObject* o : ownersToCompact_) {
        if (!IsAlive(o->id_)) continue;
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
    }
    ownersToCompact_.clear();
    objectOrder_.erase(std::remove_if(objectOrder_.begin(), objectOrder_.end(),
                                      [this](GameObject* o) { return !IsAlive(o->id_); }),
                       objectOrder_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [this](auto& o) { return !IsAlive(o->id_); }),
                   objects_.end());
}

void Engine::DontDestroyOnLoad(GameObject& obj) {
    GameObject* root = &obj;
    while (root->parent_) root = root->parent_;
    root->keepAcrossLoads_ = true;
}

// Goes in creation order, so the oldest of several active objects with the name wins; hidden ones
// are not found.
GameObject* Engine::Find(std::string_view name) const {
    for (auto* o : objectOrder_)
        if (!o->markedForDestroy_ && o->name_ == name && o->activeInHierarchy()) return o;
    return nullptr;
}
GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto* o : objectOrder_)
        if (!o->markedForDestroy_ && o->tag_ == tag && o->activeInHierarchy()) return o;
    return nullptr;
}
std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* o : objectOrder_)
        if (!o->markedForDestroy_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o);
    return out;
}
std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto* o : objectOrder_)
        if (!o->parent_ && IsAlive(o->id_)) out.push_back(o);
    return out;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
    // Within a frame the load waits for step 6, and a later request replaces this one.
    pendingScene_ = name;
    if (!inFrame_) ApplySceneLoad();
}

void Engine::ApplySceneLoad() {
    // Loops because a builder or handler may ask for another scene while this one loads.
    while (pendingScene_) {
        std::string name = *pendingScene_;
        pendingScene_.reset();
        auto it = scenes_.find(name);
        if (it == scenes_.end()) {
            Log::Write("LoadScene: no scene named ", name);
            continue;
        }
        for (auto* root : RootObjects())
            if (!root->keepAcrossLoads_) MarkDestroy(*root);
        // The old scene's objects are gone before the builder runs, so the new scene cannot find
        // them by name or tag.
        FlushDestroyed();
        activeScene_ = name;
        Log::Write("scene: ", name);
        // Taken before the builder runs, so the roots it adds do not get OnSceneLoaded.
        std::vector<GameObject*> kept = RootObjects();
        it->second(*this);
        for (auto* root : kept) {
            if (!IsAlive(root->id_)) continue;
            for (auto* c : root->GetComponentsInChildren<Component>())
                if (IsAlive(c->id_)) c->OnSceneLoaded(name);
        }
        FlushDestroyed();
    }
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner.destroyed_ || !owner.owner_->activeInHierarchy()) {
        Log::Write("StartRoutine: ", owner.owner_->name(), " is inactive; routine not started");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *entry;
    e.id = NextId();
    e.ownerId = owner.id_;
    e.owner = &owner;
    e.routine = std::move(routine);
    routines_[e.id] = std::move(entry);
    ++owner.routineCount_;
    routinesByOwner_[owner.id_].push_back(e.id);
    // Saved now, as the first segment may end the routine and free its entry.
    uint64_t id = e.id;
    ResumeRoutine(e);  // the first segment runs inside the caller
    return RoutineId{id};
}

// The running flag turns a stop from inside the segment into a mark, so the routine is not
// destroyed while it executes. The erase below frees e, so nothing may touch it afterwards.
void Engine::ResumeRoutine(RoutineEntry& e) {
    e.running = true;
    e.routine.Resume();
    // A stop while it ran only marked it, so the entry is still there.
    e.running = false;
    if (e.stopped || e.routine.Done()) {
        EraseRoutine(routines_.find(e.id));
        return;
    }
    Schedule(e);
}

void Engine::ResumeDue(const std::vector<Due>& due) {
    // By id again: a routine resumed earlier may have stopped a later one.
    for (const Due& d : due) {
        auto it = routines_.find(d.id);
        if (it != routines_.end() && !it->second->stopped) ResumeRoutine(*it->second);
    }
}

void Engine::Schedule(RoutineEntry& e) {
    const RoutineWait& wait = e.routine.Wait();
    // A new number for each wait makes any older Waiting record of this routine stale.
    e.seq = ++seq_;
    e.frameScheduled = frameCount_;
    e.fixedStepScheduled = fixedStepCount_;
    switch (wait.kind) {
        case RoutineWait::Kind::ScaledSeconds: e.deadline = (inFixedStep_ ? fixedTime_ : time_) + wait.seconds; break;
        case RoutineWait::Kind::RealSeconds: e.deadline = realTime_ + wait.seconds; break;
        default: e.deadline = 0; break;
    }
    const Waiting w{e.id, e.seq, e.deadline};
    switch (wait.kind) {
        case RoutineWait::Kind::FixedStep: fixedWaits_.push_back(w); break;
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::Until: frameWaits_.push_back(w); break;
        case RoutineWait::Kind::ScaledSeconds: PushTimed(scaledWaits_, w); break;
        case RoutineWait::Kind::RealSeconds: PushTimed(realWaits_, w); break;
        default: break;  // waits for nothing: never resumed, as before
    }
}

Engine::RoutineEntry* Engine::Waiter(const Waiting& w) const {
    auto it = routines_.find(w.id);
    if (it == routines_.end()) return nullptr;
    RoutineEntry* e = it->second.get();
    // A record counts only for the wait it was made for: when a routine queued as number 5 has
    // since gone on to wait as number 9, the record with 5 gives null.
    return e->seq == w.seq && !e->stopped && !e->running ? e : nullptr;
}

void Engine::PushTimed(std::vector<Waiting>& heap, Waiting w) {
    // Stopped routines leave their entries behind until the deadline; a heap
    // grown well past the live routines is swept.
    if (heap.size() > 2 * routines_.size() + 64) {
        // With 10 live routines the sweep comes when more than 84 entries are held. Erasing breaks
        // the heap order, which make_heap restores.
        std::erase_if(heap, [this](const Waiting& x) { return Waiter(x) == nullptr; });
        std::make_heap(heap.begin(), heap.end(), LaterDeadline);
    }
    heap.push_back(w);
    std::push_heap(heap.begin(), heap.end(), LaterDeadline);
}

// Takes the ids by value, as EraseRoutine edits the owner's list they may come from.
void Engine::EraseRoutinesInOrder(std::vector<uint64_t> ids) {
    // In start order, so routines' locals go in a fixed order.
    std::sort(ids.begin(), ids.end());
    for (uint64_t id : ids) {
        auto it = routines_.find(id);
        if (it == routines_.end()) continue;
        if (it->second->running)
            it->second->stopped = true;  // destroyed once its segment returns
        else
            EraseRoutine(it);
    }
}

void Engine::StopRoutine(RoutineId id) {
    auto it = routines_.find(id.value);
    if (it == routines_.end()) return;
    if (it->second->running)
        it->second->stopped = true;  // destroyed once its segment returns
    else
        EraseRoutine(it);
}

Engine::RoutineMap::iterator Engine::EraseRoutine(RoutineMap::iterator it) {
    const RoutineEntry& e = *it->second;
    // A destroyed owner may be gone already; its count went with it.
    if (IsAlive(e.ownerId)) --e.owner->routineCount_;
    if (auto own = routinesByOwner_.find(e.ownerId); own != routinesByOwner_.end()) {
        std::erase(own->second, e.id);
        if (own->second.empty()) routinesByOwner_.erase(own);
    }
    return routines_.erase(it);
}

void Engine::StopRoutines(const Component& owner) {
    // Most components never start a routine: no need to look through them all.
    if (owner.routineCount_ == 0) return;
    auto own = routinesByOwner_.find(owner.id_);
    if (own != routinesByOwner_.end()) EraseRoutinesInOrder(own->second);
}

bool Engine::RoutineRunning(RoutineId id) const {
    auto it = routines_.find(id.value);
    return it != routines_.end() && !it->second->stopped;
}

// Gathers all that is due before resuming any, so what one routine does cannot add to those
// picked; ResumeDue then passes over the ones it stopped.
void Engine::RunRoutines() {
    std::vector<Due>& due = dueScratch_;
    due.clear();
    // Next-frame and until waits are looked at every frame; those scheduled
    // this frame wait for the next.
    if (!frameWaits_.empty()) {
        std::vector<Waiting>& waiting = waitScratch_;
        waiting.clear();
        waiting.swap(frameWaits_);
        size_t kept = 0;
        for (const Waiting& w : waiting) {
            RoutineEntry* e = Waiter(w);
            if (!e) continue;
            const RoutineWait& wait = e->routine.Wait();
            // An until wait without a condition counts as met. Conditions are called before any
            // routine of this pass resumes, so they see the state the per-frame handlers left.
            if (e->frameScheduled < frameCount_ &&
                (wait.kind == RoutineWait::Kind::NextFrame || !wait.until || wait.until()))
                due.push_back({0, e->seq, w.id});
            else
                waiting[kept++] = w;
        }
        waiting.resize(kept);
        waiting.insert(waiting.end(), frameWaits_.begin(), frameWaits_.end());
        frameWaits_.swap(waiting);
    }
    // Timed waits: only those past their deadline come off the heap.
    auto takeTimed = [&](std::vector<Waiting>& heap, double now) {
        // Holds entries that are due but were scheduled in this same frame, such as a wait of zero
        // seconds. Pushed straight back, they would come to the front again and the loop would not
        // end.
        std::vector<Waiting>& notYet = waitScratch_;
        notYet.clear();
        while (!heap.empty() && now + kEpsilon >= heap.front().deadline) {
            std::pop_heap(heap.begin(), heap.end(), LaterDeadline);
            const Waiting w = heap.back();
            heap.pop_back();
            RoutineEntry* e = Waiter(w);
            if (!e) continue;
            if (e->frameScheduled < frameCount_)
                due.push_back({e->deadline - now, e->seq, w.id});
            else
                notYet.push_back(w);
        }
        for (const Waiting& w : notYet) PushTimed(heap, w);
    };
    if (!scaledWaits_.empty() && time_ + kEpsilon >= scaledWaits_.front().deadline) takeTimed(scaledWaits_, time_);
    if (!realWaits_.empty() && realTime_ + kEpsilon >= realWaits_.front().deadline) takeTimed(realWaits_, realTime_);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        // The value is deadline minus now, so the most overdue come first: at time 5, deadlines
        // 4.9 and 4.98 give -0.1 and -0.02, and both go before frame waits at 0. It also lets
        // scaled and real waits be compared.
        if (a.overdue != b.overdue) return a.overdue < b.overdue;
        return a.seq < b.seq;
    });
    ResumeDue(due);
}

// ---------------------------------------------------------------- invocations

void Engine::Invoke(Component& owner, const std::string& method, float delay, float rate) {
    // A negative delay counts as none, and a rate of zero or less means a single call.
    invocations_.push_back({owner.id_, &owner, method, time_ + std::max(0.f, delay), rate, ++seq_});
    nextInvocation_ = std::min(nextInvocation_, invocations_.back().due);
}

void Engine::CancelInvoke(const Component& owner, const std::string* method) {
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                      [&](const Invocation& i) {
                                          // Both pointer and id must match, as a new component may
                                          // lie at a freed one's address.
                                          return i.owner == &owner && i.ownerId == owner.id_ &&
                                                 (!method || i.method == *method);
                                      }),
                       invocations_.end());
}

bool Engine::IsInvoking(const Component& owner, const std::string& method) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) {
        return i.owner == &owner && i.ownerId == owner.id_ && i.method == method;
    });
}

// Makes one call, then looks at the whole list again, because the method may add or cancel
// invocations.
void Engine::RunInvocations() {
    for (;;) {
        // The earliest due invocation, ties by the order they were asked for.
        auto best = invocations_.end();
        double next = std::numeric_limits<double>::infinity();
        for (auto it = invocations_.begin(); it != invocations_.end(); ++it) {
            if (it->due > time_ + kEpsilon) {
                next = std::min(next, it->due);
                continue;
            }
            if (best == invocations_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq))
                best = it;
        }
        if (best == invocations_.end()) {
            nextInvocation_ = next;
            return;
        }
        Invocation inv = *best;
        if (!IsAlive(inv.ownerId)) {
            invocations_.erase(best);
            continue;
        }
        if (inv.rate > 0) {
            // Moved on before the call, so the method can cancel its own repeat. Adding to the old
            // due time keeps the rhythm and catches up: due 1.0 at rate 0.25 and time 1.5 gives
            // three calls, for 1.0, 1.25 and 1.5, and leaves 1.75.
            best->due += inv.rate;
            best->seq = ++seq_;
        } else {
            invocations_.erase(best);
        }
        if (!inv.owner->Receive(inv.method, {}))
            Log::Write("Invoke: ", inv.owner->name(), " has no method ", inv.method);
    }
}

void Engine::Post(std::function<void()> fn, int frames) {
    // At least one frame on: posted in frame 10 with 0 or 1, it runs in frame 11.
    posted_.push_back({std::move(fn), frameCount_ + std::max(1, frames), ++seq_});
}

void Engine::RunPosted() {
    // Taken out before any of them runs, as a callback may post again and grow posted_.
    std::vector<Posted> due;
    for (auto it = posted_.begin(); it != posted_.end();) {
        if (it->dueFrame <= frameCount_) {
            due.push_back(std::move(*it));
            it = posted_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) { return a.seq < b.seq; });
    for (auto& p : due) p.fn();
}

// ---------------------------------------------------------------- application events

void Engine::SendApplicationFocus(bool focused) {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationFocus(focused); });
    // Comes after the handlers, so that what they stored on the event is written out too.
    prefs_->Flush();
}
void Engine::SendApplicationPause(bool paused) {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
    prefs_->Flush();
}
void Engine::SendApplicationQuit() {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationQuit(); });
    prefs_->Flush();
}

}  // namespace corvana
