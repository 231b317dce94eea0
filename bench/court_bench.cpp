#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <array>
#include <memory>

#include "match/GamePlayScene.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics.h"

using namespace corvana;

namespace {

// The gameplay scene a few seconds into its first play: both characters and a live ball.
std::unique_ptr<Engine> LiveCourt() {
    Log::SetEcho(false);
    auto engine = std::make_unique<Engine>(EngineConfig{.headless = true, .dataDir = "", .seed = 3});
    engine->SetAudio(CreateRecordingAudioDevice());
    BuildGamePlay(*engine, true);
    engine->RunFor(3.f);
    return engine;
}

// The same layer matrix, for the bare copy of the world.
struct LayerFilter : b2ContactFilter {
    std::array<uint32_t, 32> matrix{};
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
        return (matrix[static_cast<size_t>(la)] >> lb) & 1u;
    }
};

// A bare Box2D world with the engine world's bodies, shapes and matrix.
std::unique_ptr<b2World> CloneBare(Engine& engine, LayerFilter& filter) {
    PhysicsWorld& phys = engine.physics();
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (phys.LayersCollide(a, b)) filter.matrix[static_cast<size_t>(a)] |= 1u << b;
    b2World* src = phys.native();
    auto bare = std::make_unique<b2World>(src->GetGravity());
    bare->SetAllowSleeping(false);
    bare->SetContactFilter(&filter);
    for (b2Body* b = src->GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.linearDamping = b->GetLinearDamping();
        b2Body* copy = bare->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            auto* col = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            fd.userData.pointer = static_cast<uintptr_t>(col ? col->gameObject().layer() : 0);
            copy->CreateFixture(&fd);
        }
        b2MassData md;
        b->GetMassData(&md);
        if (def.type == b2_dynamicBody) copy->SetMassData(&md);
    }
    return bare;
}

void BM_CourtStepWrapper(benchmark::State& state) {
    auto engine = LiveCourt();
    PhysicsWorld& world = engine->physics();
    for (auto _ : state) world.Step(Engine::kFixedStep);
}
BENCHMARK(BM_CourtStepWrapper);

void BM_CourtStepBareBox2D(benchmark::State& state) {
    auto engine = LiveCourt();
    LayerFilter filter;
    auto bare = CloneBare(*engine, filter);
    for (auto _ : state) bare->Step(Engine::kFixedStep, 8, 3);
    state.counters["bodies"] = static_cast<double>(bare->GetBodyCount());
}
BENCHMARK(BM_CourtStepBareBox2D);

}  // namespace

BENCHMARK_MAIN();
