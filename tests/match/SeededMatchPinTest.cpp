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
        PinnedMatch{"tournament", 6, "3-0@556 5-0@4709 5-2@5354 5-4@5830 5-6@7605 8-6@8560 10-6@9031 10-8@9880 12-8@11960 ",
                    R"({"mode":"tournament","gameOver":true,"forfeited":false,"p1Score":12,"p2Score":8,)"
                    R"("gameSeconds":175.78453063964844,"plays":9,"frames":12054,"stats":{"numShots":11,"numMakes":5,)"
                    R"("num3PtShots":3,"num3PtMakes":2,"numPoints":12,"numRebounds":5,"numBlocks":3,"numSteals":0,)"
                    R"("numSeconds":219}})"},
        PinnedMatch{"twoplayer", 10, "0-2@1078 3-2@3347 3-5@3737 6-5@7838 8-5@9839 8-7@10153 8-10@13013 11-10@13972 ",
                    R"({"mode":"twoplayer","gameOver":true,"forfeited":false,"p1Score":11,"p2Score":10,)"
                    R"("gameSeconds":217.37437438964844,"plays":8,"frames":14066,"stats":{"numShots":13,"numMakes":4,)"
                    R"("num3PtShots":11,"num3PtMakes":3,"numPoints":11,"numRebounds":17,"numBlocks":3,"numSteals":0,)"
                    R"("numSeconds":271}})"}),
    [](const auto& info) { return std::string(info.param.mode); });
