/*
 * Builds the complete gameplay scene without a person playing and checks what the two players and
 * the court look like after one frame. Each test first puts its choices into shared state (the
 * worn jersey or the session's mode), then calls Start, then compares the colours and textures on
 * the character rigs with entries of the item and sprite tables. Expected values are mostly looked
 * up in those tables, so the tests pin which entry is chosen rather than its exact colour.
 */
#include <gtest/gtest.h>

#include "career/ArenaSkinUtilities.h"
#include "career/Tournaments.h"
#include "match/GameController.h"
#include "match/GamePlayScene.h"
#include "match/MatchLineup.h"
#include "mechanics/Character.h"
#include "mechanics/CharacterRig.h"
#include "mechanics/Court.h"
#include "mechanics/CourtRenderer.h"
#include "mechanics/GameComputer.h"
#include "mechanics/PlayerController.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "state/SessionVars.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"

namespace corvana {
namespace {

/// The whole gameplay scene, started for a chosen match.
class MatchDressingTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{true, "", 3}};
    SessionVars* session = nullptr;
    GamePlayParts parts;

    // The session object must exist before Start, which writes to it, and before a test sets its
    // mode. Seeding and clearing the queues keeps random draws from depending on earlier tests.
    void SetUp() override {
        Random::Seed(3);
        Random::ClearQueues();
        session = &engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    }
    // The tournament number is set before the build, but the tournament object can be stored only
    // afterwards, because it is fetched from the built parts.
    void Start(int tournament) {
        Tournaments::SetCurrentTournamentNum(tournament);
        parts = BuildGamePlay(engine, true);
        session->currentTournament = parts.tournaments->GetTournament(tournament);
        engine.Frame(1.f / 60);
    }
    const CharacterLook& Look(PlayerController* p) { return p->GetComponentInChildren<CharacterRig>()->look; }
    const CharacterSprites& Sprites() { return *CharacterSprites::Find(engine); }
    CustomItems& Items() { return *CustomItems::Find(engine); }
    // The cast does no range check, so n must be a valid, non-negative index into clothingColors.
    Color C(int n) { return Sprites().clothingColors[static_cast<size_t>(n)]; }
};

TEST_F(MatchDressingTest, BothPlayersAreDressedAndTheArenaIsPaintedAtSceneStart) {
    // Chosen before Start so that the scene is built with this jersey already picked.
    CustomItems::Ensure(engine).GetItems(CustomItems::JERSEY)[300]->SetToActive(false);
    Start(4);
    GameController& gc = *parts.director;
    const int n = parts.computer->GetComputerNum();
    // Fatal on mismatch, because the literal indices below fit only this opponent: jersey 13 + 2 =
    // 15 and shoes 13.
    ASSERT_EQ(n, 13);  // round 1 of tournament 4

    // The user's player wears the worn jersey.
    const CustomItem& mine = *Items().GetItems(CustomItems::JERSEY)[300];
    EXPECT_EQ(Look(parts.player1).body.jersey.color, C(mine.color));
    EXPECT_EQ(Look(parts.player1).body.jerseyGraphics.color, C(mine.overlayColor));

    // The opponent: jersey n + 2 (n odd), shoes n, arm band the jersey's
    // overlay colour, pants the jersey's colour, and its own head.
    const CustomItem& j = *Items().GetItems(CustomItems::JERSEY)[15];
    const CustomItem& s = *Items().GetItems(CustomItems::SHOES)[13];
    const CharacterLook& them = Look(parts.player2);
    EXPECT_EQ(them.body.jersey.color, C(j.color));
    EXPECT_EQ(them.body.jerseyGraphics.color, C(j.overlayColor));
    EXPECT_EQ(them.body.jerseyGraphics.picture.texture, Sprites().jerseyGraphics[size_t(j.overlaySprite)].texture);
    EXPECT_EQ(them.body.armbands.color, C(j.overlayColor));
    EXPECT_EQ(them.body.pants.color, C(j.color));
    // Shoes reverse the jersey's scheme: the overlay colour goes on the main part and the item's
    // own colour on the fill.
    EXPECT_EQ(them.body.shoes.color, C(s.overlayColor));
    EXPECT_EQ(them.body.shoesFill.color, C(s.color));
    // The sum is 13 + 38 = 51, which wraps on a shorter table: with 30 heads it gives 21. The same
    // index picks picture and colour.
    const int head = (n + 38) % int(Sprites().p2Head.size());
    EXPECT_EQ(them.head.head.picture.texture, Sprites().p2Head[size_t(head)].texture);
    EXPECT_EQ(them.head.head.color, Sprites().p2HeadColors[size_t(head)]);

    // The court wears the tournament's arena.
    auto skin = ArenaSkinUtilities::LoadSkinFromIndex(gc.arenaNum);
    const CourtRenderer* floor = engine.FindObjectOfType<CourtRenderer>();
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->floor.color, skin->Floor.SpriteColor);
    EXPECT_EQ(floor->floor.sprite, skin->Floor.SpriteImage);
    GameObject* bkg = engine.Find("BkgRoot");
    ASSERT_TRUE(bkg);
    EXPECT_EQ(bkg->children().size(), 1u);
}

TEST_F(MatchDressingTest, TwoPeopleWearTheFixedHomeAndAwayKits) {
    // Set before Start so that the build and the first frame both see two-player mode.
    session->twoPlayerMode = true;
    Start(0);
    const CharacterLook& home = Look(parts.player1);
    const CharacterLook& away = Look(parts.player2);
    EXPECT_EQ(home.body.jersey.color, C(MatchLineup::TWO_PLAYER_HOME_JERSEY));
    EXPECT_EQ(home.body.armbands.color, C(MatchLineup::TWO_PLAYER_HOME_JERSEY));
    EXPECT_EQ(away.body.jersey.color, C(MatchLineup::TWO_PLAYER_AWAY_JERSEY));
    EXPECT_EQ(away.body.armbands.color, C(MatchLineup::TWO_PLAYER_AWAY_JERSEY));
    // The board names them the green and the pink team.
    const Color green = home.body.jersey.color, pink = away.body.jersey.color;
    EXPECT_TRUE(green.g > green.r + 0.2f && green.g > green.b + 0.2f);
    // Blue need only exceed green, so (0.9, 0.4, 0.7) passes while pure red fails.
    EXPECT_TRUE(pink.r > pink.g + 0.2f && pink.b > pink.g);
    // Both kits share pants, graphic and graphic colour; the checks outside this loop cover what
    // differs.
    for (const CharacterLook* l : {&home, &away}) {
        EXPECT_EQ(l->body.pants.color, C(1));
        EXPECT_EQ(l->body.jerseyGraphics.color, C(11));
        EXPECT_EQ(l->body.jerseyGraphics.picture.texture, Sprites().jerseyGraphics[0].texture);
    }
    EXPECT_EQ(home.head.head.picture.texture, Sprites().p2Head[14].texture);
    EXPECT_EQ(away.head.head.picture.texture, Sprites().p2Head[2].texture);
    EXPECT_EQ(parts.director->arenaNum, 69);
    EXPECT_EQ(engine.FindObjectOfType<CourtRenderer>()->floor.color,
              ArenaSkinUtilities::LoadSkinFromIndex(69)->Floor.SpriteColor);
}

}  // namespace
}  // namespace corvana
