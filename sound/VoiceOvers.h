#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace corvana {

/// The match commentator. For now it only remembers which phrase each game
/// event asked for; the phrases, their clips and cool-downs come later.
class VoiceOvers : public Component {
public:
    /// Every phrase asked for since the scene started, oldest first.
    std::vector<std::string> phrases;
    bool muted = false;

    const std::string& LastPhrase() const;

    virtual void Mute() { muted = true; }
    virtual void UnMute() { muted = false; }

    virtual void Play_HereIsTheTipoff01() { Say("Play_HereIsTheTipoff01"); }
    virtual void PlayCurrentRound(int round) { Say("PlayCurrentRound"); }
    virtual void PlayStartOfSecHalf(int round) { Say("PlayStartOfSecHalf"); }
    virtual void PlayGamePoint() { Say("PlayGamePoint"); }
    virtual void Play_CanWinWithABucketHere01() { Say("Play_CanWinWithABucketHere01"); }
    virtual void Play_AThreeHereWinsTheGame01() { Say("Play_AThreeHereWinsTheGame01"); }
    virtual void PlayTied() { Say("PlayTied"); }
    virtual void PlayOnePosGame() { Say("PlayOnePosGame"); }
    virtual void PlayMadeThree(int numRimHits) { Say("PlayMadeThree"); }
    virtual void PlayMadeDunk() { Say("PlayMadeDunk"); }
    virtual void PlayMadeLayup() { Say("PlayMadeLayup"); }
    virtual void PlayMadeTwo(int numRimHits, bool wasBlocked) { Say("PlayMadeTwo"); }
    virtual void PlayEndOfGame(bool userWon) { Say("PlayEndOfGame"); }
    virtual void PlayEndOfHalf() { Say("PlayEndOfHalf"); }
    virtual void PlayBothTeamsTired() { Say("PlayBothTeamsTired"); }
    // Asked for by the characters, the shooter, the blocker and the catch zones.
    virtual void PlayCrossesOver() { Say("PlayCrossesOver"); }
    virtual void PlayPumpFakes() { Say("PlayPumpFakes"); }
    virtual void PlayShotThree(bool isUser, bool forTheWin) { Say("PlayShotThree"); }
    virtual void PlayShotTwo(bool isUser, float distance, bool forTheWin) { Say("PlayShotTwo"); }
    virtual void PlayShotLayup(bool isUser, float distance, bool dunkTriggered) { Say("PlayShotLayup"); }
    virtual void PlayBlocked(bool isUser) { Say("PlayBlocked"); }
    virtual void PlayTipped(bool isUser) { Say("PlayTipped"); }
    virtual void PlayInterceptedShot(bool isUser, bool isFemale) { Say("PlayInterceptedShot"); }
    virtual void PlayStolen(bool isUser, bool isFemale) { Say("PlayStolen"); }
    virtual void PlayGetsRebound() { Say("PlayGetsRebound"); }
    virtual void PlayOutOfBounds() { Say("PlayOutOfBounds"); }

protected:
    void Say(const char* phrase);
};

}  // namespace corvana
