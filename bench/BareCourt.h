#pragma once
// The live gameplay court, and a bare Box2D copy of its world to measure the
// engine's physics wrapper and a whole match against.
#include <box2d/box2d.h>

#include <array>
#include <memory>

#include "match/GamePlayScene.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics.h"

namespace corvana::bench {

/// The gameplay scene a few seconds into its first play: both characters and a live ball.
inline std::unique_ptr<Engine> LiveCourt() {
    Log::SetEcho(false);
    auto engine = std::make_unique<Engine>(EngineConfig{.headless = true, .dataDir = "", .seed = 3});
    engine->SetAudio(CreateRecordingAudioDevice());
    BuildGamePlay(*engine, true);
    engine->RunFor(3.f);
    return engine;
}

/// The same layer matrix, for the bare copy of the world.
struct LayerFilter : b2ContactFilter {
    std::array<uint32_t, 32> matrix{};
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
        return (matrix[static_cast<size_t>(la)] >> lb) & 1u;
    }
};

/// A bare Box2D world with the engine world's bodies, shapes and matrix.
inline std::unique_ptr<b2World> CloneBare(Engine& engine, LayerFilter& filter) {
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

}  // namespace corvana::bench
