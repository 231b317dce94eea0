#include <gtest/gtest.h>

#include <vector>

#include "match/GamePlayScene.h"
#include "match/HeadlessMatch.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "sound/AmbienceClips.h"
#include "sound/SoundClips.h"
#include "team/CharacterSprites.h"

using namespace corvana;

// A headless match plays its effects into a recording sink nobody hears, so
// it must not spend its time synthesising them.
TEST(HeadlessUnseen, WholeMatchMakesNoEffectOrLoopClip) {
    std::vector<const AudioClip*> clips = {&AmbienceClips::Crowd(), &AmbienceClips::Squeaks(), &AmbienceClips::Music()};
    for (int i = 0; i < SoundClips::kCount; ++i) clips.push_back(&SoundClips::Get(SoundClip(i)));
    std::vector<bool> readyBefore;
    for (const AudioClip* c : clips) readyBefore.push_back(c->ready());
    MatchRunOptions o;
    o.mode = "practice";
    o.seed = 33;
    ASSERT_TRUE(RunHeadlessMatch(o).gameOver);
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!readyBefore[i]) {
            EXPECT_FALSE(clips[i]->ready()) << clips[i]->name();
        }
    }
}

// Nor is anything drawn headless, so the players' pictures stay unpainted
// while the scene plays (the look tables live for the run: pictures another
// test drew earlier in this process are left out); one painted on demand has
// its promised size.
TEST(HeadlessUnseen, PlayersPicturesArePaintedOnlyWhenDrawn) {
    Log::SetEcho(false);
    Engine engine(EngineConfig{.headless = true, .dataDir = "", .seed = 4});
    BuildGamePlay(engine, true);
    CharacterSprites* sprites = CharacterSprites::Find(engine);
    ASSERT_NE(sprites, nullptr);
    std::vector<const Texture*> unpainted;
    size_t textures = 0;
    for (const auto* table : {&sprites->p1Head, &sprites->p1Hair, &sprites->p1Eyes, &sprites->p2FemaleFace,
                              &sprites->jerseyGraphics, &sprites->ballFills})
        for (const Sprite& s : *table)
            if (s.texture) {
                ++textures;
                if (!s.texture->painted()) unpainted.push_back(s.texture.get());
            }
    ASSERT_GT(textures, 10u);
    engine.RunFor(2.f);
    for (const Texture* t : unpainted) EXPECT_FALSE(t->painted());
    const Texture& head = *sprites->p1Head.front().texture;
    EXPECT_EQ(head.pixels().width, head.width());
    EXPECT_EQ(head.pixels().height, head.height());
    EXPECT_TRUE(head.painted());
}
