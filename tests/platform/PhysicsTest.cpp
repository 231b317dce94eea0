/*
 * Drives the engine's 2D physics through whole fixed steps and compares the events, velocities and
 * overlap queries with worked-out values or with Box2D itself. Scenes are built from balls, floors
 * and trigger zones; a Probe on one of them writes down each event it receives, and the tests
 * count those strings or compare their order. Many tests move or change an object and query at
 * once, without a step between, because game code may rely on the new state immediately.
 * Engine::Current and the static Physics2D calls reach the running engine, so each scene has one
 * engine alive at a time.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"

using namespace corvana;

namespace {

constexpr float kStep = Engine::kFixedStep;

// Records trigger and collision events with the other side's tag.
struct Probe : Component {
    // Holds text rather than pointers, so entries stay readable after the other object has been
    // destroyed.
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D& o) override { events.push_back("enter:" + o.tag()); }
    void OnTriggerStay2D(Collider2D& o) override { events.push_back("stay:" + o.tag()); }
    void OnTriggerExit2D(Collider2D& o) override { events.push_back("exit:" + o.tag()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("hit:" + c.gameObject->tag());
        hitVelocity = c.relativeVelocity;
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        events.push_back("part:" + c.gameObject->tag());
        partPoint = c.point;
    }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    Vec2 hitVelocity;  // of the last enter, the other side's less this side's
    Vec2 partPoint;    // of the last exit
};

// A fresh engine for each test, so objects, layer names and the collision matrix do not carry
// over. The helpers return references to objects the engine owns.
struct PhysicsFixture : testing::Test {
    Engine engine;

    GameObject& Ball(Vec2 at, float radius = 0.25f) {
        GameObject& o = engine.CreateObject("Ball");
        o.SetTag("Ball");
        o.transform().SetPosition(at);
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>(radius);
        return o;
    }
    // A floor tagged "Ground" whose top is at y = 0.
    GameObject& Ground(float width, float x = 0) {
        GameObject& o = engine.CreateObject("Floor");
        o.SetTag("Ground");
        o.AddComponent<BoxCollider2D>(Vec2{width, 1});
        o.transform().SetPosition({x, -0.5f});
        return o;
    }
    // Has no Rigidbody2D, so it acts as a static trigger. The tag also serves as the object's
    // name.
    GameObject& Zone(const std::string& tag, Vec2 at, Vec2 size) {
        GameObject& o = engine.CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider2D>(size, Vec2{}, true);
        return o;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }
};

TEST_F(PhysicsFixture, GravityForcesAndImpulsesChangeVelocityAsStated) {
    GameObject& b = Ball({0, 10});
    auto* rb = b.GetComponent<Rigidbody2D>();
    rb->SetMass(2);
    Steps(50);
    // 50 steps of 0.02 s make one second, so the speed equals gravity. The mass of 2 must make no
    // difference.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);

    rb->SetGravityScale(0);
    rb->SetVelocity({0, 0});
    rb->AddForce({100, 0});  // over one step: Δv = F·Δt/m = 1
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-4f);
    rb->AddForce({4, 0}, ForceMode::Impulse);  // Δv = I/m = 2
    Steps(1);
    // 1 from the force plus 2 from the impulse. A force that outlived its step would add another 1
    // and give 4.
    EXPECT_NEAR(rb->velocity().x, 3.f, 1e-4f);

    rb->SetAngularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90.f, 1e-3f);
}

TEST_F(PhysicsFixture, TriggerEnterOnceStayEachStepExitOnLeaving) {
    GameObject& zone = Zone("AboveRim", {0, 0}, {1, 1});
    auto& probe = zone.AddComponent<Probe>();
    GameObject& b = Ball({-2, 0});
    auto* rb = b.GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({5, 0});
    // The ball moves 0.1 a step, from x = -2 to 2. With radius 0.25 it touches the zone while x is
    // between about -0.75 and 0.75, some 15 steps, which leaves ample room for the stay count.
    Steps(40);  // crosses the zone
    EXPECT_EQ(probe.Count("enter:Ball"), 1);
    EXPECT_EQ(probe.Count("exit:Ball"), 1);
    EXPECT_GT(probe.Count("stay:Ball"), 3);
    EXPECT_EQ(probe.events.front(), "enter:Ball");
    EXPECT_EQ(probe.events.back(), "exit:Ball");
}

TEST_F(PhysicsFixture, ExitWhenTheOtherSideIsDestroyedOrHidden) {
    GameObject& zone = Zone("UnderHoop", {0, 0}, {2, 2});
    auto& probe = zone.AddComponent<Probe>();
    GameObject& b1 = Ball({0, 0});
    b1.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(2);
    EXPECT_EQ(probe.Count("enter:Ball"), 1);
    engine.Destroy(b1);
    // Destroying a touching object delivers its exit by the end of the next step, whereas hiding
    // one, further down, delivers it inside SetActive.
    Steps(1);
    EXPECT_EQ(probe.Count("exit:Ball"), 1);

    GameObject& b2 = Ball({0, 0});
    b2.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(2);
    b2.SetActive(false);
    EXPECT_EQ(probe.Count("exit:Ball"), 2);  // at once, while the object still exists
    Steps(2);
    // The exit already sent by SetActive must not be sent again by the step that follows.
    EXPECT_EQ(probe.Count("exit:Ball"), 2);
    b2.SetActive(true);
    Steps(2);
    // One enter from the first ball and two from the second, since showing it again begins a new
    // touch.
    EXPECT_EQ(probe.Count("enter:Ball"), 3);
}

// A step's events come kind by kind (enters, stays, exits) and within a kind
// in the order the pairs' colliders were made, whatever order Box2D keeps its
// contacts in (the newest first), also while the same pairs go on touching.
TEST_F(PhysicsFixture, EventsOfAStepComeByKindThenInCreationOrder) {
    GameObject& zone = Zone("Zone", {0, 0}, {2, 2});
    auto& probe = zone.AddComponent<Probe>();
    std::vector<GameObject*> balls;
    for (const char* tag : {"A", "B", "C", "D"}) {
        // The balls wait at x = 10, 12, 14 and 16, clear of the zone, so each one enters only when
        // the test moves it.
        GameObject& b = Ball({10 + 2.f * static_cast<float>(balls.size()), 0});
        b.SetTag(tag);
        b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
        balls.push_back(&b);
    }
    // Clears the record first, so the returned string holds the events of exactly one step, in
    // order of arrival.
    auto step = [&] {
        probe.events.clear();
        Steps(1);
        std::string out;
        for (const auto& e : probe.events) out += e + " ";
        return out;
    };
    EXPECT_EQ(step(), "");
    balls[0]->transform().SetPosition({-0.6f, 0});
    EXPECT_EQ(step(), "enter:A ");
    balls[1]->transform().SetPosition({0, 0});
    // A was made first and is already inside, yet B's enter comes ahead of A's stay: kind decides
    // before creation order.
    EXPECT_EQ(step(), "enter:B stay:A ");
    balls[2]->transform().SetPosition({0.6f, 0});
    EXPECT_EQ(step(), "enter:C stay:A stay:B ");
    EXPECT_EQ(step(), "stay:A stay:B stay:C ");
    EXPECT_EQ(step(), "stay:A stay:B stay:C ");
    balls[1]->transform().SetPosition({10, 5});
    balls[3]->transform().SetPosition({0, 0.6f});
    // B leaves and D arrives in the same step, so all three kinds appear at once. The exit comes
    // last although B is older than C and D.
    EXPECT_EQ(step(), "enter:D stay:A stay:C exit:B ");
    EXPECT_EQ(step(), "stay:A stay:C stay:D ");
}

TEST_F(PhysicsFixture, LayerChangeRefiltersWithoutSpuriousExit) {
    auto& phys = engine.physics();
    phys.SetLayerName(8, "Ball");
    phys.SetLayerName(9, "AboveRimBall");
    phys.SetLayerName(10, "ScoredBall");
    phys.SetLayerName(11, "Zone");
    // Only layer 10 is barred from the zone's layer. Moving the ball from 8 to 9 therefore changes
    // its filter but not the outcome, while moving it to 10 ends the pair.
    phys.SetLayersCollide(10, 11, false);
    GameObject& zone = Zone("Zone", {0, 0}, {2, 2});
    zone.SetLayer(11);
    auto& probe = zone.AddComponent<Probe>();
    GameObject& b = Ball({0, 0});
    b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    b.SetLayer(8);
    Steps(2);
    b.SetLayer(9);  // still allowed to meet the zone: no exit, no second enter
    Steps(3);
    EXPECT_EQ(probe.Count("enter:Ball"), 1);
    EXPECT_EQ(probe.Count("exit:Ball"), 0);
    b.SetLayer(10);  // no longer meets it
    Steps(1);
    EXPECT_EQ(probe.Count("exit:Ball"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("ScoredBall"), 10);
    EXPECT_EQ(LayerMask::GetMask({"Ball", "Zone"}), (1 << 8) | (1 << 11));
}

TEST_F(PhysicsFixture, CollidersMadeOnLayeredObjectsObeyTheMatrixFromTheFirstStep) {
    engine.physics().SetLayersCollide(12, 13, false);
    GameObject& zone = engine.CreateObject("Zone");
    zone.SetLayer(12);
    // The layer is set before the collider is added, here and on the ball, so the filter has to be
    // read from the object when the shape is made and not only when SetLayer is called.
    zone.AddComponent<BoxCollider2D>(Vec2{2, 2}, Vec2{}, true);
    auto& probe = zone.AddComponent<Probe>();
    GameObject& ball = engine.CreateObject("Ball");
    ball.SetTag("Ball");
    ball.SetLayer(13);
    ball.AddComponent<Rigidbody2D>().SetGravityScale(0);
    ball.AddComponent<CircleCollider2D>(0.25f);
    Steps(2);
    EXPECT_TRUE(probe.events.empty());
    ball.SetLayer(0);  // a pair the matrix kept out is looked for again from the next step
    Steps(3);
    EXPECT_EQ(probe.Count("enter:Ball"), 1);
}

TEST_F(PhysicsFixture, OverlapCircleSeesTriggersAndHonoursTheMask) {
    engine.physics().SetLayerName(12, "Catch");
    GameObject& t = Zone("Catch", {1, 0}, {1, 1});
    t.SetLayer(12);
    GameObject& floor = engine.CreateObject("Floor");
    floor.AddComponent<BoxCollider2D>(Vec2{10, 1});
    floor.transform().SetPosition({0, -5});
    // The zone's near face is at x = 0.5, so a radius of 0.6 reaches it and 0.4 does not. The
    // floor's top is at y = -4.5, out of reach, which leaves one result.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.6f).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.6f, LayerMask::GetMask({"Catch"})), t.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.6f, 1 << 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.4f), nullptr);
    // A static trigger that code moves is found at its new place.
    t.transform().SetPosition({5, 5});
    // No step runs between the move and the query, so the new position must reach Box2D at once or
    // before the search.
    EXPECT_EQ(Physics2D::OverlapCircle({5, 5}, 0.1f), t.GetComponent<Collider2D>());
}

// A small world is searched collider by collider, a crowded one through the
// broad phase: bodies that moved, shapes a hair inside or outside, child
// colliders on a moving body and a teleported body must read alike in both.
TEST(PhysicsOverlap, SmallAndCrowdedWorldsGiveTheSameAnswers) {
    // The hundred extra circles lie at y = 50, far from each query. They change how the search is
    // done, never what it should find.
    for (int crowd : {0, 100}) {
        SCOPED_TRACE(crowd);
        Engine engine;
        for (int i = 0; i < crowd; ++i) {
            GameObject& far = engine.CreateObject("Far");
            far.transform().SetPosition({50.f + static_cast<float>(i), 50});
            far.AddComponent<CircleCollider2D>(0.2f);
        }
        GameObject& floor = engine.CreateObject("Floor");
        floor.AddComponent<BoxCollider2D>(Vec2{20, 1});
        floor.transform().SetPosition({0, -0.5f});
        GameObject& ball = engine.CreateObject("Ball");
        ball.transform().SetPosition({0, 3});
        auto& body = ball.AddComponent<Rigidbody2D>();
        body.SetVelocity({2, 0});
        ball.AddComponent<CircleCollider2D>(0.25f);
        GameObject& hand = engine.CreateObject("Hand", &ball);
        // The hand has no body of its own, so its collider rides on the ball's body, one unit
        // above the centre.
        hand.transform().SetLocalPosition({0, 1});
        hand.AddComponent<CircleCollider2D>(0.1f, Vec2{}, true);
        // 30 steps are 0.6 s: the ball travels about 1.2 to the right and falls from y = 3 to
        // about 1.2, still well above the floor.
        for (int i = 0; i < 30; ++i) engine.Frame(kStep);

        auto names = [](Vec2 at, float radius) {
            std::string out;
            for (Collider2D* c : Physics2D::OverlapCircleAll(at, radius)) out += c->gameObject().name() + " ";
            return out;
        };
        const Vec2 p = ball.transform().position();
        ASSERT_GT(p.x, 0.5f);  // it moved from where its shape was made
        EXPECT_EQ(names(p, 0.01f), "Ball ");
        // The point lies 0.3 from the centre of a ball of radius 0.25, a gap of 0.05. A query
        // radius of 0.04 misses and 0.06 hits.
        EXPECT_EQ(names(p + Vec2{0.3f, 0}, 0.04f), "");
        EXPECT_EQ(names(p + Vec2{0.3f, 0}, 0.06f), "Ball ");
        EXPECT_EQ(names(p + Vec2{0, 1}, 0.05f), "Hand ");
        EXPECT_EQ(names({-8, 0.1f}, 0.05f), "");
        EXPECT_EQ(names({-8, 0.1f}, 0.15f), "Floor ");
        EXPECT_EQ(Physics2D::OverlapCircle({p.x, 0.1f}, 0.5f), floor.GetComponent<Collider2D>());
        ball.transform().SetPosition({-8, 0.3f});
        // Read straight after the teleport, with no step. The ball's lowest point is now at y =
        // 0.05, within reach of the query, and the floor is listed first.
        EXPECT_EQ(names({-8, 0.1f}, 0.15f), "Floor Ball ");
        EXPECT_EQ(names(p, 0.3f), "");
    }
}

// The ground check asks this every fixed step, and its answer must be Box2D's
// own shape test's: a hair either side of touching, at corners and along
// faces, on turned, unturned and offset shapes, near the origin and far from it.
TEST(PhysicsOverlap, CircleQueriesGiveBox2DsShapeTestVerdict) {
    // Signed gaps between query circle and shape: negative overlaps, positive leaves space. Around
    // x = 900 neighbouring floats are about 6e-5 apart, so the smallest gaps vanish in rounding
    // there; the test still holds because both verdicts are taken at the same rounded point.
    const float deltas[] = {-2e-2f, -5e-3f, -1e-3f, -2e-4f, -3e-5f, -4e-6f, -5e-7f, -6e-8f, 0,
                            6e-8f,  5e-7f,  4e-6f,  3e-5f,  2e-4f,  1e-3f,  5e-3f,  2e-2f};
    for (Vec2 origin : {Vec2{0, 0}, Vec2{-7.3f, 1.4f}, Vec2{900, -650}}) {
        SCOPED_TRACE(testing::Message() << "origin " << origin.x << ", " << origin.y);
        Engine engine;
        GameObject& wall = engine.CreateObject("Wall");  // no body: turned with its object
        wall.transform().SetPosition(origin);
        wall.transform().SetRotation(30);
        wall.transform().SetLocalScale({1.5f, 1});
        wall.AddComponent<BoxCollider2D>(Vec2{2, 0.5f}, Vec2{0.3f, -0.2f});
        GameObject& body = engine.CreateObject("Body");
        body.transform().SetPosition(origin + Vec2{6, 0});
        body.transform().SetRotation(-50);
        body.AddComponent<Rigidbody2D>().SetGravityScale(0);
        body.AddComponent<CircleCollider2D>(0.25f, Vec2{-0.5f, 0.1f});
        GameObject& arm = engine.CreateObject("Arm", &body);  // a box turned against its body
        arm.transform().SetLocalPosition({1.4f, 0.7f});
        arm.transform().SetLocalRotation(20);
        arm.AddComponent<BoxCollider2D>(Vec2{0.3f, 1.2f});
        GameObject& floor = engine.CreateObject("Floor");  // unturned, like the court's floor
        floor.transform().SetPosition(origin + Vec2{-5, -3});
        floor.AddComponent<BoxCollider2D>(Vec2{4, 1}, Vec2{0.5f, 0.25f});

        int overlaps = 0, misses = 0;
        for (b2Body* b = engine.physics().native()->GetBodyList(); b; b = b->GetNext()) {
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                // The cast needs the user data to hold a Collider2D pointer exactly. Storing a
                // pointer to a derived or unrelated type there would break it.
                auto* collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
                const b2Transform& xf = b->GetTransform();
                // Points on the shape's skin and the outward direction there.
                std::vector<std::pair<b2Vec2, b2Vec2>> skin;
                if (f->GetType() == b2Shape::e_circle) {
                    const b2Vec2 c = b2Mul(xf, static_cast<const b2CircleShape*>(f->GetShape())->m_p);
                    // For a circle the start point is its centre, because its radius is added
                    // later through reach. The loop gives nine directions around it.
                    for (float a = 0.1f; a < 6.3f; a += 0.7f) skin.push_back({c, {std::cos(a), std::sin(a)}});
                } else {
                    const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
                    for (int i = 0; i < poly->m_count; ++i) {
                        const b2Vec2 v1 = b2Mul(xf, poly->m_vertices[i]);
                        const b2Vec2 v2 = b2Mul(xf, poly->m_vertices[(i + 1) % poly->m_count]);
                        const b2Vec2 n = b2Mul(xf.q, poly->m_normals[i]);
                        // The face that ends at v1, where face i begins. Adding the count before
                        // taking the remainder keeps the index from going negative: for a box, i =
                        // 0 gives 3.
                        const b2Vec2 before = b2Mul(xf.q, poly->m_normals[(i + poly->m_count - 1) % poly->m_count]);
                        // The sum of the two face normals points midway between them. For faces
                        // looking along x and y it normalizes to about (0.71, 0.71), straight out
                        // of the corner.
                        b2Vec2 corner = n + before;
                        corner.Normalize();
                        skin.push_back({v1, corner});
                        skin.push_back({v1, n});  // where the face's span ends
                        for (float t : {0.3f, 0.8f}) skin.push_back({v1 + t * (v2 - v1), n});
                    }
                }
                for (float radius : {0.05f, 0.2f}) {
                    b2CircleShape circle;
                    circle.m_radius = radius;
                    // The distance at which the two shapes just touch. For a polygon m_radius is
                    // the thin skin Box2D keeps around it, so leaving it out would shift each
                    // delta.
                    const float reach = f->GetShape()->m_radius + radius;
                    for (auto [at, out] : skin) {
                        for (float delta : deltas) {
                            const b2Vec2 p = at + (reach + delta) * out;
                            b2Transform query;
                            query.Set(p, 0);
                            // Box2D's own verdict, worked out from the same fixture, transform and
                            // point that the engine's query uses.
                            const bool expected = b2TestOverlap(f->GetShape(), 0, &circle, 0, xf, query);
                            (expected ? overlaps : misses)++;
                            const auto found = engine.physics().OverlapCircleAll({p.x, p.y}, radius);
                            // Other colliders may be found too; only the one under test is looked
                            // for.
                            const bool got = std::find(found.begin(), found.end(), collider) != found.end();
                            EXPECT_EQ(got, expected) << collider->gameObject().name() << " at " << p.x << ", " << p.y
                                                     << " radius " << radius << " delta " << delta;
                        }
                    }
                }
            }
        }
        // Guards the test itself. The four shapes give 57 start points, so 1938 queries per
        // origin; if the points were built wrongly nearly all could fall on one side, and
        // agreement would prove little.
        EXPECT_GT(overlaps, 200);
        EXPECT_GT(misses, 200);
    }
}

TEST_F(PhysicsFixture, MovingAPlainParentCarriesTheCollidersPutUnderIt) {
    GameObject& holder = engine.CreateObject("Holder");  // no physics of its own, yet
    holder.transform().SetPosition({-3, 0});
    GameObject& inner = engine.CreateObject("Inner", &holder);
    GameObject& zone = Zone("Zone", {3, 0}, {0.5f, 0.5f});
    Steps(1);
    // Parenting keeps the zone's world position, so under a holder at (-3, 0) its offset becomes
    // (6, 0). The later move to (-4, 2) then puts it at (2, 2).
    zone.transform().SetParent(&inner.transform());
    Steps(1);
    holder.transform().SetPosition({-4, 2});  // the zone goes with it, to (2, 2)
    EXPECT_EQ(Physics2D::OverlapCircle({2, 2}, 0.1f), zone.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.1f), nullptr);
    // A collider made under it later also follows it.
    GameObject& late = engine.CreateObject("Late", &inner);
    late.transform().SetLocalPosition({0, 5});
    late.AddComponent<CircleCollider2D>(0.2f, Vec2{}, true);
    Steps(1);
    holder.transform().SetPosition({-4, 3});
    // The holder at (-4, 3) plus the local offset (0, 5).
    EXPECT_EQ(Physics2D::OverlapCircle({-4, 8}, 0.1f), late.GetComponent<Collider2D>());
}

// Destroys whatever enters, and spawns a replacement: world changes from a handler.
struct Eater : Component {
    int eaten = 0;
    void OnTriggerEnter2D(Collider2D& o) override {
        ++eaten;
        Engine::Current().Destroy(o.gameObject());
        // Still uses the collider and its body after Destroy, so Destroy must leave both alive
        // until the handler has returned.
        o.attachedRigidbody()->SetBodyType(BodyType::Static);
        GameObject& n = Engine::Current().CreateObject("Spawned");
        n.AddComponent<Rigidbody2D>().SetGravityScale(0);
        n.AddComponent<CircleCollider2D>(0.1f);
        // The new ball is made at the origin, inside the mouth, and is moved away before another
        // step can see it there. Otherwise it would be eaten in turn and the count would pass 3.
        n.transform().SetPosition({20, 20});
    }
};

TEST_F(PhysicsFixture, HandlersMayCreateDestroyAndRetypeBodies) {
    GameObject& zone = Zone("Mouth", {0, 0}, {1, 1});
    auto& eater = zone.AddComponent<Eater>();
    // All three start inside the mouth, at x = 0, 0.1 and 0.2, so the handler runs again while
    // objects from earlier calls are already marked for destruction.
    for (int i = 0; i < 3; ++i) Ball({0.1f * static_cast<float>(i), 0}).GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(3);
    EXPECT_EQ(eater.eaten, 3);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Ball").size(), 0u);
    EXPECT_NE(engine.Find("Spawned"), nullptr);
}

TEST_F(PhysicsFixture, ChildCollidersBelongToTheParentBodyAndKeepTheirTag) {
    GameObject& player = engine.CreateObject("Player");
    player.SetTag("Player");
    auto& rb = player.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    player.AddComponent<BoxCollider2D>(Vec2{1, 2});
    GameObject& hand = engine.CreateObject("PlayerMiddle", &player);
    hand.SetTag("PlayerMiddle");
    hand.transform().SetLocalPosition({0, 1.5f});
    auto& handCol = hand.AddComponent<CircleCollider2D>(0.3f, Vec2{}, true);
    // The child has no body, so its collider joins the one on its parent.
    EXPECT_EQ(handCol.attachedRigidbody(), &rb);

    // Sits around the hand at y = 1.5 and starts at 1.4, above the top of the player's box at y =
    // 1. Only the hand can touch it.
    GameObject& ball = Zone("Ballzone", {0, 1.5f}, {0.2f, 0.2f});
    auto& probe = ball.AddComponent<Probe>();
    rb.SetVelocity({0, 0});
    Steps(2);
    EXPECT_EQ(probe.Count("enter:PlayerMiddle"), 1);
    rb.SetVelocity({3, 0});
    // 30 steps at speed 3 carry the hand 1.8 to the side, well past the 0.4 at which it parts from
    // the zone.
    Steps(30);
    EXPECT_EQ(probe.Count("exit:PlayerMiddle"), 1);
    EXPECT_NEAR(hand.transform().position().x, player.transform().position().x, 1e-4f);
}

TEST_F(PhysicsFixture, ShapesFollowTheScaleOfTheirObject) {
    // A character's own box must grow with the player's size, hidden or not.
    GameObject& player = engine.CreateObject("Player");
    player.AddComponent<Rigidbody2D>().SetGravityScale(0);
    auto& box = player.AddComponent<BoxCollider2D>(Vec2{1, 2});
    GameObject& child = engine.CreateObject("Zone", &player);
    auto& zone = child.AddComponent<CircleCollider2D>(0.5f, Vec2{}, true);
    EXPECT_FALSE(box.OverlapPoint({0, 1.5f}));
    // Hiding and showing the player before scaling covers shapes that have been through a
    // deactivation.
    player.SetActive(false);
    player.SetActive(true);
    player.transform().SetLocalScale({1.6f, 1.6f});
    // The box is 2 high, so its top rises from y = 1 to 1.6 and takes in the point at 1.5. The
    // child's circle grows from 0.5 to 0.8 and takes in 0.75. Both must hold before any step runs.
    EXPECT_TRUE(box.OverlapPoint({0, 1.5f}));
    EXPECT_TRUE(zone.OverlapPoint({0, 0.75f}));
    Steps(1);
    EXPECT_TRUE(box.OverlapPoint({0, 1.5f}));
    player.transform().SetLocalScale({1, 1});
    EXPECT_FALSE(box.OverlapPoint({0, 1.5f}));
}

TEST_F(PhysicsFixture, SolidContactsReportEnterAndBallRestsOnTheFloor) {
    Ground(20);
    GameObject& b = Ball({0, 2});
    auto& probe = b.AddComponent<Probe>();
    Steps(150);
    EXPECT_GE(probe.Count("hit:Ground"), 1);
    // At rest the centre is one radius above the floor. The margin allows for the small overlap or
    // gap Box2D leaves between resting shapes.
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
}

// Whichever side was made first (and so whichever way Box2D holds the pair).
TEST_F(PhysicsFixture, AnEnterCarriesTheSpeedOfImpactSeenFromEachSide) {
    auto floorAt = [&](float x) -> Probe& { return Ground(4, x).AddComponent<Probe>(); };
    Probe& floor1 = floorAt(0);
    Probe& ball1 = Ball({0, 2}).AddComponent<Probe>();
    Probe& ball2 = Ball({20, 2}).AddComponent<Probe>();
    Probe& floor2 = floorAt(20);
    Steps(60);
    // From v² = 2gh, about 5.9. The centre falls from y = 2 to 0.25, where the ball's underside
    // meets the floor.
    const float impact = std::sqrt(2 * 9.81f * 1.75f);  // dropped 1.75 onto the floor
    for (auto [ball, floor] : {std::pair{&ball1, &floor1}, std::pair{&ball2, &floor2}}) {
        ASSERT_EQ(ball->Count("hit:Ground"), 1);
        EXPECT_NEAR(ball->hitVelocity.y, impact, 0.1f * impact);  // the floor comes up at the ball
        // Compared exactly: both sides must get the same measured velocity with the sign turned,
        // not two separate measurements.
        EXPECT_EQ(floor->hitVelocity.y, -ball->hitVelocity.y);
    }
}

// An exit tells where the pair last touched, however long it touched, even
// to a handler that came after the touch began and once the body was moved away.
TEST_F(PhysicsFixture, AnExitCarriesTheLastPointOfContact) {
    Ground(40);
    GameObject& b = Ball({0, 0.25f});
    auto* rb = b.GetComponent<Rigidbody2D>();
    Steps(5);
    rb->SetVelocity({4, 0});
    Steps(30);
    const float lastX = b.transform().position().x;
    ASSERT_GT(lastX, 1.f);
    // Added only now, so this probe never saw the touch begin. The contact point must therefore be
    // kept with the pair and not by the handler.
    auto& probe = b.AddComponent<Probe>();
    // The jump ends the touch 10 units from where it last was. An exit that worked out its point
    // from current positions would report the wrong place.
    b.transform().SetPosition({lastX + 10, 5});
    Steps(1);
    ASSERT_EQ(probe.Count("part:Ground"), 1);
    EXPECT_NEAR(probe.partPoint.x, lastX, 0.2f);
    EXPECT_NEAR(probe.partPoint.y, 0, 0.02f);
}

// Box2D drops a rebuilt shape's contacts and makes new ones, and a collider
// may change kind while touching: either way the pair goes on, as what it now is.
TEST_F(PhysicsFixture, TouchingPairsLastThroughARebuildAndAChangeOfKind) {
    GameObject& zone = Zone("Zone", {0, 0}, {2, 2});
    auto& probe = zone.AddComponent<Probe>();
    GameObject& b = Ball({0, 0});
    b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(2);
    // Both shapes are rebuilt while they touch, which discards their Box2D contacts. The cast
    // holds because Zone gives its object a BoxCollider2D and no other collider.
    static_cast<BoxCollider2D*>(zone.GetComponent<Collider2D>())->SetSize({3, 3});
    b.GetComponent<CircleCollider2D>()->SetRadius(0.3f);
    Steps(3);
    EXPECT_EQ(probe.Count("enter:Ball"), 1);
    EXPECT_EQ(probe.Count("exit:Ball"), 0);

    GameObject& floor = engine.CreateObject("Floor");
    floor.AddComponent<BoxCollider2D>(Vec2{20, 1});
    floor.transform().SetPosition({20, -0.5f});
    auto& floorProbe = floor.AddComponent<Probe>();
    GameObject& rock = Ball({20, 0.25f});
    rock.SetTag("Rock");
    Steps(3);
    ASSERT_EQ(floorProbe.Count("hit:Rock"), 1);
    // Drops the first hit, so the counts below cover only what follows the change to a trigger.
    floorProbe.events.clear();
    floor.GetComponent<Collider2D>()->SetTrigger(true);  // the rock now sinks through it
    Steps(60);
    EXPECT_GT(floorProbe.Count("stay:Rock"), 0);
    // The rock falls about 1.5 to clear the floor, which takes some 28 of the 60 steps. The pair
    // ends as a trigger pair, so there is an exit and no part, and no enter since the touch never
    // stopped.
    EXPECT_EQ(floorProbe.Count("exit:Rock"), 1);
    EXPECT_EQ(floorProbe.Count("part:Rock"), 0);
    EXPECT_EQ(floorProbe.Count("enter:Rock"), 0);
}

TEST_F(PhysicsFixture, KinematicBodyNeverMeetsAStaticTrigger) {
    GameObject& zone = Zone("Z", {0, 0}, {2, 2});
    auto& probe = zone.AddComponent<Probe>();
    GameObject& b = Ball({0, 0});
    // Box2D makes contacts only where at least one body is dynamic, so a kinematic ball inside a
    // static zone raises no events.
    b.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    Steps(3);
    EXPECT_TRUE(probe.events.empty());
    // Changing the type in place must start the pair, although the ball has not moved.
    b.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
    b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(2);
    EXPECT_EQ(probe.Count("enter:Ball"), 1);
}

}  // namespace
