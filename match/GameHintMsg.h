#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace corvana {

class GameSounds;
class Text;

/// A hint box. The match director owns a lower and a top-of-screen box and
/// writes one situational hint into them with a setter (showing and closing
/// the box is the caller's business). A box marked as a pause-screen or
/// loading-screen box shows the built-in tips instead and pages through them.
class GameHintMsg : public Component {
public:
    static constexpr int kNumHints = 26;
    /// The built-in tips, in order.
    static const std::array<const char*, kNumHints>& Hints();

    Ref<Text> msg_test;
    bool isPauseScreen = false;
    bool isLoadScreen = false;
    int currentHintNum = 0;
    GameSounds* gameSounds = nullptr;
    /// Draws the situational roll of DontSwipe (0..99) and the first tip of
    /// a tip box (0..25); the game's random stream unless a test sets it.
    std::function<int(int, int)> roll;

    void Awake() override;
    void OnEnable() override;

    /// The next tip (the one before when goBack); wraps round both ends.
    virtual void NextHint(bool goBack);

    virtual void Fatigued();
    virtual void NeedBallForTimeout();
    virtual void NoTimeoutsLeft();
    virtual void FirstHalftime();
    virtual void Dehydrated();
    virtual void Grip();
    virtual void Chalk();
    virtual void Protein();
    virtual void Threes();
    virtual void HoldDownShootLonger();
    virtual void DontSwipe();
    virtual void EnergyRecovery();
    virtual void Layup();
    virtual void PumpFake();
    virtual void Stealing();
    virtual void Stealing2();
    virtual void DoubleDribble();

    /// The text in the box.
    const std::string& Shown() const;

private:
    void Write(const char* text);
    int Roll(int a, int b) const;
    Routine Grow();
};

/// Makes one of the director's pointing arrows bob toward its target, in
/// real time so it keeps moving while the game is paused.
class HintArrow : public Component {
public:
    /// How far the arrow travels from where it rests (canvas units).
    Vec2 bob{-35, 35};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartBob();
    Vec2 rest_{};
    bool started_ = false;
};

}  // namespace corvana
