#include <gtest/gtest.h>

#include <cmath>

#include "match/FixedWidthCamera.h"
#include "match/GameRoster.h"
#include "match/MatchLineup.h"
#include "MatchFixture.h"

using namespace corvana;
using namespace corvana::testing_match;
using Src = OpponentLook::ColorSource;

TEST(MatchLineupValues, SizeScale) {
    const std::pair<int, float> rows[] = {{0, 0.95f}, {25, 1.0f}, {50, 1.05f}, {80, 1.05f}, {10, 0.97f}};
    for (auto [stat, scale] : rows) EXPECT_NEAR(GameRoster::GetScaleFromSizeStat(stat), scale, 1e-6f) << stat;
}

TEST(MatchLineupValues, ShootingArchAndDefendedMultiplier) {
    struct { float s, o; bool bonus; float arch, def; } rows[] = {
        {30, 30, false, 75, 0.575f},
        {30, 30, true, 82.5f, 0.7875f},
        {90, 10, true, 90, 1},     // capped at a ratio of 1
        {0, 40, false, 60, 0.15f},
        {0, 0, false, 75, 0.575f},  // no stat on either side: even, not NaN
        {0, 0, true, 82.5f, 0.7875f},
    };
    for (auto& r : rows) {
        float arch = GameRoster::ShootingArchFor(r.s, r.o, r.bonus);
        float def = GameRoster::DefendedMultiplierFor(r.s, r.o, r.bonus);
        EXPECT_FALSE(std::isnan(arch));
        EXPECT_NEAR(arch, r.arch, 1e-4f) << r.s << " vs " << r.o;
        EXPECT_NEAR(def, r.def, 1e-4f) << r.s << " vs " << r.o;
    }
    EXPECT_FLOAT_EQ(GameRoster::EnergyRegenerationFor(false), 1.15f);
    EXPECT_FLOAT_EQ(GameRoster::EnergyRegenerationFor(true), 1.5f);
}

TEST(MatchLineupLooks, OpponentByComputerNumber) {
    // n 0: jersey 23, shoes 0, arm band the jersey's colour, pants 4, head 38 (41 after halftime).
    auto a = MatchLineup::ForComputer(0, false, false, 100, 50, 60);
    EXPECT_EQ(a.jerseyIndex, 23);
    EXPECT_EQ(a.shoesIndex, 0);
    EXPECT_EQ(a.armBand, Src::JerseyColor);
    EXPECT_EQ(a.pants, Src::Fixed4);
    EXPECT_EQ(a.headNum, 38);
    EXPECT_EQ(MatchLineup::ForComputer(0, false, true, 100, 50, 60).headNum, 41);
    // Smaller tables wrap: 38 mod 30, then +3.
    EXPECT_EQ(MatchLineup::ForComputer(0, false, true, 100, 50, 30).headNum, 11);
    // n 7: jersey 9, shoes 7, arm band the overlay colour, pants the jersey colour.
    auto b = MatchLineup::ForComputer(7, false, false, 100, 50, 60);
    EXPECT_EQ(b.jerseyIndex, 9);
    EXPECT_EQ(b.shoesIndex, 7);
    EXPECT_EQ(b.armBand, Src::JerseyOverlay);
    EXPECT_EQ(b.pants, Src::JerseyColor);
    // n 4 (even, not a multiple of 3): arm band 4, pants the overlay colour.
    auto c = MatchLineup::ForComputer(4, false, false, 100, 50, 60);
    EXPECT_EQ(c.armBand, Src::Fixed4);
    EXPECT_EQ(c.pants, Src::JerseyOverlay);
    EXPECT_EQ(MatchLineup::ResolveColor(c.armBand, 9, 17), 4);
    EXPECT_EQ(MatchLineup::ResolveColor(c.pants, 9, 17), 17);
    // The scrimmage: jersey 5, shoes 0, head 14 in both halves.
    for (bool second : {false, true}) {
        auto s = MatchLineup::ForComputer(12, true, second, 100, 50, 60);
        EXPECT_EQ(s.jerseyIndex, 5);
        EXPECT_EQ(s.shoesIndex, 0);
        EXPECT_EQ(s.headNum, 14);
    }
    // Empty tables never divide by zero.
    EXPECT_EQ(MatchLineup::ForComputer(3, false, false, 0, 0, 0).jerseyIndex, 0);
}

TEST(MatchCameraSize, ScreenShapes) {
    struct { float w, h; bool zoomOff; float size; } rows[] = {
        {1920, 1080, false, 1.6875f},
        {1024, 768, false, 2.25f},
        {2000, 1000, true, -1},  // left as the scene set it
        {2000, 1000, false, 1.5f},
    };
    for (auto& r : rows)
        EXPECT_NEAR(FixedWidthCamera::SizeFor(r.w, r.h, 600, 600, false, r.zoomOff), r.size, 1e-5f) << r.w << "x" << r.h;
    EXPECT_LT(FixedWidthCamera::SizeFor(1920, 1080, 600, 600, true, false), 0);
    // The visible width is the design width / 100 on every shape.
    float s = FixedWidthCamera::SizeFor(1024, 768, 600, 600, false, false);
    EXPECT_NEAR(2 * s * 1024.f / 768.f, 6.f, 1e-4f);
}

using MatchRoster = DirectorFixture;

TEST_F(MatchRoster, HydrationDrainsToTheFloorAndDrinksRefill) {
    Build();
    GameRoster& r = *parts.roster;
    ASSERT_TRUE(r.starterPlayer);
    r.UsePlayerHydration(0.6f);
    EXPECT_FLOAT_EQ(r.GetPlayerHydration(0), 0.4f);
    EXPECT_FALSE(r.IsLowOnHydration());
    r.UsePlayerHydration(0.6f);
    EXPECT_FLOAT_EQ(r.GetPlayerHydration(0), GameRoster::DRAINED_THRESHOLD);
    EXPECT_TRUE(r.IsLowOnHydration());
    // The warning comes 1.25 s after the bar turns red, not at once.
    Advance(1.f);
    EXPECT_FALSE(r.warningShowing());
    Advance(0.4f);
    EXPECT_TRUE(r.warningShowing());
    // The bench player comes on: the warning goes and the starter stays drained.
    r.SetPlayerInGame(1);
    EXPECT_FALSE(r.warningShowing());
    EXPECT_FALSE(r.IsLowOnHydration());
    EXPECT_FLOAT_EQ(r.GetPlayerHydration(0), GameRoster::DRAINED_THRESHOLD);
    EXPECT_FALSE(r.AddPlayerHydration(1, 0.5f));  // already full
    EXPECT_TRUE(r.AddPlayerHydration(0, 0.5f));
    EXPECT_FLOAT_EQ(r.GetPlayerHydration(0), 0.55f);
    EXPECT_FLOAT_EQ(r.GetPlayerHydration(5), 1);
}

TEST_F(MatchRoster, BasketsDrainThePlayerOnTheCourtOutsideTheScrimmage) {
    Build();
    ASSERT_TRUE(PlayUntilLive());
    Random::QueueInts({99, 10});  // the crowd's reaction, then the drain roll (below 50)
    gc().BallInBasket(false, 0, false);
    EXPECT_NEAR(parts.roster->GetPlayerHydration(0), 1 - 2 * 0.25f, 1e-5f);
}
