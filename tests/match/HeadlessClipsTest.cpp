#include <gtest/gtest.h>

#include <vector>

#include "match/HeadlessMatch.h"
#include "sound/SoundClips.h"

using namespace corvana;

// A headless match plays its effects into a recording sink nobody hears, so
// it must not spend its time synthesising them.
TEST(HeadlessClips, WholeMatchMakesNoEffectClip) {
    std::vector<bool> readyBefore;
    for (int i = 0; i < SoundClips::kCount; ++i) readyBefore.push_back(SoundClips::Get(SoundClip(i)).ready());
    MatchRunOptions o;
    o.mode = "practice";
    o.seed = 33;
    ASSERT_TRUE(RunHeadlessMatch(o).gameOver);
    for (int i = 0; i < SoundClips::kCount; ++i)
        if (!readyBefore[i]) EXPECT_FALSE(SoundClips::Get(SoundClip(i)).ready()) << SoundClips::Name(SoundClip(i));
}
