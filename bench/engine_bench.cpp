/*
 * Measures a whole engine frame over growing object counts, and one physics step of 64 falling
 * balls through the wrapper and on Box2D directly. Scene building stays outside the timed loops.
 * Both ball scenes repeat the same sizes and positions, so change them together or the results
 * stop being comparable.
 */
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "platform/Engine.h"
#include "platform/Physics.h"

using namespace corvana;

namespace {

// A component with the per-frame work a typical game object does.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 90.f * Engine::Current().deltaTime(); }
    void FixedUpdate() override { transform().SetLocalRotation(angle); }
};

// Keeps one endless coroutine waiting, so a frame also pays for routine scheduling even when no
// tick falls due.
struct Ticker : Component {
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            co_await WaitForSeconds(0.1f);
            ++ticks;
        }
    }
    void Start() override { StartRoutine(Tick()); }
};

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject& o = engine.CreateObject("obj");
        o.AddComponent<Spinner>();
        if (i % 4 == 0) o.AddComponent<Ticker>();
        if (i % 10 == 0) engine.CreateObject("child", &o).AddComponent<Spinner>();
    }
    for (auto _ : state) engine.Frame(1.f / 60.f);
    // With n = 100 the loop makes 110 objects, 10 of them children, yet only the 100 count as
    // items.
    state.SetItemsProcessed(state.iterations() * n);
}
// Objects per second (items_per_second) stays flat while the frame cost is linear in them.
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000);

constexpr int kBodies = 64;

// The same falling balls over a floor, through the engine's wrapper...
void BM_PhysicsWrapperStep(benchmark::State& state) {
    Engine engine;
    GameObject& floor = engine.CreateObject("floor");
    floor.AddComponent<BoxCollider2D>(Vec2{40, 1});
    floor.transform().SetPosition({0, -0.5f});
    for (int i = 0; i < kBodies; ++i) {
        GameObject& b = engine.CreateObject("ball");
        // Centres are 0.5 apart in x and the radius is 0.2, so no balls overlap at the start; ball
        // 9 begins at (-11.5, 2).
        b.transform().SetPosition({-16.f + 0.5f * static_cast<float>(i), 1.f + static_cast<float>(i % 8)});
        b.AddComponent<Rigidbody2D>();
        b.AddComponent<CircleCollider2D>(0.2f);
    }
    PhysicsWorld& world = engine.physics();
    for (auto _ : state) world.Step(Engine::kFixedStep);
}
BENCHMARK(BM_PhysicsWrapperStep);

// ...and straight on Box2D.
void BM_BareBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, -9.81f));
    // Balls that came to rest would otherwise sleep and make later steps cheaper.
    world.SetAllowSleeping(false);
    b2BodyDef fd;
    b2Body* floor = world.CreateBody(&fd);
    b2PolygonShape box;
    // SetAsBox takes half sizes, so this matches the 40 by 1 floor above, its top at y = 0.
    box.SetAsBox(20, 0.5f, b2Vec2(0, -0.5f), 0);
    floor->CreateFixture(&box, 0);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(-16.f + 0.5f * static_cast<float>(i), 1.f + static_cast<float>(i % 8));
        b2Body* b = world.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = 0.2f;
        b->CreateFixture(&c, 1);
    }
    for (auto _ : state) world.Step(0.02f, 8, 3);
}
BENCHMARK(BM_BareBox2DStep);

}  // namespace

BENCHMARK_MAIN();
