/*
 * Turns an opponent's number into kit and head numbers, then puts those numbers on the two player
 * visuals of a match. ForComputer is a pure calculation over table sizes, and its OpponentLook is
 * what DressOnePlayerGame takes. Both dressing methods first give a visual a whole Player record
 * and then override single pieces of clothing, so that order matters. They do nothing when the
 * catalogue or the sprites are unset.
 */
#include "match/MatchLineup.h"

#include "platform/Log.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/Player.h"
#include "team/PlayerVisual.h"

namespace corvana {

namespace {
// Wraps into 0..n-1 even for a negative v, where % alone would stay negative: Mod(-1, 5) is 4. An
// empty table gives 0 instead of a division by zero.
int Mod(int v, int n) { return n > 0 ? ((v % n) + n) % n : 0; }
}  // namespace

OpponentLook MatchLineup::ForComputer(int n, bool inScrimmage, bool secondHalf, int numJerseys, int numShoes,
                                      int numHeads) {
    OpponentLook look;
    // With 40 jerseys, n = 7 gives 9, n = 8 gives 31, and n = 20 wraps from 43 to 3.
    look.jerseyIndex = inScrimmage ? Mod(5, numJerseys) : Mod(n % 2 != 0 ? n + 2 : n + 23, numJerseys);
    look.shoesIndex = inScrimmage ? 0 : Mod(n, numShoes);
    // Multiples of 3 are taken out before the odd and even split, so 9 lands here, 7 in the second
    // case and 8 in the last.
    if (n % 3 == 0) {
        look.armBand = OpponentLook::ColorSource::JerseyColor;
        look.pants = OpponentLook::ColorSource::Fixed4;
    } else if (n % 2 != 0) {
        look.armBand = OpponentLook::ColorSource::JerseyOverlay;
        look.pants = OpponentLook::ColorSource::JerseyColor;
    } else {
        look.armBand = OpponentLook::ColorSource::Fixed4;
        look.pants = OpponentLook::ColorSource::JerseyOverlay;
    }
    int h = inScrimmage ? 14 : n + 38;
    if (numHeads > 0 && h > numHeads - 1) h = Mod(h, numHeads);
    // The opponent shows another face after halftime.
    if (secondHalf && !inScrimmage) {
        // The step comes after the first wrap, so it needs its own: with 45 heads, n = 4 shows 42
        // before halftime and 45, wrapped to 0, after it.
        h += 3;
        if (numHeads > 0 && h > numHeads - 1) h = Mod(h, numHeads);
    }
    look.headNum = h;
    return look;
}

int MatchLineup::ResolveColor(OpponentLook::ColorSource src, int jerseyColor, int jerseyOverlayColor) {
    switch (src) {
        case OpponentLook::ColorSource::JerseyColor: return jerseyColor;
        case OpponentLook::ColorSource::JerseyOverlay: return jerseyOverlayColor;
        case OpponentLook::ColorSource::Fixed4: break;
    }
    return FIXED_CLOTHING_COLOR;
}

void MatchLineup::DressOnePlayerGame(const OpponentLook& look, Player* user, bool femaleTournament, int arenaNum) {
    if (!customItems || !characterSprites) return;
    const CharacterSprites& s = *characterSprites;
    if (playerVisual && user) playerVisual->SetVisual(*user, s, *customItems, arenaNum);
    if (!enemyPlayerVisual) return;

    Player record;
    record.isP2 = true;
    record.isFemale = femaleTournament;
    record.num = look.headNum;
    PlayerVisual& v = *enemyPlayerVisual;
    v.SetVisual(record, s, *customItems, arenaNum);
    const auto& jerseys = customItems->GetItems(CustomItems::JERSEY);
    const auto& shoes = customItems->GetItems(CustomItems::SHOES);
    // With either list empty the opponent keeps the clothes SetVisual gave it, since the lookups
    // below need at least one entry.
    if (jerseys.empty() || shoes.empty()) return;
    // Wrapped again, because the look may have been worked out with other table sizes than these
    // lists have.
    const CustomItem& jersey = *jerseys[static_cast<size_t>(Mod(look.jerseyIndex, int(jerseys.size())))];
    const CustomItem& shoe = *shoes[static_cast<size_t>(Mod(look.shoesIndex, int(shoes.size())))];
    v.SetJerseySprite(femaleTournament ? s.jerseyFemale : s.jersey);
    v.SetJerseyGraphicsSprite(PlayerVisual::JerseyGraphic(s, jersey.overlaySprite));
    v.SetJerseyGraphicsColor(PlayerVisual::ClothingColor(s, jersey.overlayColor));
    v.SetJerseyColor(PlayerVisual::ClothingColor(s, jersey.color));
    v.SetArmBandColor(PlayerVisual::ClothingColor(s, ResolveColor(look.armBand, jersey.color, jersey.overlayColor)));
    v.SetPantsColor(PlayerVisual::ClothingColor(s, ResolveColor(look.pants, jersey.color, jersey.overlayColor)));
    v.SetShoesColor(PlayerVisual::ClothingColor(s, shoe.overlayColor));
    v.SetShoesFillColor(PlayerVisual::ClothingColor(s, shoe.color));
}

void MatchLineup::DressTwoPlayerGame(int arenaNum) {
    if (!customItems || !characterSprites) return;
    const CharacterSprites& s = *characterSprites;
    // Here jersey is a colour number, not a catalogue index, and it colours the arm band too. A
    // missing visual is skipped, so one side can be dressed alone.
    const auto dress = [&](PlayerVisual* v, int head, int jersey) {
        if (!v) return;
        Player record;
        record.isP2 = true;
        record.num = head;
        v->SetVisual(record, s, *customItems, arenaNum);
        v->SetJerseyGraphicsSprite(PlayerVisual::JerseyGraphic(s, 0));
        v->SetJerseyGraphicsColor(PlayerVisual::ClothingColor(s, TWO_PLAYER_GRAPHIC_COLOR));
        v->SetJerseyColor(PlayerVisual::ClothingColor(s, jersey));
        v->SetArmBandColor(PlayerVisual::ClothingColor(s, jersey));
        v->SetPantsColor(PlayerVisual::ClothingColor(s, TWO_PLAYER_PANTS));
    };
    dress(playerVisual, TWO_PLAYER_HOME_HEAD, TWO_PLAYER_HOME_JERSEY);
    dress(enemyPlayerVisual, TWO_PLAYER_AWAY_HEAD, TWO_PLAYER_AWAY_JERSEY);
}

void MatchLineup::DressBall() {
    if (ball && customItems && characterSprites) ball->SetVisual(*characterSprites, *customItems);
}

}  // namespace corvana
