/*
 * Checks the match commentator: when it may speak, which phrase it picks and when it removes
 * itself. The fixture replaces its clip source and its random draws, so clip lengths and choices
 * are set by the test, and spoken phrases are read back from a recording device. Two kinds of
 * timer matter throughout: one gate shared by the phrases, and separate cool-downs for phrase
 * families. Some calls speak at once, while others return a routine that must be run on a
 * component and given frames. The last test covers the real phrase clips without the commentator.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "sound/CommentaryClips.h"
#include "sound/MuteButton.h"
#include "sound/VoiceOvers.h"

using namespace corvana;

namespace {

// Every simulated step is one frame at sixty frames a second.
constexpr float kDt = 1.f / 60.f;

/// A commentator with an audio source on a recording device, clips of chosen
/// lengths (1 s unless told) and queued draws.
struct Commentary : testing::Test {
    Engine engine;
    RecordingAudioDevice* device = nullptr;
    VoiceOvers* voice = nullptr;
    GameObject* runner = nullptr;  // runs the returned routines, as the match director does
    // Overrides by phrase, read when the clip is requested; a phrase that is not listed lasts 1 s.
    std::map<Phrase, float> lengths;
    // Results handed to roll in order. When the queue is empty, roll returns the lower bound.
    std::deque<int> draws;

    // Ends with one frame, so the commentator has had its first update before a test speaks to it.
    void SetUp() override {
        auto d = CreateRecordingAudioDevice();
        device = d.get();
        engine.SetAudio(std::move(d));
        voice = &Make();
        runner = &engine.CreateObject("Director");
        engine.Frame(kDt);
    }

    // Also used as a scene builder and to make a second commentator, so it must not touch the
    // voice member. The audio source is added before the commentator.
    VoiceOvers& Make() {
        GameObject& o = engine.CreateObject("VoiceOvers");
        o.AddComponent<AudioSource>();
        VoiceOvers& v = o.AddComponent<VoiceOvers>();
        // Silent samples at 1000 per second, so the sample count is the length in milliseconds:
        // 1.2 s gives 1200. Only the name and the length matter to these tests.
        v.clipSource = [this](Phrase p) {
            auto it = lengths.find(p);
            float seconds = it == lengths.end() ? 1.f : it->second;
            return AudioClip(std::string(CommentaryClips::Name(p)),
                             std::vector<float>(static_cast<size_t>(seconds * 1000), 0.f), 1000);
        };
        // The range is half open: b itself is not a legal draw. A queued value outside the range
        // fails the test, which catches a pool whose size has changed.
        v.roll = [this](int a, int b) {
            if (draws.empty()) return a;
            int r = draws.front();
            draws.pop_front();
            EXPECT_TRUE(r >= a && r < b) << r << " outside [" << a << ", " << b << ")";
            return r;
        };
        return v;
    }

    // Routines need a component to run on. A small host is added to the runner on first use and
    // found again later, so several routines can run side by side.
    void Run(Routine r) {
        struct Host : Component {};
        Component* host = runner->GetComponent<Host>();
        if (!host) host = &runner->AddComponent<Host>();
        host->StartRoutine(std::move(r));
    }
    // Rounds to the nearest whole number of frames: 0.2 s is 12 frames and 0.05 s is 3. Adding 0.5
    // before the cast keeps a float result just under a whole number from losing a frame.
    void Advance(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Frame(kDt);
    }
    std::vector<std::string> Said() const {
        std::vector<std::string> out;
        for (const auto& s : device->oneShots()) out.push_back(s.clip);
        return out;
    }
    std::string LastSaid() const { return device->oneShots().empty() ? "" : device->oneShots().back().clip; }
    // Opens the shared gate and forgets what was said, but leaves the family cool-downs running. A
    // test can therefore tell a refusal by cool-down from one by the gate.
    void Quiet() {
        voice->timer = 0;
        device->ClearOneShots();
    }
};

TEST_F(Commentary, AClipHoldsTheGateUntilHalfASecondBeforeItEnds) {
    // blockedFor is the length minus 0.5 s and never below zero, so the 0.4 s clip does not block
    // at all.
    struct Case { float length, blockedFor; };
    for (Case c : {Case{3, 2.5f}, Case{1.2f, 0.7f}, Case{0.4f, 0}}) {
        Quiet();
        lengths[Phrase::ItsGood01] = c.length;
        // The length changes from case to case, so the clips the commentator holds are emptied
        // before the phrase is asked for again.
        voice->clips = {};
        ASSERT_TRUE(voice->Play_ItsGood01()) << c.length;
        if (c.blockedFor > 0) {
            // Probes 0.05 s on either side of the limit. For the 3 s clip the second phrase is
            // refused at 2.45 s and accepted at 2.55 s.
            Advance(c.blockedFor - 0.05f);
            EXPECT_FALSE(voice->Play_Blocked01()) << c.length;
            Advance(0.1f);
        }
        EXPECT_TRUE(voice->Play_Blocked01()) << c.length;
        EXPECT_EQ(Said(), (std::vector<std::string>{"ItsGood01", "Blocked01"})) << c.length;
    }
}

// The 3 s clip closes the gate for 2.5 s. Five seconds of frames at time scale 0 do not shorten
// that, so the next phrase is refused. The second-half call then speaks although the gate is still
// closed. Draw 1 selects the second variant in round 1, and round 3 has its own phrase.
TEST_F(Commentary, TheGateRunsOnGameTimeAndTheSecondHalfCallCutsIn) {
    lengths[Phrase::ItsGood01] = 3;
    ASSERT_TRUE(voice->Play_ItsGood01());
    engine.SetTimeScale(0);
    Advance(5);
    EXPECT_FALSE(voice->Play_ItsGood02());
    engine.SetTimeScale(1);
    draws = {1};
    voice->PlayStartOfSecHalf(1);
    EXPECT_EQ(LastSaid(), "TheSecHalfIsUnderway02");
    Quiet();
    voice->PlayStartOfSecHalf(3);
    EXPECT_EQ(LastSaid(), "FirstPlaceIsOnTheLine01");
}

// Which refusals start which cool-downs: "if said" families stay open, the
// tie and one-possession families close whatever happened.
TEST_F(Commentary, RefusedPhrasesStartOnlyTheTieAndOnePossessionCoolDowns) {
    // A reason for silence and the action that brings it about.
    struct Refusal { const char* why; std::function<void()> apply; };
    const Refusal refusals[] = {
        {"muted", [&] { voice->Mute(); }},
        {"sound off", [&] { Audio::SetListenerVolume(0); }},
    };
    // Each pass first undoes the previous reason and zeroes the timers it inspects, otherwise a
    // cool-down left by the first pass would be taken for one started by the second.
    for (const Refusal& r : refusals) {
        voice->isMuted = false;
        Audio::SetListenerVolume(MuteButton::AUDIO_VOLUME);
        for (float* t : {&voice->PumpFakes_Timer, &voice->CrossesOver_Timer, &voice->GetsRebound_Timer,
                         &voice->NotEvenClose_Timer, &voice->BothTeamsLookExhausted_Timer,
                         &voice->SettlesForALongTwo_Timer, &voice->WereAllTiedUp_Timer, &voice->ItsAOnePosGame_Timer})
            *t = 0;
        Quiet();
        r.apply();
        voice->PlayPumpFakes();
        voice->PlayCrossesOver();
        voice->PlayGetsRebound();
        voice->PlayNotEvenClose();
        voice->PlayBothTeamsTired();
        Run(voice->PlayShotTwo(true, 9.f, false));
        Run(voice->PlayTied());
        Run(voice->PlayOnePosGame());
        // The last three requests are routines, so they need frames before their timers can be
        // judged.
        Advance(0.2f);
        EXPECT_TRUE(Said().empty()) << r.why;
        EXPECT_LE(voice->PumpFakes_Timer, 0) << r.why;
        EXPECT_LE(voice->CrossesOver_Timer, 0) << r.why;
        EXPECT_LE(voice->GetsRebound_Timer, 0) << r.why;
        EXPECT_LE(voice->NotEvenClose_Timer, 0) << r.why;
        EXPECT_LE(voice->BothTeamsLookExhausted_Timer, 0) << r.why;
        EXPECT_LE(voice->SettlesForALongTwo_Timer, 0) << r.why;
        // The bound of 19 leaves room for the time just advanced: a 20 s cool-down reads about
        // 19.8 here.
        EXPECT_GT(voice->WereAllTiedUp_Timer, 19) << r.why;
        EXPECT_GT(voice->ItsAOnePosGame_Timer, 19) << r.why;
    }
    // The listener volume is static and would otherwise stay at 0 for later tests.
    Audio::SetListenerVolume(MuteButton::AUDIO_VOLUME);
}

TEST_F(Commentary, CoolDownsKeepAFamilyQuietAfterItWasSaid) {
    // A request and the number of seconds its family must then stay silent.
    struct Case { const char* name; std::function<void()> ask; float coolDown; };
    const Case cases[] = {
        {"pump fake", [&] { voice->PlayPumpFakes(); }, 10},
        {"crossover", [&] { voice->PlayCrossesOver(); }, 10},
        {"rebound", [&] { voice->PlayGetsRebound(); }, 10},
        {"air ball", [&] { voice->PlayNotEvenClose(); }, 10},
        {"tired", [&] { voice->PlayBothTeamsTired(); }, 30},
        {"tie", [&] { Run(voice->PlayTied()); }, 20},
        {"long two by the computer", [&] { Run(voice->PlayShotTwo(false, 9.f, false)); }, 45},
    };
    // For a 10 s family the requests come at 0, 9.7 and 10.4 s. The middle one must be silent and
    // must not restart the cool-down, or the last would be silent as well. Quiet runs before each
    // request, so the shared gate cannot be the cause of the silence.
    for (const Case& c : cases) {
        Quiet();
        c.ask();
        Advance(0.2f);
        ASSERT_EQ(Said().size(), 1u) << c.name;
        Quiet();
        Advance(c.coolDown - 0.5f);
        c.ask();
        Advance(0.2f);
        EXPECT_TRUE(Said().empty()) << c.name << " inside its cool-down";
        Advance(0.5f);
        Quiet();
        c.ask();
        Advance(0.2f);
        EXPECT_EQ(Said().size(), 1u) << c.name << " after its cool-down";
    }
}

// The 2 s phrase holds the gate for 1.5 s and the tie adds 0.25 s, so it is due at 1.75 s. The
// checks at 1.6 and 1.9 s fall on either side of that.
TEST_F(Commentary, TieWaitsForTheCurrentPhraseAndSpeaksAfterIt) {
    lengths[Phrase::ItsGood01] = 2;
    ASSERT_TRUE(voice->Play_ItsGood01());
    Run(voice->PlayTied());  // waits 1.5 + 0.25 s
    Advance(1.6f);
    EXPECT_EQ(Said().size(), 1u);
    Advance(0.3f);
    EXPECT_EQ(LastSaid(), "WereAllTiedUp01");
}

// One table of the pools: the draws given, the phrase expected ("" for none).
TEST_F(Commentary, PoolsByEvent) {
    // A case with no queued draws gets the lower bound if the code does draw, so an empty queue
    // does not prove that nothing was drawn.
    struct Case { const char* name; std::deque<int> draws; std::function<void()> ask; const char* said; };
    const Case cases[] = {
        {"round 1", {}, [&] { voice->PlayCurrentRound(1); }, "TheQuarterFinalsHaveBegun01"},
        {"round 3", {}, [&] { voice->PlayCurrentRound(3); }, "TheChampionshipIsUnderway02"},
        {"a won tournament's round 4", {}, [&] { voice->PlayCurrentRound(4); }, ""},
        {"women's steal outcome 4", {4}, [&] { voice->PlayStolen(true, true); }, ""},
        {"men's steal outcome 4", {4}, [&] { voice->PlayStolen(true, false); }, "HesGotIt01"},
        {"women's interception outcome 0", {0}, [&] { voice->PlayInterceptedShot(true, true); }, ""},
        {"computer's interception", {1}, [&] { voice->PlayInterceptedShot(false, false); }, "Blocked02"},
        {"computer's steal", {2}, [&] { voice->PlayStolen(false, false); }, "Stolen04"},
        {"computer's tip", {0}, [&] { voice->PlayTipped(false); }, ""},
        {"user's tip", {1}, [&] { voice->PlayTipped(true); }, "GreatTiming04"},
        {"computer's lay-up", {}, [&] { voice->PlayShotLayup(false, 5, false); }, ""},
        {"user's dunk from range", {0}, [&] { voice->PlayShotLayup(true, 5, true); }, "ToTheBasket02"},
        {"user's lay-up in the paint", {0}, [&] { voice->PlayShotLayup(true, 1.5f, false); }, "FromInThePaint01"},
        {"three off the rim thrice", {0}, [&] { Run(voice->PlayMadeThree(3)); }, "ItRattlesIn01"},
        {"clean three", {5}, [&] { Run(voice->PlayMadeThree(0)); }, "NothingButNet02"},
        {"two off the rim thrice", {0}, [&] { Run(voice->PlayMadeTwo(4, false)); }, "ItRattlesIn01"},
        {"blocked two still in", {6}, [&] { Run(voice->PlayMadeTwo(0, true)); }, "ThatsTwo02"},
        {"short jumper", {}, [&] { Run(voice->PlayShotTwo(true, 4.f, false)); }, ""},
        {"mid-range, near the line", {4}, [&] { Run(voice->PlayShotTwo(true, 7.f, false)); }, "FromMidRange01"},
        {"fires it up", {0, 50}, [&] { Run(voice->PlayShotTwo(true, 5.f, false)); }, "FiresItUp02"},
        {"end of a lost game", {}, [&] { voice->PlayEndOfGame(false); }, "ThatsTheEndOfTheGame03"},
    };
    for (const Case& c : cases) {
        // Opens the gate and clears the end-of-game flag, so that no case is silenced by the one
        // before it.
        Quiet();
        voice->gameIsOver = false;
        draws = c.draws;
        c.ask();
        Advance(0.2f);
        EXPECT_EQ(LastSaid(), c.said) << c.name;
        // Leftover draws mean the code drew fewer times than the case expects. The "fires it up"
        // case, for instance, must use both 0 and 50.
        EXPECT_TRUE(draws.empty()) << c.name << ": draws left";
    }
}

// The flag records that a for-the-win call was chosen, not that it was heard. The three is
// released while the 3 s clip still holds the gate, so only one phrase is recorded, yet the flag
// is set and the end of the game draws from the for-the-win pool.
TEST_F(Commentary, AForTheWinCallPicksTheEndOfGamePoolEvenWhenRefused) {
    lengths[Phrase::ItsGood01] = 3;
    ASSERT_TRUE(voice->Play_ItsGood01());  // the gate is busy
    draws = {4};
    Run(voice->PlayShotThree(true, true));
    Advance(0.2f);
    EXPECT_TRUE(voice->justSaidForTheWin);
    EXPECT_EQ(Said().size(), 1u);
    Quiet();
    draws = {3};  // DownItGoes01 only exists in the for-the-win pool
    voice->PlayEndOfGame(true);
    EXPECT_EQ(LastSaid(), "DownItGoes01");
    // A lay-up released afterwards clears the call first.
    voice->justSaidForTheWin = true;
    // A computer's lay-up has no phrase of its own, so this shows that the flag is cleared even
    // when nothing is said.
    voice->PlayShotLayup(false, 5, false);
    EXPECT_FALSE(voice->justSaidForTheWin);
}

TEST_F(Commentary, RemovesItselfFourSecondsAfterTheGameAndStaysThroughTheResults) {
    engine.RegisterScene("GameResults", [](Engine&) {});
    voice->PlayEndOfGame(true);
    engine.LoadScene("GameResults");
    Advance(1);
    ASSERT_TRUE(engine.FindObjectOfType<VoiceOvers>());
    engine.SetTimeScale(0);
    Advance(5);
    EXPECT_TRUE(engine.FindObjectOfType<VoiceOvers>()) << "the wait runs in game time";
    engine.SetTimeScale(1);
    Advance(3.1f);
    EXPECT_FALSE(engine.FindObjectOfType<VoiceOvers>());
}

TEST_F(Commentary, AStaleCommentatorGoesWhenTheNextSceneOrMatchStarts) {
    engine.RegisterScene("MainUI", [](Engine&) {});
    // Builds a new commentator on load, while the one from the previous match may still exist.
    engine.RegisterScene("GamePlay", [this](Engine&) { Make(); });
    // A forfeited live event: no end-of-game phrase.
    engine.LoadScene("MainUI");
    engine.Frame(kDt);
    EXPECT_TRUE(engine.FindObjectsOfType<VoiceOvers>().empty());
    engine.LoadScene("GamePlay");
    engine.Frame(kDt);
    VoiceOvers* first = engine.FindObjectOfType<VoiceOvers>();
    ASSERT_TRUE(first);
    // A new match scene while the old commentator's match never ended.
    engine.LoadScene("GamePlay");
    engine.Frame(kDt);
    auto all = engine.FindObjectsOfType<VoiceOvers>();
    ASSERT_EQ(all.size(), 1u);
    // The old pointer is only compared, not read, because its object should be gone by now.
    EXPECT_NE(all.front(), first);
}

// UnMute obeys the stored preference: with the commentator switched off it leaves the voice muted.
// A commentator made afterwards picks up the same setting by its first frame, without a call to
// Mute.
TEST_F(Commentary, MuteAndUnMuteFollowTheSetting) {
    voice->Mute();
    voice->UnMute();
    EXPECT_FALSE(voice->isMuted);
    PlayerPrefs::SetInt(MuteButton::COMMENTATOR_OFF_PREF_KEY, 1);
    voice->Mute();
    voice->UnMute();
    EXPECT_TRUE(voice->isMuted);
    VoiceOvers& next = Make();
    engine.Frame(kDt);
    EXPECT_TRUE(next.isMuted);
}

// The 70 phrases are real speech: each line renders to a clip of its own name.
TEST(CommentaryClipsTest, EveryPhraseIsSpokenInChinese) {
    // A set drops duplicates, so a size of 70 proves that the names are distinct as well as
    // complete.
    std::set<std::string_view> names;
    for (int i = 0; i < CommentaryClips::kCount; ++i) {
        Phrase p = static_cast<Phrase>(i);
        names.insert(CommentaryClips::Name(p));
        EXPECT_FALSE(CommentaryClips::Line(p).empty());
        // Every line is Chinese: no ASCII letters in it.
        for (char c : CommentaryClips::Line(p)) EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    }
    EXPECT_EQ(names.size(), 70u);
    CommentaryClips::Warm();
    AudioClip clip;
    // Get returns an empty clip until the phrase has been rendered, so this polls for up to 500
    // waits of 10 ms, about 5 s, and leaves early on success.
    for (int i = 0; i < 500 && clip.empty(); ++i) {
        clip = CommentaryClips::Get(Phrase::NotEvenClose02);
        if (clip.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.name(), "NotEvenClose02");
    EXPECT_GT(clip.length(), 0.4f);
    EXPECT_LT(clip.length(), 5.f);
}

}  // namespace
