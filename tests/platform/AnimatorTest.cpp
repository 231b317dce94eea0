#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Engine.h"

using namespace corvana;

namespace {

TEST(Animator, ParametersKeepTheirKind) {
    Engine engine;
    Animator& a = engine.CreateObject("rig").AddComponent<Animator>();
    a.SetBool("Run", true);
    a.SetFloat("Speed", 2.5f);
    a.SetInteger("Pose", 3);
    EXPECT_TRUE(a.GetBool("Run"));
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(a.GetInteger("Pose"), 3);
    // Reading a parameter as another kind, or one never set, gives the default.
    EXPECT_FALSE(a.GetBool("Speed"));
    EXPECT_EQ(a.GetInteger("Speed"), 0);
    EXPECT_FALSE(a.GetBool("Missing"));
    EXPECT_FALSE(a.IsTriggerSet("Run"));
}

TEST(Animator, TriggerStaysUntilConsumedOrReset) {
    Engine engine;
    Animator& a = engine.CreateObject("rig").AddComponent<Animator>();
    a.SetTrigger("Jump");
    engine.Frame(0.02f);
    EXPECT_TRUE(a.IsTriggerSet("Jump"));  // no transition used it
    EXPECT_TRUE(a.ConsumeTrigger("Jump"));
    EXPECT_FALSE(a.ConsumeTrigger("Jump"));
    a.SetTrigger("Dunk");
    a.ResetTrigger("Dunk");
    EXPECT_FALSE(a.IsTriggerSet("Dunk"));
}

TEST(Animator, SlotsReadLikeNamesAndAMadeSlotReadsAsMissing) {
    Engine engine;
    Animator& a = engine.CreateObject("rig").AddComponent<Animator>();
    a.SetFloat("Speed", 2.5f);
    const size_t speed = a.Slot("Speed"), ground = a.Slot("Ground"), dunk = a.Slot("Dunk");
    EXPECT_EQ(a.Slot("Speed"), speed);
    EXPECT_FLOAT_EQ(a.GetFloatAt(speed), 2.5f);
    EXPECT_FALSE(a.GetBoolAt(speed));  // a float read as a bool
    // Made by the reader, before any setter: missing in every way.
    EXPECT_FALSE(a.HasParameter("Ground"));
    EXPECT_FALSE(a.GetBoolAt(ground));
    EXPECT_EQ(a.GetInteger("Ground"), 0);
    EXPECT_FALSE(a.ConsumeTriggerAt(dunk));
    a.SetBool("Ground", true);
    a.SetTrigger("Dunk");
    EXPECT_TRUE(a.HasParameter("Ground"));
    EXPECT_TRUE(a.GetBoolAt(ground));
    EXPECT_TRUE(a.ConsumeTriggerAt(dunk));
    EXPECT_FALSE(a.IsTriggerSet("Dunk"));
    a.SetInteger("Ground", 1);  // the last writer decides the kind
    EXPECT_FALSE(a.GetBoolAt(ground));
}

TEST(Animator, TransitionsFollowConditionsAndUseTheirTriggers) {
    Engine engine;
    Animator& a = engine.CreateObject("rig").AddComponent<Animator>();
    a.AddState("Idle");
    a.AddState("Run");
    a.AddState("Shoot");
    a.AddTransition({"Idle", "Run", {{"Speed", Animator::Op::Greater, 0.1f}}});
    a.AddTransition({"Run", "Idle", {{"Speed", Animator::Op::Less, 0.1f}}});
    a.AddTransition({"", "Shoot", {{"Shoot", Animator::Op::If}}});
    a.AddTransition({"Shoot", "Idle", {}, 0.5f});
    std::vector<std::string> seen;
    a.onStateChanged = [&](const std::string&, const std::string& to) { seen.push_back(to); };

    engine.Frame(0.02f);
    EXPECT_EQ(a.currentState(), "Idle");
    a.SetFloat("Speed", 1);
    engine.Frame(0.02f);
    EXPECT_EQ(a.currentState(), "Run");
    a.SetTrigger("Shoot");
    engine.Frame(0.02f);
    EXPECT_EQ(a.currentState(), "Shoot");
    EXPECT_FALSE(a.IsTriggerSet("Shoot"));
    engine.RunFor(0.3f, 0.02f);
    EXPECT_EQ(a.currentState(), "Shoot");  // exit time not reached
    engine.RunFor(0.3f, 0.02f);
    EXPECT_EQ(a.currentState(), "Run");    // back through Idle, speed still up
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Run", "Shoot", "Idle", "Run"}));
}

// Readers keep what they read while the revision stands, so it must move on
// every change a read could see, and only then. The flag revision stands
// through changes of float values alone, and moves with every other.
TEST(Animator, RevisionsMoveExactlyWhenAReadCouldDiffer) {
    Engine engine;
    Animator& a = engine.CreateObject("rig").AddComponent<Animator>();
    a.SetBool("Ground", true);
    a.SetFloat("Speed", 0);
    a.SetTrigger("Jump");
    const size_t ground = a.Slot("Ground"), speed = a.Slot("Speed"), jump = a.Slot("Jump");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves, flagsMove;
    };
    const Case cases[] = {
        {"same bool again", [&] { a.SetBoolAt(ground, true); }, false, false},
        {"same bool by name", [&] { a.SetBool("Ground", true); }, false, false},
        {"other bool", [&] { a.SetBoolAt(ground, false); }, true, true},
        {"same float", [&] { a.SetFloatAt(speed, 0); }, false, false},
        {"other float", [&] { a.SetFloatAt(speed, 2.5f); }, true, false},
        {"minus zero", [&] { a.SetFloat("Speed", -0.f); }, true, false},
        {"other kind, same value", [&] { a.SetInteger("Speed", 0); }, true, true},
        {"other int", [&] { a.SetInteger("Speed", 3); }, true, true},
        {"a float again", [&] { a.SetFloatAt(speed, 3); }, true, true},
        {"consume a set trigger", [&] { a.ConsumeTriggerAt(jump); }, true, true},
        {"consume it again", [&] { a.ConsumeTriggerAt(jump); }, false, false},
        {"reset an unset trigger", [&] { a.ResetTrigger("Jump"); }, false, false},
        {"set it by name", [&] { a.SetTrigger("Jump"); }, true, true},
        {"consume by name", [&] { a.ConsumeTrigger("Jump"); }, true, true},
        {"a new slot", [&] { a.Slot("Dunk"); }, true, true},
        {"a slot's first float", [&] { a.SetFloatAt(a.Slot("Dunk"), 0); }, true, true},
        {"a new float name", [&] { a.SetFloat("vSpeed", 0); }, true, true},
        {"reading", [&] { a.GetBoolAt(ground); a.GetFloat("Speed"); a.IsTriggerSet("Jump"); }, false, false},
    };
    for (const Case& c : cases) {
        const uint64_t before = a.revision(), flagsBefore = a.flagRevision();
        c.change();
        EXPECT_EQ(a.revision() != before, c.moves) << c.what;
        EXPECT_EQ(a.flagRevision() != flagsBefore, c.flagsMove) << c.what;
    }
}

// Reads an animator's clock in its own place in the per-frame pass.
struct ClockReader : Component {
    Animator* animator = nullptr;
    std::vector<float> seen;
    void Update() override { seen.push_back(animator->stateTime()); }
};

// An animator with no transitions leaves its clock to the engine's per-frame
// pass. Read just before and just after the animator's place in that pass,
// the clock must show, to the bit, what the animator's own Update would have
// made of it: at each frame time, time scale and speed, standing still while
// the animator is disabled or hidden, and across the switches to and from
// running its Update for a state to choose or transitions to follow.
TEST(Animator, AClockLeftToTheEngineReadsAsIfUpdateRanInItsPlace) {
    Engine engine;
    auto& before = engine.CreateObject("before").AddComponent<ClockReader>();
    GameObject& rig = engine.CreateObject("rig");
    Animator& a = rig.AddComponent<Animator>();
    auto& after = engine.CreateObject("after").AddComponent<ClockReader>();
    before.animator = after.animator = &a;

    std::vector<float> wantBefore, wantAfter;
    float t = 0, speed = 1, scale = 1;
    // One frame: the reference clock moves as Update moves it, when it runs.
    auto frame = [&](float dt, bool runs, bool restarts = false) {
        wantBefore.push_back(t);
        if (runs) {
            if (restarts) t = 0;
            t += dt * scale * speed;
        }
        wantAfter.push_back(t);
        engine.Frame(dt);
    };
    frame(0.02f, true);
    frame(1.f / 60.f, true);
    frame(0.035f, true);
    a.SetSpeed(speed = 0.7f);
    frame(1.f / 60.f, true);
    engine.SetTimeScale(scale = 0.3f);
    frame(1.f / 60.f, true);
    engine.SetTimeScale(scale = 1);
    a.SetEnabled(false);
    frame(1.f / 60.f, false);
    a.SetEnabled(true);
    rig.SetActive(false);
    frame(1.f / 60.f, false);
    rig.SetActive(true);
    a.AddState("Idle");  // a state to choose: Update runs, chooses it, and hands the clock back
    EXPECT_EQ(a.stateTime(), t);
    frame(1.f / 60.f, true, true);
    frame(0.025f, true);
    a.AddTransition({"Idle", "Run", {{"Go", Animator::Op::If}}});
    frame(1.f / 60.f, true);
    a.SetBool("Go", true);
    frame(1.f / 60.f, true);
    t = 0;  // entered Run after the clock moved
    wantAfter.back() = 0;
    frame(0.02f, true);
    a.SetBool("Go", false);
    a.Play("Idle");
    t = 0;
    frame(1.f / 60.f, true);

    EXPECT_EQ(before.seen, wantBefore);
    EXPECT_EQ(after.seen, wantAfter);
    EXPECT_EQ(a.stateTime(), t);
    EXPECT_EQ(a.speed(), 0.7f);
    EXPECT_EQ(a.currentState(), "Idle");
}

}  // namespace
