#pragma once
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "sound/CommentaryClips.h"

namespace corvana {

/// The match commentator: 70 spoken phrases, at most one at a time. The game
/// reports its events here and the commentator draws a phrase from the
/// event's pool; a phrase blocks every other until half a second before it
/// ends, and eight families have cool-downs. Silent while muted (the setting,
/// the tutorial, practice) or while the listener volume is 0.
///
/// It outlives its scene so the end-of-game phrase is heard over the results,
/// then removes itself 4 s of game time after that phrase; one whose match
/// was left without an end removes itself at the next scene.
class VoiceOvers : public Component {
public:
    static constexpr float GAME_OVER_REMOVAL_SECONDS = 4;
    /// A phrase keeps the gate closed until this long before its end.
    static constexpr float GATE_OVERLAP_SECONDS = 0.5f;
    /// The shooter's lay-up range and three-point line, which the shot
    /// phrases compare the distance with (the shooter checks they agree).
    static constexpr float LAYUP_DISTANCE = 2.1f;
    static constexpr float THREEPOINT_DISTANCE = 9.9f;

    /// The phrases' clips as the scene gives them; an empty one is taken from
    /// clipSource when it is first needed.
    std::array<AudioClip, CommentaryClips::kCount> clips;
    /// The run's spoken phrases by default.
    std::function<AudioClip(Phrase)> clipSource;

    float BothTeamsLookExhausted_Timer = 0;
    float PumpFakes_Timer = 0;
    float CrossesOver_Timer = 0;
    float WereAllTiedUp_Timer = 0;
    float ItsAOnePosGame_Timer = 0;
    float GetsRebound_Timer = 0;
    float NotEvenClose_Timer = 0;
    float SettlesForALongTwo_Timer = 0;
    /// The busy gate: no phrase starts while it is above 0 (game seconds).
    float timer = 0;
    /// A for-the-win call was drawn for the shot in the air.
    bool justSaidForTheWin = false;
    Ref<AudioSource> audioS;
    bool isMuted = false;
    bool gameIsOver = false;
    float gameOverTimer = 0;
    /// Draws an int in [a, b). The commentator has a stream of its own, so
    /// whether a phrase is heard never shifts the match's random draws.
    std::function<int(int, int)> roll;

    /// The game events reported, oldest first (the last 128 or so).
    std::vector<std::string> heard;
    const std::string& LastHeard() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnSceneLoaded(const std::string& sceneName) override;

    /// The gate of every phrase: true when the phrase started.
    virtual bool PlaySound(Phrase phrase);

#define CORVANA_PHRASE_OPERATION(name, line) \
    virtual bool Play_##name() { return PlaySound(Phrase::name); }
    CORVANA_COMMENTARY_PHRASES(CORVANA_PHRASE_OPERATION)
#undef CORVANA_PHRASE_OPERATION

    virtual void Mute() { isMuted = true; }
    /// Only while the commentator setting is on.
    virtual void UnMute();

    // Game events. The routines run on the caller's object.
    virtual void PlayCurrentRound(int round);
    virtual void PlayEndOfHalf();
    virtual void PlayStartOfSecHalf(int round);
    virtual Routine PlayTied();
    virtual Routine PlayOnePosGame();
    virtual Routine PlayGamePoint();
    virtual void PlayEndOfGame(bool userWon);
    virtual void PlayBothTeamsTired();
    virtual void PlayBlocked(bool isUser);
    virtual void PlayTipped(bool isUser);
    virtual void PlayStolen(bool isUser, bool isFemale);
    virtual void PlayInterceptedShot(bool isUser, bool isFemale);
    virtual void PlayGetsRebound();
    virtual Routine PlayMadeThree(int numRimHits);
    virtual Routine PlayMadeTwo(int numRimHits, bool wasBlocked);
    virtual void PlayMadeDunk();
    virtual void PlayMadeLayup();
    virtual Routine PlayShotThree(bool isUser, bool forTheWin);
    virtual Routine PlayShotTwo(bool isUser, float distance, bool forTheWin);
    virtual void PlayShotLayup(bool isUser, float distance, bool dunkTriggered);
    virtual void PlayPumpFakes();
    virtual void PlayCrossesOver();
    virtual void PlayNotEvenClose();

private:
    void Heard(const char* event);
    int Draw(int a, int b);
    AudioClip ClipOf(Phrase phrase);
    // Whether the engine's device is heard (a recording sink is not).
    bool Listened() const;
    /// Calls the phrase's own operation.
    bool Say(Phrase phrase);

    std::mt19937 stream_;
};

}  // namespace corvana
