#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/GameController.h"
#include "match/HeadlessMatch.h"
#include "mechanics/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

using namespace corvana;

namespace {

struct ScoreChange {
    long frame;
    int p1, p2;
    bool operator==(const ScoreChange&) const = default;
};

/// What a watcher sees of a whole match, frame by frame.
struct Watched {
    MatchResult result;
    std::vector<ScoreChange> changes;
    /// The score when the second half began (-1 while it has not).
    int halfP1 = -1, halfP2 = -1;
    bool halftimeScreenShown = false;
    std::vector<std::string> badFrames;
};

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckBody(const GameObject* o, const char* what, long frame, std::vector<std::string>& bad) {
    if (!o) return;
    const Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
    if (!Finite(o->transform().position()) || (rb && !Finite(rb->velocity())))
        bad.push_back(std::string(what) + " at frame " + std::to_string(frame));
}

Watched Watch(const std::string& mode, uint64_t seed, int tournament = 0) {
    Watched w;
    MatchRunOptions o;
    o.mode = mode;
    o.seed = seed;
    o.tournament = tournament;
    int p1 = 0, p2 = 0;
    o.onFrame = [&](long frame, const GamePlayParts& parts) {
        const GameController& gc = *parts.director;
        if (gc.Player1Score() != p1 || gc.Player2Score() != p2) {
            p1 = gc.Player1Score();
            p2 = gc.Player2Score();
            w.changes.push_back({frame, p1, p2});
        }
        if (gc.currentHalf == 2 && w.halfP1 < 0) {
            w.halfP1 = p1;
            w.halfP2 = p2;
        }
        if (gc.showingMsg && gc.halfTime && gc.halfTime->activeSelf()) w.halftimeScreenShown = true;
        if (w.badFrames.size() < 5) {
            CheckBody(gc.ball.Get(), "ball", frame, w.badFrames);
            CheckBody(parts.player1 ? &parts.player1->gameObject() : nullptr, "player 1", frame, w.badFrames);
            CheckBody(parts.player2 ? &parts.player2->gameObject() : nullptr, "player 2", frame, w.badFrames);
        }
    };
    w.result = RunHeadlessMatch(o);
    return w;
}

struct ModeCase {
    const char* mode;
    int tournament;
    uint64_t seed;
    /// The score that ends the match (the live event ends at the computer's first basket instead).
    int target;
    /// Whether the halftime screen is shown between the halves.
    bool halftimeScreen;
};

std::string Describe(const Watched& w) {
    std::string s = MatchResultToJson(w.result) + "\nscores:";
    for (const auto& c : w.changes) s += " " + std::to_string(c.p1) + "-" + std::to_string(c.p2) + "@" + std::to_string(c.frame);
    return s;
}

}  // namespace

// One whole match per mode on the real court, both sides played by the brain.
class WholeMatch : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WholeMatch, ReachesItsEndWithLegalBasketsAndHalftimeAtHalfTheTarget) {
    const ModeCase& c = GetParam();
    const bool live = std::string(c.mode) == "live";
    Watched w = Watch(c.mode, c.seed, c.tournament);
    const MatchResult& r = w.result;
    const std::string why = Describe(w);

    ASSERT_TRUE(r.gameOver) << why;
    EXPECT_FALSE(r.forfeited) << why;
    EXPECT_TRUE(w.badFrames.empty()) << "not finite: " << w.badFrames.front();
    ASSERT_FALSE(w.changes.empty()) << why;

    // Every change is one basket of one side, worth 2 or 3.
    int p1 = 0, p2 = 0;
    for (const auto& ch : w.changes) {
        int d1 = ch.p1 - p1, d2 = ch.p2 - p2;
        bool oneBasket = (d1 == 0 && (d2 == 2 || d2 == 3)) || (d2 == 0 && (d1 == 2 || d1 == 3));
        EXPECT_TRUE(oneBasket) << "at frame " << ch.frame << ": " << why;
        p1 = ch.p1;
        p2 = ch.p2;
    }
    EXPECT_EQ(p1, r.p1Score);
    EXPECT_EQ(p2, r.p2Score);
    EXPECT_EQ(r.numPoints, r.p1Score) << why;

    // The match ends at the basket that reaches the target, not later.
    if (live) {
        EXPECT_TRUE(r.p2Score > 0 || r.p1Score >= c.target) << why;
    } else {
        EXPECT_GE(std::max(r.p1Score, r.p2Score), c.target) << why;
        const ScoreChange* before = w.changes.size() > 1 ? &w.changes[w.changes.size() - 2] : nullptr;
        if (before) EXPECT_LT(std::max(before->p1, before->p2), c.target) << why;
    }

    // The second half begins at the first basket that brings either side to
    // half the target (in the live event: the user's side to 10).
    auto halfWay = [&](const ScoreChange& ch) {
        return live ? ch.p1 >= 10 : 2 * ch.p1 >= c.target || 2 * ch.p2 >= c.target;
    };
    auto first = std::find_if(w.changes.begin(), w.changes.end(), halfWay);
    if (first == w.changes.end()) {
        EXPECT_LT(w.halfP1, 0) << why;
    } else {
        EXPECT_EQ(w.halfP1, first->p1) << why;
        EXPECT_EQ(w.halfP2, first->p2) << why;
        EXPECT_EQ(w.halftimeScreenShown, c.halftimeScreen) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeMatch,
                         ::testing::Values(ModeCase{"tournament", 0, 6, 11, true},
                                           ModeCase{"live", 125, 26, 600, false},
                                           ModeCase{"practice", 0, 33, 11, true},
                                           ModeCase{"scrimmage", 0, 12, 7, false},
                                           // Near its end the computer keeps the ball and never
                                           // shoots: the user's side must take it away.
                                           ModeCase{"scrimmage", 0, 8, 7, false},
                                           ModeCase{"twoplayer", 0, 10, 11, false}),
                         [](const auto& info) {
                             return std::string(info.param.mode) + "_seed" + std::to_string(info.param.seed);
                         });

TEST(MatchHeadless, SameSeedGivesTheSameBasketsOnTheSameFrames) {
    Watched a = Watch("tournament", 6);
    Watched b = Watch("tournament", 6);
    ASSERT_TRUE(a.result.gameOver) << Describe(a);
    EXPECT_EQ(a.changes, b.changes) << Describe(a) << "\n" << Describe(b);
    EXPECT_EQ(MatchResultToJson(a.result), MatchResultToJson(b.result));
}

TEST(MatchHeadless, UnknownModeIsReportedNotPlayed) {
    MatchRunOptions o;
    o.mode = "nonsense";
    MatchResult r = RunHeadlessMatch(o);
    EXPECT_FALSE(r.gameOver);
    EXPECT_FALSE(r.error.empty());
}
