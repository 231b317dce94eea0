#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class GameSounds;
class Image;
class Text;

/// Which names the board shows; decided once per scene from the session.
enum class ScoreboardMode { Tutorial, TwoPlayer, Practice, LiveEvent, TournamentRound };

/// The match scoreboard. The scores are raised at once when a basket is
/// counted; the shown digits follow at 0.2 s per point with crowd reactions
/// and a pulse of the board.
class GameScore : public Component {
public:
    int player1Score = 0;
    int player2Score = 0;
    Ref<GameObject> visual;
    Ref<Text> score1Name, score1A, score1B;
    Ref<Text> score2Name, score2A, score2B;
    Ref<Text> roundName;
    GameSounds* gameSounds = nullptr;
    bool playCrowdReactionSounds = false;
    /// A tens digit of 0 is drawn unlit, as on a real board, so a score
    /// below 10 reads as its one digit.
    Color litDigitColor = Colors::White;
    Color unlitDigitColor = Colors::White;

    /// The names of the board for a mode: round or mode title, side 1, side 2.
    struct Names {
        std::string round, side1, side2;
        bool hideBoard = false;
    };
    static Names NamesFor(ScoreboardMode mode, const std::string& teamName, const std::string& roundName,
                          const std::string& opponentName);
    /// The mode the session asks for, in the order the board checks it.
    static ScoreboardMode ModeFromSession();
    /// Side 2 shows the user's best live-event score instead of player 2's.
    static bool IsLiveBoard();

    void Start() override;

    virtual void Reset();
    /// Adds the points at once, then counts the board up point by point.
    virtual Routine AddShot(bool isEnemyBasket, int pointValue);
    virtual void UpdateScoreBoard(int score1, int score2);
    virtual void PlayCrowdReactionSounds(bool cheer);
    virtual Routine PlayScoreboardEffect(bool cheer);

    /// The digits currently on the board (tens and units of each side).
    int shownScore1() const { return shown1_; }
    int shownScore2() const { return shown2_; }

private:
    int SideTwoShown(int visualP2Score) const;
    int shown1_ = 0, shown2_ = 0;
};

/// The timeout lights of player 1: a used timeout's light shows its off look.
class ScoreboardTimeouts : public Component {
public:
    std::vector<Ref<Image>> lights;
    Color onColor = Colors::White;
    Color offColor = Colors::White;
    int numLit = 0;
    /// Light i is on exactly when i < n.
    virtual void SetNumTimeouts(int n);
};

/// The start-of-play message: it zooms its text in and out and blows the
/// whistle each time it is shown.
class StartMsg : public Component {
public:
    Ref<Text> msg;
    std::string originalTxt;
    bool useTweenAnimation = true;

    void Start() override;
    void OnEnable() override;
    virtual Routine ShowIntro();

private:
    bool started_ = false;
};

}  // namespace corvana
