#pragma once
#include "economy/FreeGold.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// A watch-N-videos offer of the free-gold box: its gold and cash after its
/// videos, shown only while its video is ready (the new-player offer goes
/// for good once completed).
class SpecilOffer : public Component {
public:
    FreeGold::Offer offer;
    Ref<Text> GoldText, manneyText, videoText;
    Ref<GameObject> starParticles;

    void OnEnable() override;
    void OnDisable() override;
    void initUI();
    void refreshUI();
    void OnGetawardButtonClick();

private:
    bool refreshing_ = false;
    bool announced_ = false;
};

/// The video gold claims of the box: the free one (Id 0) and the video one
/// (Id 1), each with a countdown of 4 hours from its last claim.
class BuyGoldButton : public Component {
public:
    bool isVideo = false;
    /// 0: the free button, 1: the video button.
    int buttonId = 0;
    Ref<GameObject> DownTime_obj, vidoe_obj, videoControl, starParticles;
    Ref<Text> DownTime_txt;
    bool timerIsRunning = true;
    double timeRemaining = 10;

    void OnEnable() override;
    void Update() override;
    /// The free claim.
    void Buy();
    /// The video claim.
    void awakeVideoBuy();
    void DisplayTime();
    void DisDownTime();

private:
    Routine showDownTime();
    Routine HideStars();
};

}  // namespace corvana
