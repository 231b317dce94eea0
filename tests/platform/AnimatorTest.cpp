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
// every change a read could see, and only then.
TEST(Animator, RevisionMovesExactlyWhenAReadCouldDiffer) {
    Engine engine;
    Animator& a = engine.CreateObject("rig").AddComponent<Animator>();
    a.SetBool("Ground", true);
    a.SetFloat("Speed", 0);
    a.SetTrigger("Jump");
    const size_t ground = a.Slot("Ground"), speed = a.Slot("Speed"), jump = a.Slot("Jump");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    const Case cases[] = {
        {"same bool again", [&] { a.SetBoolAt(ground, true); }, false},
        {"same bool by name", [&] { a.SetBool("Ground", true); }, false},
        {"other bool", [&] { a.SetBoolAt(ground, false); }, true},
        {"same float", [&] { a.SetFloatAt(speed, 0); }, false},
        {"minus zero", [&] { a.SetFloat("Speed", -0.f); }, true},
        {"other kind, same value", [&] { a.SetInteger("Speed", 0); }, true},
        {"consume a set trigger", [&] { a.ConsumeTriggerAt(jump); }, true},
        {"consume it again", [&] { a.ConsumeTriggerAt(jump); }, false},
        {"reset an unset trigger", [&] { a.ResetTrigger("Jump"); }, false},
        {"set it by name", [&] { a.SetTrigger("Jump"); }, true},
        {"consume by name", [&] { a.ConsumeTrigger("Jump"); }, true},
        {"a new slot", [&] { a.Slot("Dunk"); }, true},
        {"a new name", [&] { a.SetFloat("vSpeed", 0); }, true},
        {"reading", [&] { a.GetBoolAt(ground); a.GetFloat("Speed"); a.IsTriggerSet("Jump"); }, false},
    };
    for (const Case& c : cases) {
        const uint64_t before = a.revision();
        c.change();
        EXPECT_EQ(a.revision() != before, c.moves) << c.what;
    }
}

}  // namespace
