#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Engine;
class GameObject;
class Text;
class YsPanel;

/// The start button of the two-player tab: both people play on this device.
class TwoPlayerButton : public Component {
public:
    Ref<YsPanel> ysmsg;
    virtual void OnClick();
    virtual void GoToScene(const char* scene);
};

/// The two-player tab's screen.
class TwoPlayerScreen : public Component {
public:
    void Start() override;
    virtual void JoinGameOnlick();
    virtual void BackButtonOnlick();
};

/// The practice court's view, opened from its pin on the tour map: a men's
/// and a women's practice against the computer, no tournament attached.
class PracticeView : public Component {
public:
    Ref<YsPanel> ysMsg;
    Ref<Text> heading;
    /// The tournament panel's Play button, disabled while the view shows.
    Ref<GameObject> playButton;
    void Awake() override;
    void OnEnable() override;
    virtual void ClosePractice();
};

class PracticePlayButton : public Component {
public:
    Ref<PracticeView> practice;
    bool female = false;
    virtual void OnClick();
    virtual void GoToScene(const char* scene);
};

/// The practice view, hidden, under parent; the tour map's practice pin shows it.
PracticeView& BuildPracticeView(Engine& engine, GameObject& parent);

}  // namespace corvana
