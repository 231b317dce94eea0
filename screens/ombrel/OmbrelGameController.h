#pragma once
#include <functional>
#include <string>
#include <vector>

#include "economy/ombrel/OmbrelBoardHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class BattlePrizeReward;
class ExitBox;
class Ombrel;
class PrizeSlotHolder;
class YsPanel;

/// The director of the "Ombrel" scene (object "OmbrelGame"): prepares a ball
/// over the reshuffled board, drops it when a ball is spent, pays the slot it
/// reaches on the reward panel, and when the balls run out offers a video for
/// two more or the way out. A drop happens only when a ball was really spent,
/// and a purchase of balls starts a new ball only from the out-of-balls state,
/// never under a falling one.
class PlayeAgainVideGetAwark;

class OmbrelGameController : public Component, public OmbrelBoardHooks {
public:
    static constexpr const char* OBJECT_NAME = "OmbrelGame";
    static constexpr const char* VIDEO_PLACE = "box_mfzs";
    static constexpr int kVideoBalls = 2;
    /// This edition's behaviour throughout the mini game.
    static constexpr bool corvanaBuild = true;
    static constexpr const char* BEST_KEY = "OMBREL_BEST";
    /// The drop button shows this long after a ball is prepared...
    static constexpr float kDropButtonDelay = 0.85f;
    /// ...and a reached slot pays on the panel this long after.
    static constexpr float kPrizeDelay = 0.75f;

    /// The reward notice after a video with the replay bonus.
    Ref<PlayeAgainVideGetAwark> getawark;
    Ref<YsPanel> ysMsg_ombrel;
    std::vector<Ref<GameObject>> corvanaOnly, ombrelOnly;
    Ref<ExitBox> exitBox;
    Ref<Ombrel> ombrel;
    Ref<PrizeSlotHolder> prizeSlotHolder;
    Ref<Text> headingText;
    Ref<Text> bestScoreText;
    /// The balls held, shown beside the board.
    Ref<Text> ballsText;
    Ref<GameObject> dropBallButton, continueButton, buyMoreButton5;
    /// Shown with the continue control when no ball is left.
    Ref<GameObject> outOfBallsGroup;
    Ref<GameObject> largePrizeEffect;
    Ref<BattlePrizeReward> battlePrizeReward;
    int score = 0;
    int ballNum = 0;

    OmbrelGameController();
    void Start() override;
    void Update() override;

    void NewGame();
    void NextBall();
    /// The drop button: hides at once; drops only when a ball was spent.
    void DropBall();
    void ShowVideoAddOmbrels();
    /// From the board: the ball reached a slot of the table in force.
    void ReachedSlot(const PrizeSlot& prizeSlot) override;
    void ClosedBattlePrizeReward();
    /// An Ombrel pack was granted while the scene is open.
    void PurchasedOmbrels();
    void UpdateBestText();
    void OpenhYs();
    void OnCloshYs();
    void creatCpAd();

    bool outOfBalls() const { return outOfBalls_; }
    bool ballInPlay() const { return ballInPlay_; }

private:
    Routine ShowOutOfBalls();
    Routine SetDropButtonActive(bool active);
    Routine PayReachedSlot(PrizeSlot prizeSlot);
    Routine ShowLargePrizeEffect();
    void StartDropButton(bool active);
    void StartOutOfBalls();
    void Show(const Ref<GameObject>& obj, bool on);
    RoutineId dropButtonRoutine_{};
    RoutineId largePrizeRoutine_{};
    bool outOfBalls_ = false;
    bool ballInPlay_ = false;
    bool prizeShowing_ = false;
};

}  // namespace corvana
