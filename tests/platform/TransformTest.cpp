#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SameBits.h"

using namespace corvana;

namespace {

// Root, a child under it and a grandchild under that.
struct Chain {
    GameObject* node[3];
    explicit Chain(Engine& engine) {
        node[0] = &engine.CreateObject("Root");
        node[1] = &engine.CreateObject("Child", node[0]);
        node[2] = &engine.CreateObject("Grandchild", node[1]);
    }
    Transform& operator[](int i) const { return node[i]->transform(); }
};

// Transforms keep world poses and forget them on changes, rework them with
// kept sines and cosines and move a root's pose in place. Whatever a chain
// went through, and whichever poses were read on the way, every pose must be
// the very one a chain built afresh with the same local values works out.
TEST(TransformPoses, KeptPosesMatchAChainBuiltAfreshAfterEveryChange) {
    using Step = std::function<void(Chain&)>;
    const std::vector<std::pair<std::string, Step>> steps = {
        {"turn the root", [](Chain& c) { c[0].SetLocalRotation(30); }},
        {"move the root", [](Chain& c) { c[0].SetLocalPosition({2.5f, -1}); }},
        {"move the root to the same place", [](Chain& c) { c[0].SetLocalPosition({2.5f, -1}); }},
        {"move the root by its world position", [](Chain& c) { c[0].SetPosition({-3, 0.75f}); }},
        {"scale the child", [](Chain& c) { c[1].SetLocalScale({-1, 2}); }},
        {"move the child", [](Chain& c) { c[1].SetLocalPosition({0.5f, 1.25f}); }},
        {"turn the grandchild in the world", [](Chain& c) { c[2].SetRotation(-45); }},
        {"move the grandchild in the world", [](Chain& c) { c[2].SetPosition({1, 1}); }},
        {"turn the root back to -0", [](Chain& c) { c[0].SetLocalRotation(-0.f); }},
        {"turn the root to +0", [](Chain& c) { c[0].SetLocalRotation(0.f); }},
        {"turn the child by as much as the root was", [](Chain& c) { c[1].SetLocalRotation(30); }},
        {"move the root again", [](Chain& c) { c[0].SetLocalPosition({7, 7}); }},
        {"hang the grandchild on the root", [](Chain& c) { c[2].SetParent(&c[0]); }},
        {"move the root once more", [](Chain& c) { c[0].SetLocalPosition({-1, 4}); }},
    };
    // Read only some poses between changes, so that some stay kept while others are forgotten.
    for (int reads : {0b000, 0b001, 0b100, 0b111}) {
        Engine engine;
        Chain chain(engine);
        for (const auto& [what, step] : steps) {
            SCOPED_TRACE(testing::Message() << what << ", reading " << reads);
            step(chain);
            for (int i = 0; i < 3; ++i)
                if (reads & (1 << i)) (void)chain[i].position();

            Chain fresh(engine);
            for (int i = 0; i < 3; ++i) {
                if (chain[i].parent() != (i ? &chain[i - 1] : nullptr)) fresh[i].SetParent(&fresh[0], false);
                fresh[i].SetLocalPosition(chain[i].localPosition());
                fresh[i].SetLocalRotation(chain[i].localRotation());
                fresh[i].SetLocalScale(chain[i].localScale());
            }
            for (int i = 2; i >= 0; --i) {
                EXPECT_TRUE(SameBits(chain[i].position(), fresh[i].position())) << i;
                EXPECT_TRUE(SameBits(chain[i].rotation(), fresh[i].rotation())) << i;
                EXPECT_TRUE(SameBits(chain[i].lossyScale(), fresh[i].lossyScale())) << i;
                EXPECT_TRUE(SameBits(chain[i].TransformPoint({0.3f, -0.7f}), fresh[i].TransformPoint({0.3f, -0.7f})))
                    << i;
            }
            for (GameObject* o : fresh.node) engine.Destroy(*o);
        }
    }
}

// Setting a transform to the value it already has keeps its poses, but it is
// still a move by code: the body is put where its object says at the next
// sync, as it would be after any other set.
TEST(TransformPoses, ASetToTheSameValueStillPutsTheBodyInPlace) {
    Engine engine;
    GameObject& o = engine.CreateObject("Spinner");
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    o.AddComponent<CircleCollider2D>(0.5f);
    rb.SetAngularVelocity(123.4f);
    for (int i = 0; i < 7; ++i) engine.Frame(Engine::kFixedStep);
    b2Body* body = rb.data()->body;
    // The object holds the body's angle in degrees; back in radians it is a
    // hair off the body's own, which is how the sync shows.
    const float degrees = o.transform().rotation();
    const float placed = degrees * (3.14159265358979f / 180.f);
    ASSERT_FALSE(SameBits(body->GetAngle(), placed));
    o.transform().SetRotation(degrees);
    engine.physics().SyncTransforms();
    EXPECT_TRUE(SameBits(body->GetAngle(), placed));
    EXPECT_TRUE(SameBits(o.transform().rotation(), degrees));
}

}  // namespace
