#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace corvana;

namespace {

// Records every callback it gets into a shared journal.
struct Journal : Component {
    std::vector<std::string>* out;
    std::string id;
    Journal(std::vector<std::string>* o, std::string i) : out(o), id(std::move(i)) {}
    void Log(const std::string& what) { out->push_back(id + ":" + what); }
    void Awake() override { Log("awake"); }
    void OnEnable() override { Log("enable"); }
    void OnDisable() override { Log("disable"); }
    void Start() override { Log("start"); }
    void Update() override { Log("update"); }
    void FixedUpdate() override { Log("fixed"); }
    void LateUpdate() override { Log("late"); }
    void OnDestroy() override { Log("destroy"); }
};

struct Plain : Component {};

constexpr float kFrame = 0.02f;  // one fixed step per frame keeps the journal short

TEST(EngineLifecycle, CallbacksRunInFrameOrder) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    GameObject& obj = engine.CreateObject("a");
    obj.AddComponent<Journal>(&j, "a");
    EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "a:enable"}));  // at once, inside AddComponent
    j.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
}

TEST(EngineLifecycle, EnableOnlyWhenHiddenObjectIsShown) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    GameObject& parent = engine.CreateObject("p");
    GameObject& child = engine.CreateObject("c", &parent);
    child.AddComponent<Journal>(&j, "c");
    j.clear();
    parent.SetActive(true);  // already shown: nothing
    EXPECT_TRUE(j.empty());
    parent.SetActive(false);
    EXPECT_EQ(j, (std::vector<std::string>{"c:disable"}));
    j.clear();
    child.SetActive(false);  // parent hidden: no change in hierarchy state
    parent.SetActive(true);
    EXPECT_TRUE(j.empty());
    child.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c:enable"}));
}

TEST(EngineLifecycle, ComponentOnInactiveObjectWakesOnFirstShow) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    GameObject& obj = engine.CreateObject("a");
    obj.SetActive(false);
    obj.AddComponent<Journal>(&j, "a");
    engine.Frame(kFrame);
    EXPECT_TRUE(j.empty());
    obj.SetActive(true);
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:fixed", "a:update", "a:late"}));
}

TEST(EngineLifecycle, DestructionTakesEffectAtFrameEnd) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    GameObject& obj = engine.CreateObject("a");
    GameObject& child = engine.CreateObject("kid", &obj);
    auto& comp = child.AddComponent<Journal>(&j, "kid");
    Ref<GameObject> ref(obj);
    Ref<Journal> compRef(comp);
    engine.Frame(kFrame);
    j.clear();
    engine.Destroy(obj);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(engine.Find("a"), nullptr);
    engine.Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(j, (std::vector<std::string>{"kid:disable", "kid:destroy"}));
}

// Components that inherit their handlers from one that has them, interleaved
// with ones that have none, keep creation order through the passes.
struct OnlyFixed : Component {
    std::vector<std::string>* out;
    explicit OnlyFixed(std::vector<std::string>* o) : out(o) {}
    void FixedUpdate() override { out->push_back("only-fixed:fixed"); }
};
struct InheritsJournal : Journal {
    using Journal::Journal;
};

TEST(EngineLifecycle, HandlersReachSubclassesInCreationOrderAroundComponentsWithout) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    engine.CreateObject("a").AddComponent<Journal>(&j, "a");
    engine.CreateObject("p").AddComponent<Plain>();
    engine.CreateObject("f").AddComponent<OnlyFixed>(&j);
    GameObject& later = engine.CreateObject("b");
    later.SetActive(false);
    later.AddComponent<InheritsJournal>(&j, "b");
    engine.CreateObject("c").AddComponent<InheritsJournal>(&j, "c");
    engine.Frame(kFrame);
    j.clear();
    later.SetActive(true);  // shown late, it still runs in its creation place
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"b:awake", "b:enable", "b:start", "a:fixed", "only-fixed:fixed", "b:fixed",
                                           "c:fixed", "a:update", "b:update", "c:update", "a:late", "b:late",
                                           "c:late"}));
}

// A handler that changes a later component's state changes what the same
// pass does with it: the pass reads the state as it is when it gets there.
struct Actor : Component {
    std::function<void()> act;
    void Update() override {
        if (act) std::exchange(act, nullptr)();
    }
};
struct Target : Component {
    int* updates;  // outside, as the target may be gone
    explicit Target(int* n) : updates(n) {}
    void Update() override { ++*updates; }
};

TEST(EngineLifecycle, AChangeMadeInAPassReachesLaterComponentsInThatPass) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject& hidden, GameObject& parent, Target&)> act;
        bool hiddenAtFirst;  // the target starts under the hidden object
        int updatesThatFrame;
    };
    const Case cases[] = {
        {"disable it", [](Engine&, GameObject&, GameObject&, Target& t) { t.SetEnabled(false); }, false, 0},
        {"hide its object", [](Engine&, GameObject&, GameObject&, Target& t) { t.gameObject().SetActive(false); },
         false, 0},
        {"hide its parent", [](Engine&, GameObject&, GameObject& p, Target&) { p.SetActive(false); }, false, 0},
        {"destroy its object", [](Engine& e, GameObject&, GameObject&, Target& t) { e.Destroy(t.gameObject()); },
         false, 0},
        {"destroy its parent", [](Engine& e, GameObject&, GameObject& p, Target&) { e.Destroy(p); }, false, 0},
        {"move it under a hidden object",
         [](Engine&, GameObject& h, GameObject&, Target& t) { t.transform().SetParent(&h.transform()); }, false, 0},
        {"show it again", [](Engine&, GameObject& h, GameObject&, Target&) { h.SetActive(true); }, true, 1},
        {"disable and enable it",
         [](Engine&, GameObject&, GameObject&, Target& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        auto& actor = engine.CreateObject("actor").AddComponent<Actor>();
        GameObject& hidden = engine.CreateObject("hidden");
        GameObject& parent = engine.CreateObject("parent");
        int updates = 0;
        auto& target = engine.CreateObject("target", &parent).AddComponent<Target>(&updates);
        engine.Frame(kFrame);  // the target starts
        ASSERT_EQ(updates, 1);
        hidden.SetActive(false);
        if (c.hiddenAtFirst) {
            target.transform().SetParent(&hidden.transform());
            engine.Frame(kFrame);
            ASSERT_EQ(updates, 1);
        }
        actor.act = [&] { c.act(engine, hidden, parent, target); };
        engine.Frame(kFrame);
        EXPECT_EQ(updates - 1, c.updatesThatFrame);
    }
}

// The engine keeps each component's callable handlers in a slot that a later
// component reuses once the destroyed one has left every list: the newcomers
// run from their first frame, in creation order, and the destroyed never again.
TEST(EngineLifecycle, ComponentsMadeAfterDestructionsRunInCreationOrder) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    engine.CreateObject("a").AddComponent<Journal>(&j, "a");
    GameObject& b = engine.CreateObject("b");
    b.AddComponent<Journal>(&j, "b");
    GameObject& c = engine.CreateObject("c");
    auto& c1 = c.AddComponent<Journal>(&j, "c1");
    c.AddComponent<Journal>(&j, "c2");
    engine.Frame(kFrame);
    engine.Destroy(b);
    engine.DestroyComponent(c1);
    engine.CreateObject("d").AddComponent<Journal>(&j, "d");  // the slots are not free yet
    j.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"d:start", "a:fixed", "c1:fixed", "c2:fixed", "d:fixed", "a:update",
                                           "c1:update", "c2:update", "d:update", "a:late", "c1:late", "c2:late",
                                           "d:late", "c1:disable", "c1:destroy", "b:disable", "b:destroy"}));
    GameObject& e = engine.CreateObject("e");
    e.SetActive(false);  // takes a freed slot and sleeps in it
    e.AddComponent<Journal>(&j, "e");
    engine.CreateObject("f").AddComponent<Journal>(&j, "f");
    engine.CreateObject("g").AddComponent<Journal>(&j, "g");  // one more than was freed
    engine.Frame(kFrame);
    engine.Destroy(c);  // the lists are compacted again while e sleeps
    engine.Frame(kFrame);
    e.SetActive(true);
    j.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"e:start", "a:fixed", "d:fixed", "e:fixed", "f:fixed", "g:fixed",
                                           "a:update", "d:update", "e:update", "f:update", "g:update", "a:late",
                                           "d:late", "e:late", "f:late", "g:late"}));
}

// A pass lists a component from its start, in its creation place, whatever
// the order the hidden ones are shown in.
TEST(EngineLifecycle, ComponentsShownLateRunInCreationOrder) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    std::vector<GameObject*> objs;
    for (const char* name : {"a", "b", "c", "d"}) {
        GameObject& o = engine.CreateObject(name);
        if (objs.size() % 2 == 0) o.SetActive(false);  // a and c
        o.AddComponent<Journal>(&j, name);
        objs.push_back(&o);
    }
    engine.Frame(kFrame);
    objs[2]->SetActive(true);
    engine.Frame(kFrame);
    objs[0]->SetActive(true);
    engine.Frame(kFrame);
    j.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"a:fixed", "b:fixed", "c:fixed", "d:fixed", "a:update", "b:update",
                                           "c:update", "d:update", "a:late", "b:late", "c:late", "d:late"}));
}

// Its Update is overloaded, so only a call of the base version shows that it
// has none; the list then drops it and no one else, not even a component
// that sleeps meanwhile.
struct OverloadsUpdate : Component {
    using Component::Update;
    void Update(int) {}
};

TEST(EngineLifecycle, AComponentFoundWithoutAHandlerLeavesThatListAlone) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Journal>(&j, "a");
    GameObject& o = engine.CreateObject("o");
    o.SetActive(false);
    auto& overloads = o.AddComponent<OverloadsUpdate>();
    engine.CreateObject("c").AddComponent<Journal>(&j, "c");
    engine.Frame(kFrame);
    a.SetActive(false);
    o.SetActive(true);
    engine.Frame(kFrame);  // its first call finds no handler while a sleeps
    EXPECT_FALSE(overloads.MayHandle(Component::kUpdate));
    a.SetActive(true);
    j.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"a:fixed", "c:fixed", "a:update", "c:update", "a:late", "c:late"}));
}

TEST(EngineLookup, FindsActiveObjectsOnlyByNameAndTag) {
    Engine engine;
    GameObject& a = engine.CreateObject("Ball(Clone)");
    a.SetTag("Ball");
    GameObject& b = engine.CreateObject("Hidden");
    b.SetTag("Ball");
    b.SetActive(false);
    EXPECT_EQ(engine.Find("Ball(Clone)"), &a);
    EXPECT_EQ(engine.Find("Hidden"), nullptr);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Ball").size(), 1u);
    a.SetActive(false);
    EXPECT_EQ(engine.FindWithTag("Ball"), nullptr);
}

TEST(EngineTime, FixedStepsFollowScaledTime) {
    std::vector<std::string> j;  // outlives the engine, which logs into it as it tears down
    Engine engine;
    engine.CreateObject("a").AddComponent<Journal>(&j, "a");
    auto fixedCount = [&] { return std::count(j.begin(), j.end(), "a:fixed"); };
    engine.Frame(0.05f);  // 2.5 steps: two now, the half carries over
    EXPECT_EQ(fixedCount(), 2);
    engine.Frame(0.05f);
    EXPECT_EQ(fixedCount(), 5);
    engine.SetTimeScale(0);
    engine.Frame(0.05f);
    EXPECT_EQ(fixedCount(), 5);
    EXPECT_FLOAT_EQ(engine.unscaledDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine.deltaTime(), 0.f);
}

// ---- routines ----

struct Waiter : Component {
    std::vector<std::string> steps;
    Routine Timed(float seconds, std::string tag) {
        steps.push_back(tag + ":begin");
        co_await WaitForSeconds(seconds);
        steps.push_back(tag + ":" + std::to_string(Time::frameCount()));
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        steps.push_back("real:" + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            steps.push_back("frame:" + std::to_string(Time::frameCount()));
        }
    }
};

TEST(EngineRoutines, FirstSegmentRunsInsideTheCaller) {
    Engine engine;
    auto& w = engine.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.Timed(1, "t"));
    EXPECT_EQ(w.steps, (std::vector<std::string>{"t:begin"}));
}

TEST(EngineRoutines, ScaledWaitsResumeAtTheirDeadlineAndStandStillAtTimeScaleZero) {
    Engine engine;
    auto& w = engine.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.Timed(0.25f, "t"));
    w.StartRoutine(w.Real(0.25f));
    engine.SetTimeScale(0);
    for (int i = 0; i < 5; ++i) engine.Frame(0.1f);
    // Real time went on; scaled time did not.
    EXPECT_EQ(w.steps, (std::vector<std::string>{"t:begin", "real:3"}));
    engine.SetTimeScale(1);
    for (int i = 0; i < 5; ++i) engine.Frame(0.1f);
    EXPECT_EQ(w.steps.back(), "t:8");
}

TEST(EngineRoutines, DueRoutinesWakeInDeadlineOrderThenScheduleOrder) {
    Engine engine;
    auto& w = engine.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.Timed(0.3f, "late"));
    w.StartRoutine(w.Timed(0.1f, "early"));
    w.StartRoutine(w.Timed(0.1f, "early2"));
    w.steps.clear();
    engine.Frame(0.5f);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"early:1", "early2:1", "late:1"}));
}

TEST(EngineRoutines, OneFrameWaitsAndStops) {
    Engine engine;
    GameObject& obj = engine.CreateObject("w");
    auto& w = obj.AddComponent<Waiter>();
    w.StartRoutine(w.Frames());
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    obj.SetActive(false);  // deactivation ends the owner's routines
    obj.SetActive(true);
    engine.Frame(kFrame);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"frame:1", "frame:2"}));

    auto id = w.StartRoutine(w.Timed(0.01f, "x"));
    EXPECT_TRUE(engine.RoutineRunning(id));
    w.StopRoutine(id);
    EXPECT_FALSE(engine.RoutineRunning(id));
    engine.Frame(kFrame);
    EXPECT_EQ(w.steps.back(), "x:begin");
}

// Starts routines from its handlers, to see which pass first resumes them.
struct Starter : Component {
    std::vector<std::string>* out;
    bool fromFixed = false, fromUpdate = false;
    explicit Starter(std::vector<std::string>* o) : out(o) {}
    Routine Step(std::string tag) {
        co_await NextFixedStep();
        out->push_back(tag + ":step" + std::to_string(Engine::Current().fixedStepCount()));
    }
    Routine Soon(std::string tag) {
        co_await WaitForSeconds(0);
        out->push_back(tag + ":frame" + std::to_string(Time::frameCount()));
    }
    Routine When(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        out->push_back("until:frame" + std::to_string(Time::frameCount()));
    }
    void FixedUpdate() override {
        if (std::exchange(fromFixed, false)) StartRoutine(Step("fixed"));
    }
    void Update() override {
        if (std::exchange(fromUpdate, false)) StartRoutine(Soon("update"));
    }
};

TEST(EngineRoutines, AWaitStartedInAPassIsFirstDueInTheNextOne) {
    std::vector<std::string> out;
    Engine engine;
    auto& s = engine.CreateObject("s").AddComponent<Starter>(&out);
    engine.Frame(kFrame);  // started
    s.fromFixed = s.fromUpdate = true;
    engine.Frame(kFrame);  // step 2 and frame 2 start them
    engine.Frame(kFrame);
    EXPECT_EQ(out, (std::vector<std::string>{"fixed:step3", "update:frame3"}));

    // A stopped and restarted wait resumes once, on the restart's schedule.
    out.clear();
    bool flag = false;
    auto first = s.StartRoutine(s.When(&flag));
    s.StopRoutine(first);
    s.StartRoutine(s.When(&flag));
    engine.Frame(kFrame);
    flag = true;
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_EQ(out, (std::vector<std::string>{"until:frame5"}));
}

TEST(EngineRoutines, ManyOwnersStopTheirOwnRoutinesOnly) {
    Engine engine;
    std::vector<GameObject*> objects;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 200; ++i) {
        objects.push_back(&engine.CreateObject("w"));
        waiters.push_back(&objects.back()->AddComponent<Waiter>());
        waiters.back()->StartRoutine(waiters.back()->Timed(0.05f, "t"));
        waiters.back()->StartRoutine(waiters.back()->Frames());
    }
    for (int i = 0; i < 200; i += 2) objects[static_cast<size_t>(i)]->SetActive(false);
    for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
    for (int i = 0; i < 200; ++i) {
        const auto& steps = waiters[static_cast<size_t>(i)]->steps;
        if (i % 2 == 0)
            EXPECT_EQ(steps, (std::vector<std::string>{"t:begin"})) << i;
        else
            EXPECT_EQ(steps, (std::vector<std::string>{"t:begin", "frame:1", "frame:2", "t:3", "frame:3"})) << i;
    }
}

struct SelfDestroyer : Component {
    bool after = false;
    Routine Run() {
        co_await NextFrame();
        Engine::Current().Destroy(gameObject());
        gameObject().SetActive(false);  // stops this very routine while it runs
        after = true;
        co_await NextFrame();
        after = false;
    }
};

TEST(EngineRoutines, ARoutineMayDeactivateItsOwnObject) {
    Engine engine;
    auto& s = engine.CreateObject("s").AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(s);
    s.StartRoutine(s.Run());
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_FALSE(ref);
}

// ---- invocations and messages ----

struct Counter : Component {
    int ticks = 0;
    int last = -1;
    std::string text;
    Counter() {
        OnMessage("Tick", [this] { ++ticks; });
        OnMessageInt("TimerComplete", [this](int v) { last = v; });
        OnMessageString("Say", [this](const std::string& s) { text = s; });
    }
};

TEST(EngineInvoke, DelayedRepeatingAndCancelled) {
    Engine engine;
    auto& c = engine.CreateObject("c").AddComponent<Counter>();
    c.Invoke("Tick", 0.1f);
    c.InvokeRepeating("TimerComplete", 0.f, 1.f);
    EXPECT_TRUE(c.IsInvoking("Tick"));
    engine.RunFor(0.05f, 0.05f);
    EXPECT_EQ(c.ticks, 0);
    engine.RunFor(0.1f, 0.05f);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_FALSE(c.IsInvoking("Tick"));
    c.InvokeRepeating("Tick", 0.5f, 0.5f);
    engine.RunFor(2.f, 0.05f);
    EXPECT_EQ(c.ticks, 5);
    c.CancelInvoke("Tick");
    engine.RunFor(2.f, 0.05f);
    EXPECT_EQ(c.ticks, 5);
    engine.SetTimeScale(0);
    c.Invoke("Tick", 0.1f);
    engine.RunFor(0.f);
    for (int i = 0; i < 20; ++i) engine.Frame(0.05f);
    EXPECT_EQ(c.ticks, 5);  // invocations stand still with the game clock
}

TEST(EngineMessages, SendBroadcastAndNobodyListening) {
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    GameObject& kid = engine.CreateObject("kid", &root);
    auto& a = root.AddComponent<Counter>();
    auto& b = kid.AddComponent<Counter>();
    root.AddComponent<Plain>();
    EXPECT_TRUE(root.SendMessage("TimerComplete", 7));
    EXPECT_EQ(a.last, 7);
    EXPECT_EQ(b.last, -1);
    root.BroadcastMessage("Say", std::string("hi"));
    EXPECT_EQ(b.text, "hi");
    EXPECT_FALSE(root.SendMessage("NoSuchMethod"));
    kid.SetActive(false);
    root.BroadcastMessage("Tick");
    EXPECT_EQ(b.ticks, 0);  // hidden objects hear nothing
}

// ---- scenes and singletons ----

struct Session : Component, Singleton<Session> {
    int loads = 0;
    void Awake() override { Engine::Current().ClaimInstance(*this); }
    void OnSceneLoaded(const std::string&) override { ++loads; }
};

// Asks for a scene from inside a frame and notes what it saw right after.
struct Loader : Component {
    std::string* seen;
    explicit Loader(std::string* s) : seen(s) {}
    void Update() override {
        Engine::Current().LoadScene("MainUI");
        *seen = Engine::Current().ActiveSceneName();
    }
};

TEST(EngineScenes, KeptObjectsSurviveAndLaterCopiesRemoveThemselves) {
    Engine engine;
    engine.RegisterScene("Start", [](Engine& e) {
        e.CreateObject("Session").AddComponent<Session>();
        e.CreateObject("Temp");
    });
    engine.RegisterScene("MainUI", [](Engine& e) {
        e.CreateObject("Session").AddComponent<Session>();  // a second copy
        e.CreateObject("Menu");
    });
    engine.LoadScene("Start");
    EXPECT_EQ(engine.ActiveSceneName(), "Start");
    Session* first = Session::Instance();
    ASSERT_NE(first, nullptr);

    std::string seen;
    Ref<Loader> loader(engine.Find("Temp")->AddComponent<Loader>(&seen));
    engine.Frame(kFrame);
    EXPECT_EQ(seen, "Start");  // the load waits for the end of the frame
    EXPECT_FALSE(loader);      // and took the start scene's objects with it
    EXPECT_EQ(engine.ActiveSceneName(), "MainUI");
    engine.Frame(kFrame);
    EXPECT_EQ(engine.Find("Temp"), nullptr);
    EXPECT_NE(engine.Find("Menu"), nullptr);
    EXPECT_EQ(Session::Instance(), first);
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(engine.FindObjectsOfType<Session>().size(), 1u);
}

TEST(EnginePost, CallbacksArriveOnALaterFrameInOrder) {
    Engine engine;
    std::vector<int> got;
    engine.Post([&] { got.push_back(2); }, 2);
    engine.Post([&] { got.push_back(1); }, 1);
    engine.Post([&] { got.push_back(3); }, 2);
    EXPECT_TRUE(got.empty());
    engine.Frame(kFrame);
    EXPECT_EQ(got, (std::vector<int>{1}));
    engine.Frame(kFrame);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
}

}  // namespace
