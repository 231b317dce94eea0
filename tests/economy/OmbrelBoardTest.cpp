/*
 * Drops a ball through a peg board in simulated physics and checks which prize it pays, how the
 * prize table is built and labelled, and the sounds and colours on the way. SetUp builds the
 * board; a test fills the table with GenerateSlots, calls Reset and Drop on the ball and steps the
 * engine until RecordingHooks receives a slot. Rolls are queued or seeded and frames have a fixed
 * length, so that runs can repeat. A ball that no trigger reports is paid for the nearest slot
 * once kAwardAfterDrop seconds have passed, and tests tell this apart from a landing by waiting
 * less or by reading the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "economy/ombrel/IListExtensions.h"
#include "economy/ombrel/Ombrel.h"
#include "economy/ombrel/OmbrelBoard.h"
#include "economy/ombrel/OmbrelBoardHooks.h"
#include "economy/ombrel/Peg.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "economy/ombrel/PrizeSlotTrigger.h"
#include "economy/ombrel/PrizeSlotUIHolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Renderer.h"

namespace corvana {
namespace {

using Type = PrizeSlot::SlotType;
using L = OmbrelBoardLayout;

// Slots are copied, so a reported prize can still be compared after the table is rebuilt.
struct RecordingHooks : OmbrelBoardHooks {
    std::vector<PrizeSlot> reached;
    void ReachedSlot(const PrizeSlot& slot) override { reached.push_back(slot); }
};

// Stands in for the run-long sound player: keeps every message it is sent.
class SoundLog : public Component {
public:
    std::vector<std::pair<std::string, float>> played;
    SoundLog() {
        for (const char* m : {"Play_ball_dribble", "Play_rattling_hinge", "Play_light_click_2"})
            OnMessage(m, [this, m](const Value& v) { played.push_back({m, ValueAsFloat(v)}); });
    }
};

class OmbrelBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearQueues();
        Log::SetCapture(true);
        Log::ClearCaptured();
        // The sound object is created before the board so that it exists when the board's parts
        // run their first frame.
        sounds = &engine.CreateObject("GameSounds").AddComponent<SoundLog>();
        board = BuildOmbrelBoard(engine, &hooks);
        engine.Frame(0);
    }
    void TearDown() override { Log::SetCapture(false); }

    Ombrel& ball() { return *board.ball; }
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += Engine::kFixedStep) engine.Frame(Engine::kFixedStep);
    }
    /// Holds the ball still over x, drops it and steps until a slot reports.
    /// Returns the reported slot's index in the table, or nothing by the limit.
    std::optional<int> DropFrom(float x, float limitSeconds = 30) {
        // A table the test has already built is kept, so the payout can be compared with the
        // test's own copy.
        if (board.prizeSlotHolder->slots.empty()) board.prizeSlotHolder->GenerateSlots(1);
        ball().hoverCentre.x = x;
        // A half width of 0 stops the swing. Reset then puts the ball in its waiting state, and
        // one frame moves it over x before Drop lets it go. Both hover settings stay changed for
        // later drops in the same test.
        ball().hoverHalfWidth = 0;
        ball().Reset();
        engine.Frame(Engine::kFixedStep);
        ball().Drop();
        return FallUntilReported(limitSeconds);
    }
    std::optional<int> FallUntilReported(float limitSeconds) {
        const size_t before = hooks.reached.size();
        for (float t = 0; t < limitSeconds && hooks.reached.size() == before; t += Engine::kFixedStep)
            engine.Frame(Engine::kFixedStep);
        // Exactly one new report counts as a result; none by the limit, or two in a single frame,
        // gives nothing.
        if (hooks.reached.size() != before + 1) return std::nullopt;
        return board.prizeSlotHolder->NearestSlot(ball().transform().position());
    }
    static std::vector<PrizeSlot> Sorted(std::vector<PrizeSlot> s) {
        // Entries equal in type and amount also have equal labels in this table, so their order
        // among themselves does not affect the comparison.
        std::sort(s.begin(), s.end(), [](const PrizeSlot& a, const PrizeSlot& b) {
            return std::pair(static_cast<int>(a.type), a.amount) < std::pair(static_cast<int>(b.type), b.amount);
        });
        return s;
    }

    Engine engine{{.headless = true, .dataDir = ""}};
    RecordingHooks hooks;
    SoundLog* sounds = nullptr;
    OmbrelBoardParts board;
};

TEST_F(OmbrelBoardTest, EveryRebuildHoldsTheElevenPrizesWithOneLabelPerSlot) {
    const std::vector<PrizeSlot> expected = {
        {100, Type::CashPrize, "100"}, {100, Type::CashPrize, "100"}, {100, Type::CashPrize, "100"},
        {200, Type::CashPrize, "200"}, {500, Type::CashPrize, "500"}, {900, Type::CashPrize, "900"},
        {900, Type::CashPrize, "900"}, {10, Type::GoldPrize, "10"},   {25, Type::GoldPrize, "25"},
        {1, Type::BagPrize, "1"},      {1, Type::BagPrize, "1"}};
    Random::Seed(5);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 30; ++i) {
        board.prizeSlotHolder->GenerateSlots(i + 1);
        engine.Frame(0);  // the old labels go at the end of the frame
        EXPECT_EQ(Sorted(board.prizeSlotHolder->slots), expected);
        std::vector<int> order;
        // Type and amount are packed into one number; the amounts stay below 1000, so different
        // prizes never share one.
        for (const PrizeSlot& s : board.prizeSlotHolder->slots) order.push_back(static_cast<int>(s.type) * 1000 + s.amount);
        orders.insert(order);
        for (int s = 0; s < L::kNumSlots; ++s) {
            auto labels = board.prizeSlotUIHolder->LabelsAt(s);
            ASSERT_EQ(labels.size(), 1u) << "slot " << s;
            EXPECT_EQ(labels[0]->label, board.prizeSlotHolder->slots[s].label);
            EXPECT_EQ(labels[0]->type, board.prizeSlotHolder->slots[s].type);
        }
    }
    EXPECT_GT(orders.size(), 25u) << "the table is shuffled before every drop";
}

TEST_F(OmbrelBoardTest, ShuffleIsAForwardFisherYatesOverTheGameRolls) {
    std::vector<int> list = {0, 1, 2, 3};
    // The swaps turn {0, 1, 2, 3} into {2, 1, 0, 3}, leave it, then give {2, 1, 3, 0}. The last
    // item has nothing left to swap with, so four items use three rolls.
    Random::QueueInts({2, 1, 3});  // i=0 takes j=2, i=1 stays, i=2 takes j=3
    IListExtensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{2, 1, 3, 0}));

    std::vector<int> one = {7};
    Random::QueueInts({42});
    IListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Drawing the queued 42 here also empties the queue for the next case.
    EXPECT_EQ(Random::Range(0, 100), 42) << "a single item draws no roll";

    std::vector<int> two = {1, 2};
    Random::QueueInts({1});
    IListExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
}

TEST_F(OmbrelBoardTest, RebuildRunsTwentyTimesAndTheLastTableCounts) {
    std::set<uint64_t> labelsMade;
    board.prizeSlotHolder->StartAnimateGenerateSlots(1);
    EXPECT_TRUE(board.prizeSlotHolder->rebuilding());
    for (int frame = 0; frame < 60; ++frame) {
        // Labels are gathered before each frame. A frame of 1/60 s is shorter than the 0.025 s
        // between rebuilds, so no table can come and go between two looks. The set counts a label
        // seen in several frames once, so 20 tables of 11 make 220.
        for (GameObject* o : engine.AllObjects())
            if (o->CompareTag(PrizeSlotUI::TAG)) labelsMade.insert(o->Id());
        engine.Frame(1 / 60.f);
    }
    EXPECT_FALSE(board.prizeSlotHolder->rebuilding()) << "20 runs 0.025 s apart end within a second";
    EXPECT_EQ(labelsMade.size(), 20u * L::kNumSlots);
    const auto table = board.prizeSlotHolder->slots;
    Step(1);
    EXPECT_EQ(board.prizeSlotHolder->slots, table);
}

TEST_F(OmbrelBoardTest, PinnedShuffleAndDropPayTheTableEntryOfTheLandingSlot) {
    // A pinned shuffle: each roll takes the last item, which reverses nothing
    // but rotates the first entry to the end.
    Random::QueueInts({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    // Eleven entries draw ten rolls, so the queue is used up here. DropFrom finds the table filled
    // and does not shuffle again.
    board.prizeSlotHolder->GenerateSlots(1);
    const auto table = board.prizeSlotHolder->slots;
    const auto landed = DropFrom(L::SlotCentreX(8) + 0.13f);
    ASSERT_TRUE(landed);
    ASSERT_EQ(hooks.reached.size(), 1u);
    EXPECT_EQ(hooks.reached[0], table[*landed]);
    auto labels = board.prizeSlotUIHolder->LabelsAt(*landed);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(labels[0]->reachedSlot) << "the reached slot's label flickers";
    // The same drop lands the same way: the physics alone decides.
    const auto again = DropFrom(L::SlotCentreX(8) + 0.13f);
    EXPECT_EQ(again, landed);
}

TEST_F(OmbrelBoardTest, SeededDropsFromTheSwingAllEndInASlotAndReachEverySlot) {
    Random::Seed(11);
    std::set<int> slotsReached;
    constexpr int kDrops = 150;
    for (int i = 0; i < kDrops; ++i) {
        ball().Reset();
        board.prizeSlotHolder->GenerateSlots(i + 1);
        Step(Random::Range(0.f, L::kHoverPeriod));  // the player presses at some moment of the swing
        ball().Drop();
        // Stops a second before the ball would be paid for the nearest slot, so a stuck ball fails
        // here instead of passing as a landing.
        const auto slot = FallUntilReported(Ombrel::kAwardAfterDrop - 1);
        ASSERT_TRUE(slot) << "drop " << i << " stuck at " << ball().transform().position().x << ","
                          << ball().transform().position().y;
        slotsReached.insert(*slot);
    }
    EXPECT_EQ(slotsReached.size(), static_cast<size_t>(L::kNumSlots));
    EXPECT_EQ(hooks.reached.size(), static_cast<size_t>(kDrops));
}

TEST_F(OmbrelBoardTest, BallBalancedOnAPegTipIsPushedOffAndLands) {
    // Straight down onto the tip of a peg in the second row: nothing but a push moves it.
    const Vec2 peg = OmbrelBoardLayout::PegRow(1)[3];
    // The limit again ends before the nearest-slot payment, and the log checks confirm that a push
    // freed the ball.
    const auto slot = DropFrom(peg.x, Ombrel::kAwardAfterDrop - 1);
    ASSERT_TRUE(slot);
    EXPECT_NE(Log::Captured().find("pushing it"), std::string::npos);
    EXPECT_EQ(Log::Captured().find("paying slot"), std::string::npos);
}

TEST_F(OmbrelBoardTest, BallThatFindsNoTriggerIsPaidTheNearestSlot) {
    // Without triggers nothing reports a landing, so the nearest-slot payment has to step in. The
    // 30 seconds given to DropFrom must be longer than kAwardAfterDrop for it to be seen.
    for (auto* trigger : engine.FindObjectsOfType<PrizeSlotTrigger>()) trigger->gameObject().SetActive(false);
    const auto slot = DropFrom(L::SlotCentreX(2) + 0.2f, 30);
    ASSERT_TRUE(slot);
    EXPECT_GE(ball().secondsSinceDrop(), Ombrel::kAwardAfterDrop);
    EXPECT_EQ(hooks.reached.back(), board.prizeSlotHolder->slots[*slot]);
    EXPECT_NE(Log::Captured().find("paying slot"), std::string::npos);
    Step(5);
    EXPECT_EQ(hooks.reached.size(), 1u) << "paid once";
}

TEST_F(OmbrelBoardTest, OnlyTheFirstTriggerABallEntersReports) {
    const auto first = DropFrom(L::SlotCentreX(5) + 0.1f);
    ASSERT_TRUE(first);
    // Picks a slot other than the one just reached: 1 if that was slot 0, otherwise 0.
    const int other = *first == 0 ? 1 : 0;
    auto* body = ball().GetComponent<Rigidbody2D>();
    // Entering a second slot within the same drop adds no report; the Reset further down is what
    // arms the ball again.
    body->MovePosition({L::SlotCentreX(other), L::kFloorY + 0.3f});
    Step(1);
    EXPECT_EQ(hooks.reached.size(), 1u);
    ball().Reset();  // the next ball reports again
    engine.Frame(Engine::kFixedStep);
    body->MovePosition({L::SlotCentreX(other), L::kFloorY + 0.6f});
    ball().Drop();
    Step(1);
    EXPECT_EQ(hooks.reached.size(), 2u);
}

TEST_F(OmbrelBoardTest, InSlotBouncesFadeToSilenceAndStopAfterSeven) {
    ASSERT_TRUE(DropFrom(L::SlotCentreX(3) + 0.1f));
    sounds->played.clear();
    GameObject* floor = engine.Find("Floor");
    ASSERT_NE(floor, nullptr);
    Collision2D hit;
    hit.gameObject = floor;
    // The landing may already have used up some bounces. If it made 2, the calls for i = 2 to 9
    // give 7 - 2 = 5 sounds, beginning with 0.34.
    const int already = ball().numBouncesInSlot;
    for (int i = already; i < 10; ++i) ball().OnCollisionEnter2D(hit);
    // Each bounce is 0.33 quieter than the one before until the value reaches 0, where it stays
    // instead of going negative. The silent fifth to seventh bounces are still sent; after the
    // seventh nothing is.
    const std::vector<float> fade = {1, 0.67f, 0.34f, 0.01f, 0, 0, 0};
    ASSERT_EQ(sounds->played.size(), fade.size() - static_cast<size_t>(already));
    for (size_t i = 0; i < sounds->played.size(); ++i) {
        EXPECT_EQ(sounds->played[i].first, "Play_ball_dribble");
        EXPECT_NEAR(sounds->played[i].second, fade[i + static_cast<size_t>(already)], 1e-4f) << i;
    }
}

TEST_F(OmbrelBoardTest, WaitingBallSwingsAboveTheBoardUntilDropped) {
    ball().Reset();
    auto* body = ball().GetComponent<Rigidbody2D>();
    std::set<int> xs;
    for (int i = 0; i < 100; ++i) {
        engine.Frame(1 / 60.f);
        EXPECT_FLOAT_EQ(ball().transform().position().y, L::kBallStart.y);
        EXPECT_LE(std::abs(ball().transform().position().x), L::kHoverHalfWidth + 1e-3f);
        // Positions are cut to tenths of a unit, 1.27 becoming 12, so tiny movements do not count
        // as new places.
        xs.insert(static_cast<int>(ball().transform().position().x * 10));
    }
    EXPECT_TRUE(body->isKinematic());
    EXPECT_GT(xs.size(), 20u) << "it swings";
    ball().Drop();
    Step(0.5f);
    EXPECT_LT(ball().transform().position().y, L::kBallStart.y - 0.5f) << "gravity takes over";
}

TEST_F(OmbrelBoardTest, HitPegFlashesThenCoolsDown) {
    Peg& peg = *board.pegs[0];
    auto* look = peg.spriteRenderer.Get();
    ASSERT_NE(look, nullptr);
    // The handler is called directly, without physics, and sets the first colour at once; the
    // second is in place by 0.12 s and the last by about 0.32 s.
    peg.OnCollisionEnter2D({});
    EXPECT_EQ(look->color, peg.hitColor1);
    Step(0.12f);
    EXPECT_EQ(look->color, peg.hitColor2);
    Step(0.2f);
    EXPECT_EQ(look->color, peg.hitColor3);
}

}  // namespace
}  // namespace corvana
