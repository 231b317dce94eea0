#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"

using namespace corvana;

namespace {

// Key edges last exactly one frame, also over frames with no key event at
// all, and a press and release inside one frame still shows as both edges.
TEST(InputState, KeyEdgesLastOneFrameAndQuietFramesKeepTheHeldKeys) {
    struct Frame {
        const char* events;  // p: press, r: release, before the frame begins
        bool held, down, up;
    };
    const Frame frames[] = {
        {"", false, false, false}, {"p", true, true, false},  {"", true, false, false},
        {"", true, false, false},  {"r", false, false, true}, {"", false, false, false},
        {"pr", true, true, true},  {"", false, false, false}, {"", false, false, false},
        {"p", true, true, false},  {"rp", true, true, true}, {"", true, false, false},
    };
    InputState in;
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(n++));
        for (const char* e = f.events; *e; ++e) *e == 'p' ? in.PressKey(Key::A) : in.ReleaseKey(Key::A);
        in.BeginFrame();
        EXPECT_EQ(in.GetKey(Key::A), f.held);
        EXPECT_EQ(in.GetKeyDown(Key::A), f.down);
        EXPECT_EQ(in.GetKeyUp(Key::A), f.up);
        EXPECT_FALSE(in.GetKey(Key::S));
    }
}

TEST(InputState, TouchesTurnStationaryEndedOnesGoAndTextLastsOneFrame) {
    InputState in;
    in.SetTouches({{1, {10, 10}, TouchPhase::Began}, {2, {20, 20}, TouchPhase::Ended}});
    in.TypeText("ab");
    in.BeginFrame();
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.textTyped(), "ab");
    in.BeginFrame();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].fingerId, 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(in.textTyped(), "");
    in.SetTouches({});
    in.TypeText("c");
    in.BeginFrame();
    EXPECT_TRUE(in.touches().empty());
    EXPECT_EQ(in.textTyped(), "c");
}

}  // namespace
