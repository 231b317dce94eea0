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
        PinnedMatch{"tournament", 6, "3-0@556 5-0@1105 5-2@1594 7-2@2469 10-2@3618 12-2@4115 ",
                    R"({"mode":"tournament","gameOver":true,"forfeited":false,"p1Score":12,"p2Score":2,)"
                    R"("gameSeconds":52.416038513183594,"plays":6,"frames":4209,"stats":{"numShots":8,"numMakes":5,)"
                    R"("num3PtShots":3,"num3PtMakes":2,"numPoints":12,"numRebounds":3,"numBlocks":0,"numSteals":0,)"
                    R"("numSeconds":65}})"},
        PinnedMatch{"twoplayer", 10, "0-2@1261 0-4@1653 2-4@2697 2-6@3224 2-8@4821 2-11@10035 ",
                    R"({"mode":"twoplayer","gameOver":true,"forfeited":false,"p1Score":2,"p2Score":11,)"
                    R"("gameSeconds":155.4061737060547,"plays":6,"frames":10129,"stats":{"numShots":8,"numMakes":1,)"
                    R"("num3PtShots":6,"num3PtMakes":0,"numPoints":2,"numRebounds":10,"numBlocks":5,"numSteals":0,)"
                    R"("numSeconds":194}})"}),
    [](const auto& info) { return std::string(info.param.mode); });
