/*
 * Turns match events into spoken commentary. Each event method logs its name, usually draws among
 * several phrases or silence, and asks for the chosen one. PlaySound lets one phrase through at a
 * time by means of the shared timer, and separate cooldown timers, counted down in Update, keep
 * some phrases from recurring too soon. The shot events leave justSaidForTheWin behind for
 * PlayEndOfGame, which in turn sets gameIsOver and so starts the object's own removal.
 */
#include "sound/VoiceOvers.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "sound/MuteButton.h"

namespace corvana {

namespace {

using PhraseOperation = bool (VoiceOvers::*)();
// Say indexes this table by the Phrase value, so the phrase list and the enum have to keep the
// same order.
constexpr std::array<PhraseOperation, CommentaryClips::kCount> kOperations{{
#define CORVANA_PHRASE_POINTER(name, line) &VoiceOvers::Play_##name,
    CORVANA_COMMENTARY_PHRASES(CORVANA_PHRASE_POINTER)
#undef CORVANA_PHRASE_POINTER
}};

// A timer may stop slightly below zero, so the checks compare with > 0 or <= 0 and not with
// equality.
void CountDown(float& t, float dt) {
    if (t > 0) t -= dt;
}

}  // namespace

const std::string& VoiceOvers::LastHeard() const {
    static const std::string none;
    return heard.empty() ? none : heard.back();
}

// Logs the event, not the speech: an event that ends in silence is listed too. At 256 entries the
// oldest 128 go, which bounds the log while LastHeard still finds the newest.
void VoiceOvers::Heard(const char* event) {
    if (heard.size() >= 256) heard.erase(heard.begin(), heard.begin() + 128);
    heard.emplace_back(event);
}

// The upper bound is excluded: Draw(0, 2) gives 0 or 1. An empty range gives a, since the standard
// distribution needs its lower bound not to exceed its upper one. When roll is set it replaces the
// stream and receives the bounds unchecked.
int VoiceOvers::Draw(int a, int b) {
    if (roll) return roll(a, b);
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(stream_);
}

void VoiceOvers::Awake() {
    Engine& engine = gameObject().engine();
    // The commentary draws from its own stream, seeded from the run's seed, so the same seed and
    // the same order of draws give the same choices.
    stream_.seed(static_cast<uint32_t>(engine.config().seed * 2654435761u + 97));
    // A commentator left behind by a match that never ended (a forfeit, a
    // restart by scene load) goes now, before this scene's parts look one up.
    for (VoiceOvers* other : engine.FindObjectsOfType<VoiceOvers>())
        if (other != this && !other->gameIsOver) engine.Destroy(other->gameObject());
    engine.DontDestroyOnLoad(gameObject());
}

void VoiceOvers::Start() {
    if (!audioS) audioS = GetComponent<AudioSource>();
    // The preference can only mute here; a mute set earlier by other code stays in place.
    if (PlayerPrefs::GetInt(MuteButton::COMMENTATOR_OFF_PREF_KEY) == 1) isMuted = true;
    if (audioS && Listened()) CommentaryClips::Warm();
}

void VoiceOvers::OnSceneLoaded(const std::string&) {
    // Once the game is over the object outlives the load, and Update removes it when gameOverTimer
    // passes its limit.
    if (!gameIsOver) gameObject().engine().Destroy(gameObject());
}

void VoiceOvers::Update() {
    const float dt = Time::deltaTime();
    for (float* t : {&timer, &BothTeamsLookExhausted_Timer, &PumpFakes_Timer, &CrossesOver_Timer,
                     &WereAllTiedUp_Timer, &ItsAOnePosGame_Timer, &GetsRebound_Timer, &NotEvenClose_Timer,
                     &SettlesForALongTwo_Timer})
        CountDown(*t, dt);
    if (gameIsOver) {
        gameOverTimer += dt;
        if (gameOverTimer > GAME_OVER_REMOVAL_SECONDS) gameObject().engine().Destroy(gameObject());
    }
}

void VoiceOvers::UnMute() {
    // Lifting a mute must not override the player's choice, so the preference is read again first.
    if (PlayerPrefs::GetInt(MuteButton::COMMENTATOR_OFF_PREF_KEY) != 1) isMuted = false;
}

bool VoiceOvers::Listened() const {
    AudioDevice* device = gameObject().engine().audio();
    return device && device->heard();
}

bool VoiceOvers::Say(Phrase phrase) { return (this->*kOperations[static_cast<size_t>(phrase)])(); }

// The first non-empty clip is kept for the phrase. An empty one is asked for again on the next
// call, so a phrase that was not ready can still be heard later. A clipSource, when set, takes the
// place of the rendered commentary, whether or not the device is heard.
AudioClip VoiceOvers::ClipOf(Phrase phrase) {
    AudioClip& c = clips[static_cast<size_t>(phrase)];
    // Nobody hears an unheard device: its phrases are never spoken into clips.
    if (c.empty()) c = clipSource ? clipSource(phrase) : Listened() ? CommentaryClips::Get(phrase) : AudioClip();
    return c;
}

// Returns true only when the phrase has started, which is what lets callers begin a cooldown for
// spoken phrases alone. The cheap refusals come first, so a refused phrase never asks for its
// clip.
bool VoiceOvers::PlaySound(Phrase phrase) {
    AudioSource* source = audioS.Get();
    if (isMuted || Audio::listenerVolume() <= 0 || !source || timer > 0) return false;
    // A phrase whose speech is not rendered yet is refused like a busy gate.
    AudioClip clip = ClipOf(phrase);
    if (clip.empty()) return false;
    // The gate reopens shortly before the clip ends. A clip no longer than the overlap leaves the
    // timer at zero or below, so it blocks nothing.
    timer = clip.length() - GATE_OVERLAP_SECONDS;
    source->PlayOneShot(clip);
    return true;
}

// ---------------------------------------------------------------- events

void VoiceOvers::PlayCurrentRound(int round) {
    Heard("PlayCurrentRound");
    switch (round) {
        case 1: Play_TheQuarterFinalsHaveBegun01(); break;
        case 2: Play_TheSemiFinalsHaveStarted01(); break;
        case 3: Play_TheChampionshipIsUnderway02(); break;
        default: break;
    }
}

void VoiceOvers::PlayEndOfHalf() {
    Heard("PlayEndOfHalf");
    if (Draw(0, 2) == 0)
        Play_ThatsTheEndOfTheFirstHalf03();
    else
        Play_ThatsTheHalf01();
}

void VoiceOvers::PlayStartOfSecHalf(int round) {
    Heard("PlayStartOfSecHalf");
    timer = 0;  // heard over a phrase still playing
    if (round == 3) {
        Play_FirstPlaceIsOnTheLine01();
        return;
    }
    switch (Draw(0, 3)) {
        case 0: Play_TheSecHalfIsUnderway01(); break;
        case 1: Play_TheSecHalfIsUnderway02(); break;
        default: Play_TheSecHalfIsUnderway03(); break;
    }
}

Routine VoiceOvers::PlayTied() {
    Heard("PlayTied");
    // The component may be destroyed during the wait, so the reference is taken before it and
    // tested before any member is touched.
    Ref<VoiceOvers> self(this);
    // With 1.5 seconds left on the gate this waits 1.75. The timer is read once, so a phrase
    // started meanwhile can still block this one.
    if (timer > 0) co_await WaitForSeconds(timer + 0.25f);
    // Testing the cooldown after the wait lets the first of two waiting calls silence the second.
    if (!self || WereAllTiedUp_Timer > 0) co_return;
    if (Draw(0, 2) == 0)
        Play_WereAllTiedUp01();
    else
        Play_WereAllTiedUp02();
    WereAllTiedUp_Timer = 20;
}

Routine VoiceOvers::PlayOnePosGame() {
    Heard("PlayOnePosGame");
    Ref<VoiceOvers> self(this);
    if (timer > 0) co_await WaitForSeconds(timer + 0.25f);
    if (!self || ItsAOnePosGame_Timer > 0) co_return;
    Play_ItsAOnePosGame01();
    ItsAOnePosGame_Timer = 20;
}

Routine VoiceOvers::PlayGamePoint() {
    Heard("PlayGamePoint");
    Ref<VoiceOvers> self(this);
    if (timer > 0) co_await WaitForSeconds(timer + 0.25f);
    if (!self) co_return;
    // One draw in three says ItsGamePoint01, the other two NextBucketWins01; no cooldown applies.
    if (Draw(0, 3) == 0)
        Play_ItsGamePoint01();
    else
        Play_NextBucketWins01();
}

void VoiceOvers::PlayEndOfGame(bool userWon) {
    Heard("PlayEndOfGame");
    if (!userWon) {
        // The last shot's call chose a for-the-win phrase, so the pool here leans to plain calls.
        // One value in five stays silent, against one in four below.
        Play_ThatsTheEndOfTheGame03();
    } else if (justSaidForTheWin) {
        switch (Draw(0, 5)) {
            case 0: Play_ItsGood01(); break;
            case 1: Play_ItsGood02(); break;
            case 2: Play_ItsGoodForTheWin02(); break;
            case 3: Play_DownItGoes01(); break;
            default: break;
        }
    } else {
        switch (Draw(0, 4)) {
            case 0: Play_ThatGoesInForTheWin01(); break;
            case 1: Play_ItsGoodForTheWin01(); break;
            case 2: Play_ItsGoodForTheWin02(); break;
            default: break;
        }
    }
    // Starts the countdown in Update and keeps OnSceneLoaded from destroying the object.
    gameIsOver = true;
}

void VoiceOvers::PlayBothTeamsTired() {
    Heard("PlayBothTeamsTired");
    if (BothTeamsLookExhausted_Timer > 0) return;
    bool said = Draw(0, 2) == 0 ? Play_BothTeamsLookExhausted01() : Play_BothTeamsLookExhausted03();
    // A refused phrase leaves the cooldown unset, so the next event may try again.
    if (said) BothTeamsLookExhausted_Timer = 30;
}

void VoiceOvers::PlayBlocked(bool) {
    Heard("PlayBlocked");
    switch (Draw(0, 5)) {
        case 0: Play_Blocked01(); break;
        case 1: Play_Blocked02(); break;
        case 2: Play_Rejected01(); break;
        case 3: Play_Rejected02(); break;
        default: Play_Rejected03(); break;
    }
}

void VoiceOvers::PlayTipped(bool isUser) {
    Heard("PlayTipped");
    // Drawn before the isUser test, so the random stream moves on by one for either side.
    int r = Draw(0, 2);
    if (!isUser) return;
    if (r == 0)
        Play_GreatTiming03();
    else
        Play_GreatTiming04();
}

void VoiceOvers::PlayStolen(bool isUser, bool isFemale) {
    Heard("PlayStolen");
    // The user's steals draw from 0 to 6, the others' from 0 to 2, so the last four cases are
    // heard for the user alone. Case 4 is silent for a female player, with no second draw.
    switch (Draw(0, isUser ? 7 : 3)) {
        case 0: Play_Stolen01(); break;
        case 1: Play_Stolen02(); break;
        case 2: Play_Stolen04(); break;
        case 3: Play_GetsTheSteal02(); break;
        case 4:
            if (!isFemale) Play_HesGotIt01();
            break;
        case 5: Play_SnagsTheBall01(); break;
        default: Play_TakesItAway01(); break;
    }
}

void VoiceOvers::PlayInterceptedShot(bool isUser, bool isFemale) {
    Heard("PlayInterceptedShot");
    int r = Draw(0, 3);
    if (isUser) {
        if (r == 0) {
            if (!isFemale) Play_HesGotIt01();
        } else if (r == 1) {
            Play_SnagsTheBall01();
        } else {
            Play_TakesItAway01();
        }
    } else if (r == 0) {
        Play_Blocked01();
    } else if (r == 1) {
        Play_Blocked02();
    } else {
        Play_TakesItAway01();
    }
}

void VoiceOvers::PlayGetsRebound() {
    Heard("PlayGetsRebound");
    if (GetsRebound_Timer > 0) return;
    if (Play_GrabsTheRebound01()) GetsRebound_Timer = 10;
}

Routine VoiceOvers::PlayMadeThree(int numRimHits) {
    Heard("PlayMadeThree");
    Ref<VoiceOvers> self(this);
    // A fixed wait, not the rest of the gate: if the current phrase runs longer, PlaySound refuses
    // this one.
    if (timer > 0) co_await WaitForSeconds(0.65f);
    if (!self) co_return;
    static constexpr Phrase kPool[] = {Phrase::ItRattlesIn01, Phrase::ItsGood01,   Phrase::ItsGood02,
                                       Phrase::DownItGoes01,  Phrase::DownItGoes02, Phrase::NothingButNet02,
                                       Phrase::PrettyShot01};
    // The pool is ordered so that each rim count takes a neighbouring slice: no hits gives entries
    // 4 to 6, one hit 1 to 4, two hits 0 or 1, and more always entry 0, ItRattlesIn01. Reordering
    // the pool means changing these bounds.
    int r = numRimHits <= 0 ? Draw(4, 7) : numRimHits == 1 ? Draw(1, 5) : numRimHits == 2 ? Draw(0, 2) : Draw(0, 1);
    Say(kPool[r]);
}

Routine VoiceOvers::PlayMadeTwo(int numRimHits, bool wasBlocked) {
    Heard("PlayMadeTwo");
    Ref<VoiceOvers> self(this);
    if (timer > 0) co_await WaitForSeconds(0.5f);
    if (!self) co_return;
    static constexpr Phrase kPool[] = {Phrase::ItRattlesIn01, Phrase::ItsGood01,  Phrase::DownItGoes01,
                                       Phrase::DownItGoes02,  Phrase::ItsGood02,  Phrase::ThatsTwo01,
                                       Phrase::ThatsTwo02,    Phrase::NothingButNet02, Phrase::PrettyShot01};
    int r;
    // A blocked shot that still went in takes entries 5 or 6, the two ThatsTwo phrases, whatever
    // the rim count. Otherwise no hits gives 6 to 8, one hit 3 to 6, two hits 0 or 1, and more
    // entry 0.
    if (wasBlocked)
        r = Draw(5, 7);
    else if (numRimHits <= 0)
        r = Draw(6, 9);
    else if (numRimHits == 1)
        r = Draw(3, 7);
    else if (numRimHits == 2)
        r = Draw(0, 2);
    else
        r = Draw(0, 1);
    Say(kPool[r]);
}

void VoiceOvers::PlayMadeDunk() {
    Heard("PlayMadeDunk");
    // Values 4 and 5 are silent, so a third of dunks pass without a call.
    switch (Draw(0, 6)) {
        case 0: Play_ThatsTwo01(); break;
        case 1: Play_ThatsTwo02(); break;
        case 2: Play_GreatFootwork02(); break;
        case 3: Play_GetsItToGo02(); break;
        default: break;
    }
}

void VoiceOvers::PlayMadeLayup() {
    Heard("PlayMadeLayup");
    switch (Draw(0, 6)) {
        case 0: Play_LaysItIn01(); break;
        case 1: Play_GetsItToGo02(); break;
        case 2: Play_GreatFootwork02(); break;
        case 3: Play_ItsGood01(); break;
        case 4: Play_ThatsTwo01(); break;
        default: break;
    }
}

Routine VoiceOvers::PlayShotThree(bool isUser, bool forTheWin) {
    Heard("PlayShotThree");
    Ref<VoiceOvers> self(this);
    co_await WaitForSeconds(0.15f);
    if (!self) co_return;
    // The flag describes the latest shot only, so each shot event clears it before choosing.
    justSaidForTheWin = false;
    // Negative values are silent. A shot for the win draws 0 to 5 and always picks a phrase; the
    // user's other shots draw -1 to 3, silent one time in five; the opponents' draw -4 to 3,
    // silent half the time.
    int r = forTheWin ? Draw(0, 6) : isUser ? Draw(-1, 4) : Draw(-4, 4);
    switch (r) {
        case 0: Play_FiresForThree01(); break;
        case 1: Play_FiresForThree03(); break;
        case 2: Play_FromDowntown02(); break;
        case 3: Play_FromDowntown03(); break;
        case 4:
            Play_ForTheWin01();
            justSaidForTheWin = true;
            break;
        case 5:
            Play_ForTheWin02();
            justSaidForTheWin = true;
            break;
        default: break;
    }
}

Routine VoiceOvers::PlayShotTwo(bool isUser, float distance, bool forTheWin) {
    Heard("PlayShotTwo");
    Ref<VoiceOvers> self(this);
    co_await WaitForSeconds(0.15f);
    if (!self) co_return;
    justSaidForTheWin = false;
    // A shot up to 2 beyond layup range gets no call here.
    if (distance - 2 <= LAYUP_DISTANCE) co_return;
    // Within 1.5 of the three-point line this phrase takes the whole event: even if it is refused,
    // no other is tried.
    if (distance + 1.5f > THREEPOINT_DISTANCE && SettlesForALongTwo_Timer <= 0 && !forTheWin) {
        if (Play_SettlesForALongTwo02()) SettlesForALongTwo_Timer = 45;
        co_return;
    }
    const bool near = distance + 4 > THREEPOINT_DISTANCE;
    const int hi = near ? 5 : 4;
    const int lo = isUser ? 0 : near ? -5 : -4;
    // Value 4, the mid-range call, can come up only when near. Value 1 is silent, as are 2 and 3
    // unless the shot is for the win, and so are the negative values that opponents can draw. A
    // user's ordinary near shot therefore picks a phrase on 0 or 4, two draws in five.
    switch (Draw(lo, hi)) {
        case 0:
            if (Draw(0, 100) >= 50)
                Play_FiresItUp02();
            else
                Play_FiresItUp03();
            break;
        case 2:
            if (forTheWin) {
                Play_ForTheWin01();
                justSaidForTheWin = true;
            }
            break;
        case 3:
            if (forTheWin) {
                Play_ForTheWin02();
                justSaidForTheWin = true;
            }
            break;
        case 4: Play_FromMidRange01(); break;
        default: break;
    }
}

void VoiceOvers::PlayShotLayup(bool isUser, float distance, bool dunkTriggered) {
    Heard("PlayShotLayup");
    // Cleared before the isUser test, so an opponent's layup also ends an earlier shot's claim.
    justSaidForTheWin = false;
    if (!isUser) return;
    if (distance > LAYUP_DISTANCE) {
        // Values 4 to 6 are silent. With a dunk coming, cases 0 and 1 avoid the word layup,
        // leaving just the two ToTheBasket phrases.
        switch (Draw(0, 7)) {
            case 0: dunkTriggered ? Play_ToTheBasket02() : Play_Layup01(); break;
            case 1: dunkTriggered ? Play_ToTheBasket03() : Play_Layup03(); break;
            case 2: Play_ToTheBasket02(); break;
            case 3: Play_ToTheBasket03(); break;
            default: break;
        }
    } else if (Draw(0, 5) == 0) {
        Play_FromInThePaint01();
    }
}

void VoiceOvers::PlayPumpFakes() {
    Heard("PlayPumpFakes");
    // Tested before the draw, so an event within the cooldown uses no random number.
    if (PumpFakes_Timer > 0) return;
    bool said = Draw(0, 2) == 0 ? Play_PumpFakes01() : Play_PumpFakes04();
    if (said) PumpFakes_Timer = 10;
}

void VoiceOvers::PlayCrossesOver() {
    Heard("PlayCrossesOver");
    if (CrossesOver_Timer > 0) return;
    bool said = Draw(0, 2) == 0 ? Play_CrossesOver01() : Play_CrossesOver03();
    if (said) CrossesOver_Timer = 10;
}

void VoiceOvers::PlayNotEvenClose() {
    Heard("PlayNotEvenClose");
    if (NotEvenClose_Timer > 0) return;
    // The ten seconds begin only if the phrase was accepted.
    if (Play_NotEvenClose02()) NotEvenClose_Timer = 10;
}

}  // namespace corvana
