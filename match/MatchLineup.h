#pragma once
#include <memory>

#include "platform/Component.h"

namespace corvana {

class BallDressing;
class CharacterSprites;
class CustomItems;
class Player;
class PlayerVisual;

/// The numbers that dress the opponent of a one-player match: which catalogue
/// jersey and shoes it wears, the colours of its arm band and pants, and
/// which head it shows. All follow from the computer's number n.
struct OpponentLook {
    int jerseyIndex = 0;
    int shoesIndex = 0;
    /// Which colour of the jersey item the arm band and pants take.
    enum class ColorSource { JerseyColor, JerseyOverlay, Fixed4 };
    ColorSource armBand = ColorSource::JerseyColor;
    ColorSource pants = ColorSource::Fixed4;
    int headNum = 0;
};

/// Dresses both players of a match: the user's from the player in the game
/// and the worn items, the opponent from its look numbers, and the two
/// people of a two-player game in their fixed home and away kits.
class MatchLineup : public Component {
public:
    /// The fixed colour number for ColorSource::Fixed4.
    static constexpr int FIXED_CLOTHING_COLOR = 4;
    /// The two-player game's look records and kits: the board calls the
    /// sides the green team and the pink team, and they wear those colours.
    static constexpr int TWO_PLAYER_HOME_HEAD = 14, TWO_PLAYER_AWAY_HEAD = 2;
    static constexpr int TWO_PLAYER_HOME_JERSEY = 72, TWO_PLAYER_AWAY_JERSEY = 156;
    static constexpr int TWO_PLAYER_GRAPHIC_COLOR = 11, TWO_PLAYER_PANTS = 1;

    PlayerVisual* playerVisual = nullptr;
    PlayerVisual* enemyPlayerVisual = nullptr;
    CustomItems* customItems = nullptr;
    CharacterSprites* characterSprites = nullptr;
    /// The displayed ball of the court.
    BallDressing* ball = nullptr;

    /// numJerseys, numShoes and numHeads are the sizes of the tables the
    /// indexes point into; a table of size 0 gives index 0.
    static OpponentLook ForComputer(int computerNum, bool inScrimmage, bool secondHalf, int numJerseys,
                                    int numShoes, int numHeads);
    /// Resolves a colour source against a jersey's two colours.
    static int ResolveColor(OpponentLook::ColorSource src, int jerseyColor, int jerseyOverlayColor);

    /// A one-player game: the user's player in its worn items, the computer's
    /// look record (women's when the tournament is) in the look's kit.
    void DressOnePlayerGame(const OpponentLook& look, Player* user, bool femaleTournament, int arenaNum);
    void DressTwoPlayerGame(int arenaNum);
    /// The displayed ball takes the worn ball's look.
    void DressBall();
};

}  // namespace corvana
