/*
 * Exercises the sound manager on a bare engine with two hand-made clips, one registered as an
 * effect and one as music. Effects run through a growing list of sources that are reused when
 * idle, while music has a single source. Volume and the effects switch are written to the shared
 * AppData record, which outlives the manager.
 */
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "state/AppData.h"

namespace corvana {
namespace {

using namespace TolvinStudio;

TEST(SoundManager, ReusesIdleEffectSourcesAndKeepsItsSettingsInTheRecord) {
    Engine engine{EngineConfig{true, "", 1}};
    SoundManager& sm = engine.CreateObject("SoundManager").AddComponent<SoundManager>();
    ASSERT_EQ(SoundManager::instance_sound, &sm);
    ASSERT_NE(sm.musicAudio, nullptr);
    AudioClip click("click", std::vector<float>(4410, 0.1f));
    AudioClip bgm("bgm", std::vector<float>(44100, 0.1f));
    sm.soundInfos = {{Enums::SoundId::SoundClick, Enums::SoundType::SoundEffect, click},
                     {Enums::SoundId::SoundBGM, Enums::SoundType::SoundMusic, bgm}};
    int done = 0;
    sm.Play(Enums::SoundId::SoundClick, false, [&] { ++done; });
    ASSERT_EQ(sm.effectAudios.size(), 1u);
    engine.RunFor(0.2f);
    EXPECT_EQ(done, 1) << "the callback comes after the clip's length";
    sm.Play(Enums::SoundId::SoundClick);
    EXPECT_EQ(sm.effectAudios.size(), 1u) << "the idle source of the same clip is reused";
    // SoundWin is not in soundInfos, so no source may be created for it.
    sm.Play(Enums::SoundId::SoundWin);  // no entry: nothing happens
    EXPECT_EQ(sm.effectAudios.size(), 1u);

    sm.Play(Enums::SoundId::SoundBGM);
    EXPECT_EQ(sm.musicAudio->clip().name(), "bgm");
    sm.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(AppData::Instance().volume, 0.25f);
    EXPECT_FLOAT_EQ(sm.effectAudios[0]->volume(), 0.25f);
    sm.SetEffectOn(false);
    EXPECT_FALSE(AppData::Instance().isEffectOn);
    // Stopped first, so a playing source afterwards could only come from the refused request.
    sm.effectAudios[0]->Stop();
    sm.Play(Enums::SoundId::SoundClick);
    EXPECT_FALSE(sm.effectAudios[0]->isPlaying()) << "effects off plays nothing";
    // The record is reached through a static accessor, so the switch is turned back on for
    // whatever runs next.
    AppData::Instance().isEffectOn = true;
}

}  // namespace
}  // namespace corvana
