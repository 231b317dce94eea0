#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Vec2.h"

class b2World;
class b2Body;
class b2Fixture;

namespace corvana {

class Rigidbody2D;
class Collider2D;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

/// A solid contact as the handlers see it: the other side, and the contact's
/// first point and normal (pointing from the other side to this one) and the
/// relative velocity at the moment the contact began.
struct Collision2D {
    Collider2D* collider = nullptr;       ///< the other collider
    Rigidbody2D* rigidbody = nullptr;     ///< the other body, when it has one
    GameObject* gameObject = nullptr;     ///< the other collider's object
    Collider2D* otherCollider = nullptr;  ///< this side's collider
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
};

/// 32 named layers and the matrix of which layers meet. The matrix applies to
/// triggers as well as to solid contacts.
class LayerMask {
public:
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<const char*> names);
};

/// The 2D physics world of the current engine, on Box2D. Contacts found inside
/// a step are buffered and dispatched after it, so handlers may create,
/// destroy or retype bodies.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    /// Names a layer (0..31). Layer 0 is "Default".
    void SetLayerName(int layer, const std::string& name);
    int NameToLayer(const std::string& name) const;
    std::string LayerToName(int layer) const;
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// Clears names (but "Default") and lets every pair meet again; for scene set-up and tests.
    void ResetLayers();

    /// Every collider (triggers too) whose shape overlaps the circle and whose
    /// layer is in the mask.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = -1) const;
    Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask = -1) const;

    /// One fixed step: pushes moved transforms to bodies, steps Box2D, writes
    /// body poses back, dispatches the buffered contact events.
    void Step(float dt);
    int velocityIterations = 8;
    int positionIterations = 3;

    /// Re-filters the contacts of the object's colliders after a layer change.
    void Refilter(GameObject& obj);
    /// The object was moved, turned or scaled by code: its bodies and shapes
    /// (and its descendants') follow before the next step or query. Objects
    /// with no collider or body at or below them are passed over.
    void MarkMoved(Transform& t) {
        // Inline: every change of every transform comes here.
        if (syncing_) return;
        t.movedRound_ = round_;
        anyMarked_ = true;
        if (t.holdsPhysics_) MovedHolder(t.gameObject());
    }
    /// Brings bodies and shapes to where code moved their objects.
    void SyncTransforms() {
        // Queries call this every time; in the usual case nothing was moved.
        if (anyMarked_ || anyDirty_) SyncMoved();
    }

    /// The Box2D world underneath, for benchmarks that compare against it.
    b2World* native();

    // Used by the components.
    /// The object now holds a collider or a body: moves of it, and of every
    /// object above it, matter to physics from now on.
    void HoldsPhysics(GameObject& obj);
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    bool MovedSinceSync(const GameObject& o) const;
    void MovedHolder(GameObject& obj);
    void SyncMoved();
    std::unique_ptr<Impl> impl_;
    // Objects moved by code since the last sync carry this round's number;
    // their bodies and shapes follow before the next step or query. A sync
    // starts a new round, which forgets every mark at once. Here rather than
    // in Impl, beside the pointer to it, as every transform change reads them.
    uint64_t round_ = 1;
    bool syncing_ = false;    // bodies are writing their poses back: not moves by code
    bool anyMarked_ = false;  // some object was moved this round
    bool anyMoved_ = false;   // one of them holds a collider or a body, at or below it
    bool anyDirty_ = false;   // some collider's shape waits to be rebuilt
};

/// A rigid body. Colliders on this object and on children without a body of
/// their own belong to it. Angular velocity is in degrees per second.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType t);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Force: Δv = F·Δt / m over the next fixed step. Impulse: Δv = I / m.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    Vec2 position() const;
    /// Teleports the body (and its object) to this world position.
    void MovePosition(Vec2 p);
    float rotation() const;
    void SetRotation(float degrees);

    float mass() const { return mass_; }
    void SetMass(float m);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool f);
    /// Continuous collision detection, for fast bodies like the ball.
    void SetBullet(bool bullet);
    bool simulated() const { return simulated_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct BodyData {
        b2Body* body = nullptr;
    };
    BodyData* data() { return &data_; }

private:
    friend class PhysicsWorld;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1, gravityScale_ = 1, drag_ = 0, angularDrag_ = 0.05f;
    bool freezeRotation_ = false, bullet_ = false, simulated_ = false;
    BodyData data_;  // in place: the hot accessors read it
};

/// Base of the box and circle colliders.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool t);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);
    /// Density used only to share the body's mass between several colliders.
    float density = 1;

    /// The body this collider belongs to (own or nearest parent's), if any.
    Rigidbody2D* attachedRigidbody() const;
    /// True when the point lies inside the shape.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// World-space centre of the shape.
    Vec2 WorldCentre() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The fixture's shape as overlap queries read it, worked out when it is made.
    struct QueryShape {
        enum Kind : uint8_t { kCircle, kBox, kPolygon, kOther };
        Kind kind = kOther;
        float skin = 0;   ///< the shape's radius
        Vec2 lo, hi;      ///< a circle's centre in lo; a box's lower and upper corners (body frame)
        double extent = 0;  ///< twice the sum of the vertices' |coordinates|, for rounding bounds
    };
    struct FixtureData {
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;      // an implicit static body when no rigid body holds the collider
        Rigidbody2D* holder = nullptr;  // the rigid body the fixture hangs on, if any
        bool shapeDirty = false;
        Vec2 builtScale{1, 1};  // the object's scale when the shape was made
        QueryShape shape;
    };
    FixtureData* data() { return &data_; }

    struct ShapeDesc {
        bool circle = false;
        Vec2 size{1, 1};     ///< box size, before the object's scale
        float radius = 0.5f;  ///< circle radius, before the object's scale
    };
    virtual ShapeDesc Shape() const = 0;

protected:
    Collider2D();
    /// Rebuilds the Box2D fixture after a change of shape, offset or material.
    void Rebuild();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f, bounciness_ = 0;
    FixtureData data_;  // in place: contact bookkeeping reads it for every pair
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}, bool trigger = false);
    Vec2 size() const { return size_; }
    /// Resizing at run time rebuilds the shape.
    void SetSize(Vec2 s);

    ShapeDesc Shape() const override { return {false, size_, 0}; }

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {}, bool trigger = false);
    float radius() const { return radius_; }
    void SetRadius(float r);

    ShapeDesc Shape() const override { return {true, {}, radius_}; }

private:
    float radius_ = 0.5f;
};

/// Facade over the current engine's physics world.
class Physics2D {
public:
    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = -1);
    static Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask = -1);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace corvana
