#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class GetGoldBox;

/// The menu's watch-a-video-for-gold button (object "WatchVideoButton"): it
/// opens the free-gold box, keeps a badge with the gold videos available and
/// a countdown to the next, and pays a finished network video with the gold
/// of its remote split test.
class WatchVideoButton : public Component {
public:
    static constexpr const char* OBJECT_NAME = "WatchVideoButton";
    static constexpr const char* NEXT_GOLD_VID_TS_KEY = "NEXT_GOLD_VID_TS";
    static constexpr const char* GOLD_VID_KEY = "GOLD_VID";
    static constexpr const char* NUM_VIDEO_ADS_KEY = "NUM_VIDEO_ADS";

    Ref<GetGoldBox> getGoldBox;
    Ref<Selectable> button;
    Ref<Text> timer, badgeText;
    Ref<GameObject> numGoldVidsIcon;
    bool allowInteractingIfNoAd = false;
    int amount = 3;
    static inline int numGoldVids = 0;
    float checkForVidTimer = 0;

    WatchVideoButton();
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    static int SecondsUntilGoldVidAvailable();
    static int GetNumGoldVids();
    /// Counts a watched video; reward names its source and is not stored.
    static void LogVideoView(const std::string& reward);
    static int GetNumVidMilestone();
    /// The gold a video pays under the split-test arm.
    static int GoldForSplitTest(int arm);

    void Setup();
    void WatchAd();
    void AdComplete();
    void UseGoldVid();
    void TimerComplete();

private:
    bool counting_ = false;
};

/// The offer-wall button: shown only while the offer wall has content.
class EarnButton : public Component {
public:
    void OnEnable() override;
    void DisplayOffers();
};

/// The button with its badge and countdown, 420x120, placed by the caller.
WatchVideoButton& BuildWatchVideoButton(Engine& engine, GameObject& parent);

}  // namespace corvana
