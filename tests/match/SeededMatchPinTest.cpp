#include <gtest/gtest.h>

#include <string>

#include "match/GameController.h"
#include "match/HeadlessMatch.h"

using namespace corvana;

namespace {

struct Record {
    std::string baskets;  // "p1-p2@frame" after each score change
    std::string result;   // the result line
};

Record PlayAndRecord(const char* mode, uint64_t seed) {
    MatchRunOptions o;
    o.mode = mode;
    o.seed = seed;
    Record rec;
    int p1 = 0, p2 = 0;
    o.onFrame = [&](long frame, const GamePlayParts& parts) {
        const GameController& gc = *parts.director;
        if (gc.Player1Score() == p1 && gc.Player2Score() == p2) return;
        p1 = gc.Player1Score();
        p2 = gc.Player2Score();
        rec.baskets += std::to_string(p1) + "-" + std::to_string(p2) + "@" + std::to_string(frame) + " ";
    };
    rec.result = MatchResultToJson(RunHeadlessMatch(o));
    return rec;
}

struct PinnedMatch {
    const char* mode;
    uint64_t seed;
    const char* baskets;
    const char* result;
};

}  // namespace

// Pins what two seeded matches compute, basket by basket, so a change meant
// to leave gameplay alone (a faster engine path, say) proves it does. A change
// that alters gameplay on purpose re-pins these with the printed records.
class SeededMatchPin : public ::testing::TestWithParam<PinnedMatch> {};

TEST_P(SeededMatchPin, SameSeedPlaysTheSameMatch) {
    const PinnedMatch& p = GetParam();
    Record rec = PlayAndRecord(p.mode, p.seed);
    EXPECT_EQ(rec.baskets, p.baskets);
    EXPECT_EQ(rec.result, p.result);
}

INSTANTIATE_TEST_SUITE_P(
    Pinned, SeededMatchPin,
    ::testing::Values(
        PinnedMatch{"tournament", 6, "3-0@556 5-0@1935 7-0@3605 9-0@4666 12-0@5509 ",
                    R"({"mode":"tournament","gameOver":true,"forfeited":false,"p1Score":12,"p2Score":0,)"
                    R"("gameSeconds":79.03573608398438,"plays":5,"frames":5603,"stats":{"numShots":11,"numMakes":5,)"
                    R"("num3PtShots":2,"num3PtMakes":2,"numPoints":12,"numRebounds":7,"numBlocks":2,"numSteals":0,)"
                    R"("numSeconds":98}})"},
        PinnedMatch{"twoplayer", 10, "0-2@1078 3-2@3053 6-2@4899 6-4@5645 8-4@7663 11-4@9178 ",
                    R"({"mode":"twoplayer","gameOver":true,"forfeited":false,"p1Score":11,"p2Score":4,)"
                    R"("gameSeconds":141.12632751464844,"plays":6,"frames":9272,"stats":{"numShots":10,"numMakes":4,)"
                    R"("num3PtShots":8,"num3PtMakes":3,"numPoints":11,"numRebounds":10,"numBlocks":3,"numSteals":0,)"
                    R"("numSeconds":176}})"}),
    [](const auto& info) { return std::string(info.param.mode); });
