#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace corvana {

class GameController;
class Text;

/// The first match of an install is a lesson: the tutorial reacts to what the
/// user does with short messages and slides the two thumbs in and out over
/// the on-screen controls. After a block under the hoop the match director
/// throws five balls in turn; once all are scored the completion panel
/// leads on to the scrimmage. Every reaction comes from player 1 only (the
/// callers check) and every wait is in game time.
class Tutorial : public Component {
public:
    Ref<GameObject> leftThumb, rightThumb;
    Ref<GameObject> messageBox;
    Ref<Text> messageText;
    /// The last text written into the box.
    std::string prevTerm;
    Ref<GameObject> tutorialComplete;
    Ref<GameController> gameController;
    int numJumpBlocks = 0;
    int numShots = 0;
    int numMadeShots = 0;
    bool enteredUnderHoop = false;
    bool gotBall = false;
    float timeSinceEnteredUnderHooop = 0;
    /// Game seconds since the overlay started.
    float seconds = 0;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    virtual Routine EnteredUnderHoop();
    virtual Routine JumpBlocked();
    virtual Routine GotBall();
    virtual Routine ShotBall();
    virtual Routine MadeShot(bool isLayup);
    /// true: straight on to the scrimmage; false: the lesson is over.
    virtual Routine TutorialCompleted(bool isfirst);
    virtual Routine SetMessage(std::string newTerm);
    virtual Routine TweenMessageBox();

private:
    Routine Begin();
    void Slide(const Ref<GameObject>& thumb, const char* message);
    void Say(std::string term) { StartRoutine(SetMessage(std::move(term))); }
};

/// Slides a thumb picture in over the control it points at and out again,
/// on the messages "SlideIn" and "SlideOut".
class ThumbSlide : public Component {
public:
    /// Where it comes from, relative to where it rests (canvas units).
    Vec2 offscreenOffset{0, -320};
    float seconds = 0.25f;

    void Awake() override;

private:
    Vec2 rest_{};
    bool haveRest_ = false;
};

/// The menu's "replay the tutorial" control: it sets the session up for the
/// tutorial and loads the scene named by scene.
class ReplayTutorialButton : public Component {
public:
    std::string scene = "GamePlay";
    virtual void OnClick();
};

}  // namespace corvana
