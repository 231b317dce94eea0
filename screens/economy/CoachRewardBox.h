#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class YsPanel;

/// The coach's reward on the tour map (object "CoachRewardBox"): two
/// different random rewards, supplies or gold, for one rewarded video. The
/// first time it is shown in a scene it decides whether to stay.
class CoachRewardBox : public Component {
public:
    static constexpr const char* OBJECT_NAME = "CoachRewardBox";
    static constexpr const char* VIDEO_PLACE = "dj_mfzs";
    static constexpr const char* HIDDEN_KEY = "COACH_REWARD_HIDDEN";
    static constexpr const char* OFFERED_KEY = "TOTAL_COACH_REWARDS_OFFERED";
    /// By reward number: 0 to 4 the supplies by type id, 5 and 6 gold.
    static constexpr std::array<int, 7> rewardAmounts{3, 2, 2, 2, 3, 2, 5};

    Ref<YsPanel> ys_msg;
    Ref<Text> headerText, bodyText, reward1Amount, reward2Amount;
    Ref<Image> reward1Photo, reward2Photo;
    Ref<GameObject> closeButton, reward2Hider, starParticles, watchButton, continueButton;
    int reward1 = 1, reward2 = 2;

    CoachRewardBox();
    void OnEnable() override;

    void SetUp();
    void SetRewardItems();
    static void GiveReward(int rewardNum);
    void WatchVideoOnClick();
    void AdComplete();
    void CloseBox();
    void TimerComplete() { CloseBox(); }
    bool decided() const { return decided_; }

private:
    Routine ShowReward();
    Routine ShowYsMsg();
    /// Whether the box keeps itself this time (the wins, a roll, the last match).
    bool Stays();
    bool decided_ = false;
};

CoachRewardBox& BuildCoachRewardBox(Engine& engine, GameObject& root);

}  // namespace corvana
