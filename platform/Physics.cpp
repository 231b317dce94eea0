#include "platform/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }
Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A box is a polygon whose corners line up with its body's axes, as
// unturned box colliders' do: four numbers rather than faces to walk.
using Core = Collider2D::QueryShape;
Core CoreOf(const b2Shape& shape) {
    Core core;
    core.skin = shape.m_radius;
    if (shape.GetType() == b2Shape::e_circle) {
        core.kind = Core::kCircle;
        core.lo = V2(static_cast<const b2CircleShape&>(shape).m_p);
    } else if (shape.GetType() == b2Shape::e_polygon) {
        const auto& poly = static_cast<const b2PolygonShape&>(shape);
        const b2Vec2* v = poly.m_vertices;
        for (int i = 0; i < poly.m_count; ++i) core.extent += std::fabs(double(v[i].x)) + std::fabs(double(v[i].y));
        core.extent *= 2;
        const bool box = poly.m_count == 4 && v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y &&
                         v[3].x == v[0].x && v[0].x < v[1].x && v[0].y < v[3].y;
        core.kind = box ? Core::kBox : Core::kPolygon;
        core.lo = V2(v[0]);
        core.hi = V2(v[2]);
    }
    return core;
}
}  // namespace

using PairKey = std::pair<uint64_t, uint64_t>;

struct PhysicsWorld::Impl : public b2ContactFilter, public b2ContactListener {
    b2World world{b2Vec2(0, -9.81f)};
    std::array<std::string, 32> names{};
    std::array<uint32_t, 32> matrix{};
    // The bodies, with what a step's write-back reads, so that it reads no component.
    struct Held {
        Rigidbody2D* rb;
        b2Body* body;
        Transform* transform;
    };
    std::vector<Held> bodies;
    std::vector<Collider2D*> colliders;

    struct Pair {
        Pair(Collider2D* first, Collider2D* second, PairKey key, bool sensor)
            : a(first), b(second), idA(key.first), idB(key.second), trigger(sensor) {}
        Collider2D* a;
        Collider2D* b;
        uint64_t idA, idB;  // idA < idB: the pair's key
        bool trigger;
        bool flipped = false;  // fixture A is b's
        // Seen from a. Its point and normal are worked out from what the step
        // left (seen) only when a handler asks: most pairs are never asked.
        bool described = false;
        Collision2D info;
        struct Seen {
            b2Manifold manifold;
            b2Transform xfA, xfB;
            float radiusA, radiusB;
        } seen;
        PairKey key() const { return {idA, idB}; }
    };
    // The pairs that touched after the last step, by key, and those of the
    // step before.
    std::vector<Pair> now, before;
    std::vector<uint32_t> touching;  // into now, by key; ended pairs leave at once
    bool touchingIsNow = true;       // touching is every pair of now: none has left it since
    bool allStay = false;            // this step: every pair of now stays, and stayed is not listed
    std::vector<uint32_t> entered, stayed, exited;  // into now, now and before

    // The touching contacts as Box2D reports them beginning and ending, by
    // key: a step reads only these, not every contact nor the colliders.
    // Kept between steps, so a step allocates nothing in the usual case.
    struct Touch {
        PairKey key;
        Collider2D* a;       // the lower id
        Collider2D* b;
        GameObject* bObject;   // b's object and body, which stay while the contact does
        Rigidbody2D* bHolder;
        b2Contact* contact;  // null once it ended; such entries go at the next step's end
        // The contact's fixtures' bodies and radii, which stay while it does:
        // a step reads these rather than the fixtures and shapes.
        const b2Body* bodyA;
        const b2Body* bodyB;
        float radiusA, radiusB;
        Vec2 velocity;       // relative velocity (a - b) when it began in this step
        bool began;          // in this step
        bool flipped;        // fixture A is b's
        bool trigger;        // either fixture is a sensor
    };
    std::vector<Touch> touches;
    bool touchesChanged = true;   // a pair came or went since the last step's end
    bool sensorsChanged = false;  // a collider became or stopped being a trigger

    // The colliders that have a fixture, grouped by layer, for overlap
    // queries; made again after a fixture comes or goes or a layer changes.
    struct Scanned {
        b2Fixture* fixture;
        Collider2D* collider;
        const b2Body* body;
        uint64_t id;  // the collider's
        Core core;    // its fixture's
    };
    std::vector<Scanned> scan;
    std::array<uint32_t, 33> layerStart{};  // layer l's colliders are scan[layerStart[l] .. layerStart[l + 1])
    uint32_t layersHeld = 0;                 // the layers with any
    bool scanStale = true;
    void Rescan();
    void Rescan(Collider2D& c, const b2Body* body);
    template <class F>
    void QueryCircle(Vec2 centre, float radius, int layerMask, F&& found);

    Impl() {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        world.SetAllowSleeping(false);  // moved static triggers must still meet resting bodies
        Reset();
    }
    void Reset() {
        names.fill("");
        names[0] = "Default";
        names[2] = "Ignore Raycast";
        names[5] = "UI";
        matrix.fill(0xFFFFFFFFu);
    }

    static Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        if (!ColliderOf(fa) || !ColliderOf(fb)) return false;
        // Each fixture carries its object's layer (see Rebuild and Refilter),
        // so the check stays inside the two fixtures Box2D is looking at.
        const int la = fa->GetFilterData().groupIndex, lb = fb->GetFilterData().groupIndex;
        return (matrix[static_cast<size_t>(la)] >> lb) & 1u;
    }
    void BeginContact(b2Contact* c) override {
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (!a || !b) return;
        b2Body* ba = c->GetFixtureA()->GetBody();
        b2Body* bb = c->GetFixtureB()->GetBody();
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        b2Vec2 p = c->GetManifold()->pointCount > 0 ? wm.points[0] : ba->GetPosition();
        Vec2 rel = V2(ba->GetLinearVelocityFromWorldPoint(p) - bb->GetLinearVelocityFromWorldPoint(p));
        const bool flipped = b->Id() < a->Id();
        const PairKey key = flipped ? PairKey{b->Id(), a->Id()} : PairKey{a->Id(), b->Id()};
        auto it = std::lower_bound(touches.begin(), touches.end(), key,
                                   [](const Touch& t, const PairKey& k) { return t.key < k; });
        if (it == touches.end() || it->key != key) {
            it = touches.insert(it, Touch{key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, {},
                                          false, false, false});
            touchesChanged = true;
        }
        // Again after it ended in this step or since the last: the latest counts.
        it->a = flipped ? b : a;
        it->b = flipped ? a : b;
        it->bObject = &it->b->gameObject();
        it->bHolder = it->b->data()->holder;
        it->contact = c;
        it->bodyA = ba;
        it->bodyB = bb;
        it->radiusA = c->GetFixtureA()->GetShape()->m_radius;
        it->radiusB = c->GetFixtureB()->GetShape()->m_radius;
        it->velocity = flipped ? -rel : rel;
        it->began = true;
        it->flipped = flipped;
        it->trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    }
    void EndContact(b2Contact* c) override {
        for (Touch& t : touches)
            if (t.contact == c) {
                t.contact = nullptr;
                touchesChanged = true;
                return;
            }
    }

    void DispatchTrigger(Collider2D* self, Collider2D* other, int phase) {
        static constexpr Component::HandlerBit kBits[] = {Component::kTriggerEnter, Component::kTriggerStay,
                                                          Component::kTriggerExit};
        DispatchTo(self, kBits[phase], [&](Component& c) {
            if (phase == 0) c.OnTriggerEnter2D(*other);
            else if (phase == 1) c.OnTriggerStay2D(*other);
            else c.OnTriggerExit2D(*other);
        });
    }
    void DispatchCollision(Collider2D* self, const Collision2D& info, int phase) {
        static constexpr Component::HandlerBit kBits[] = {Component::kCollisionEnter, Component::kCollisionStay,
                                                          Component::kCollisionExit};
        DispatchTo(self, kBits[phase], [&](Component& c) {
            if (phase == 0) c.OnCollisionEnter2D(info);
            else if (phase == 1) c.OnCollisionStay2D(info);
            else c.OnCollisionExit2D(info);
        });
    }
    // Handlers on the collider's object, and on its body's object when that
    // differs; components known to have no such handler are passed over, and
    // kinds that no component type handles skip the walk.
    template <class F>
    void DispatchTo(Collider2D* self, Component::HandlerBit handler, F&& f) {
        if (!(Engine::Current().handlersInUse() & handler)) return;
        GameObject* objs[2] = {&self->gameObject(), nullptr};
        if (auto* rb = self->data()->holder; rb && &rb->gameObject() != objs[0]) objs[1] = &rb->gameObject();
        for (GameObject* o : objs) {
            if (!o || !IsObjectAlive(o->Id()) || !(o->handlersMaybe() & handler) || !o->activeInHierarchy()) continue;
            // Components added by a handler wait for the next event; the list
            // only grows during a frame, so indexes stay valid.
            const size_t n = o->components().size();
            for (size_t i = 0; i < n; ++i) {
                Component* c = o->components()[i].get();
                if (c->MayHandle(handler) && IsObjectAlive(c->Id())) f(*c);
            }
        }
    }

    static Collision2D Info(const Touch& t, Vec2 point, Vec2 normalFromOther, Vec2 rel) {
        Collision2D info;
        info.collider = t.b;
        info.otherCollider = t.a;
        info.gameObject = t.bObject;
        info.rigidbody = t.bHolder;
        info.point = point;
        info.normal = normalFromOther;
        info.relativeVelocity = rel;
        return info;
    }

    bool Live(const Pair& p) const {
        return IsObjectAlive(p.idA) && IsObjectAlive(p.idB) && p.a->data()->fixture && p.b->data()->fixture;
    }

    void SendExit(Pair& p) {
        if (p.trigger) {
            DispatchTrigger(p.a, p.b, 2);
            DispatchTrigger(p.b, p.a, 2);
        } else {
            const Collision2D& info = InfoOf(p);
            const Collision2D fromB = FromB(p, info);
            DispatchCollision(p.a, info, 2);
            DispatchCollision(p.b, fromB, 2);
        }
    }
    static Collision2D FromB(const Pair& p, const Collision2D& info) {
        Collision2D fromB = info;
        fromB.collider = p.a;
        fromB.otherCollider = p.b;
        fromB.gameObject = &p.a->gameObject();
        fromB.rigidbody = p.a->data()->holder;
        fromB.normal = -info.normal;
        fromB.relativeVelocity = -info.relativeVelocity;
        return fromB;
    }

    /// Ends every pair of this collider now, telling both sides.
    void EndPairsOf(Collider2D* col) {
        std::vector<uint32_t> ended;
        auto mine = [&](uint32_t k) { return now[k].a == col || now[k].b == col; };
        for (uint32_t k : touching)
            if (mine(k)) ended.push_back(k);
        if (ended.empty()) return;
        touching.erase(std::remove_if(touching.begin(), touching.end(), mine), touching.end());
        touchingIsNow = false;
        for (uint32_t k : ended) SendExit(now[k]);
    }

    // A solid pair as of this step, seen from a: what its point and normal
    // are worked out from, as b2Contact::GetWorldManifold would read it.
    static void Describe(const Touch& t, Pair& p) {
        p.seen = {*t.contact->GetManifold(), t.bodyA->GetTransform(), t.bodyB->GetTransform(), t.radiusA, t.radiusB};
        p.flipped = t.flipped;
        const Vec2 rel = t.began ? t.velocity : Vec2{};
        // Seen from a, the other side is b.
        p.info = Info(t, {}, {}, -rel);
        p.described = false;
        // Without points there is no world manifold, and the centre is read now.
        if (p.seen.manifold.pointCount == 0) {
            const Vec2 centre = t.a->WorldCentre();
            Settle(p, &centre);
        }
    }
    static void Settle(Pair& p, const Vec2* centre) {
        b2WorldManifold wm{};  // with no points Box2D leaves it as it was
        wm.Initialize(&p.seen.manifold, p.seen.xfA, p.seen.radiusA, p.seen.xfB, p.seen.radiusB);
        Vec2 normal = V2(wm.normal);  // from fixture A to fixture B
        if (p.flipped) normal = -normal;
        p.info.point = centre ? *centre : V2(wm.points[0]);
        p.info.normal = -normal;  // from b to a
        p.described = true;
    }
    static const Collision2D& InfoOf(Pair& p) {
        if (!p.described) Settle(p, nullptr);
        return p.info;
    }

    void AfterStep() {
        entered.clear();
        stayed.clear();
        exited.clear();
        allStay = !touchesChanged && touchingIsNow;
        if (allStay) {
            // The same pairs touch as after the last step, in the same places
            // of now: all stay, and only what a step changes is written again.
            for (size_t k = 0; k < touches.size(); ++k) {
                Touch& t = touches[k];
                Pair& p = now[k];
                if (sensorsChanged) {
                    t.trigger = t.contact->GetFixtureA()->IsSensor() || t.contact->GetFixtureB()->IsSensor();
                    p.trigger = t.trigger;
                    p.info = {};
                    p.described = true;
                }
                if (!t.trigger) Describe(t, p);
                t.began = false;
            }
            sensorsChanged = false;
        } else {
            std::swap(now, before);
            now.clear();
            touches.erase(std::remove_if(touches.begin(), touches.end(), [](const Touch& t) { return !t.contact; }),
                          touches.end());
            for (Touch& t : touches) {
                if (sensorsChanged) t.trigger = t.contact->GetFixtureA()->IsSensor() || t.contact->GetFixtureB()->IsSensor();
                Pair& p = now.emplace_back(t.a, t.b, t.key, t.trigger);
                if (!p.trigger) Describe(t, p);
                t.began = false;
            }
            sensorsChanged = false;
            // Both lists are sorted: one merge walk splits them into the three kinds.
            uint32_t i = 0;
            size_t j = 0;
            while (i < now.size() || j < touching.size()) {
                if (j == touching.size() || (i < now.size() && now[i].key() < before[touching[j]].key())) {
                    entered.push_back(i++);
                } else if (i == now.size() || before[touching[j]].key() < now[i].key()) {
                    exited.push_back(touching[j++]);
                } else {
                    stayed.push_back(i++);
                    ++j;
                }
            }
            touchesChanged = false;
            touching.resize(now.size());
            std::iota(touching.begin(), touching.end(), 0u);
            touchingIsNow = true;
        }

        static constexpr Component::HandlerBit kTriggerBits[] = {Component::kTriggerEnter, Component::kTriggerStay,
                                                                 Component::kTriggerExit};
        static constexpr Component::HandlerBit kCollisionBits[] = {
            Component::kCollisionEnter, Component::kCollisionStay, Component::kCollisionExit};
        const Engine& engine = Engine::Current();
        auto send = [&](Pair& p, int phase) {
            // Kinds no component handles (stays, in a match) cost no more than this.
            const uint16_t inUse = engine.handlersInUse();  // handlers may add components
            if (!(inUse & (p.trigger ? kTriggerBits : kCollisionBits)[phase]) || !Live(p)) return;
            if (p.trigger) {
                DispatchTrigger(p.a, p.b, phase);
                if (Live(p)) DispatchTrigger(p.b, p.a, phase);
            } else {
                const Collision2D& info = InfoOf(p);
                const Collision2D fromB = FromB(p, info);
                DispatchCollision(p.a, info, phase);
                if (Live(p)) DispatchCollision(p.b, fromB, phase);
            }
        };
        for (uint32_t k : entered) send(now[k], 0);
        // With no stay handler anywhere none can be called, nor one added.
        if (engine.handlersInUse() & (Component::kTriggerStay | Component::kCollisionStay)) {
            if (allStay)
                for (Pair& p : now) send(p, 1);
            else
                for (uint32_t k : stayed) send(now[k], 1);
        }
        for (uint32_t k : exited) send(before[k], 2);
    }
};

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return V2(impl_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) { impl_->world.SetGravity(B2(g)); }

void PhysicsWorld::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) impl_->names[static_cast<size_t>(layer)] = name;
}
int PhysicsWorld::NameToLayer(const std::string& name) const {
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && impl_->names[static_cast<size_t>(i)] == name) return i;
    return -1;
}
std::string PhysicsWorld::LayerToName(int layer) const {
    return layer >= 0 && layer < 32 ? impl_->names[static_cast<size_t>(layer)] : std::string();
}
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto set = [&](int x, int y) {
        if (collide)
            impl_->matrix[static_cast<size_t>(x)] |= (1u << y);
        else
            impl_->matrix[static_cast<size_t>(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Existing contacts between these layers are re-filtered at the next step.
    for (b2Body* b2 = impl_->world.GetBodyList(); b2; b2 = b2->GetNext())
        for (b2Fixture* f = b2->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}
bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (impl_->matrix[static_cast<size_t>(a)] >> b) & 1u;
}
void PhysicsWorld::ResetLayers() { impl_->Reset(); }

namespace {
enum class Meets { No, Yes, Unsure };

// Whether a circle (centre c, radius r) meets the shape, as b2TestOverlap
// would say, without its GJK: the gap from c to the shape's core (a circle's
// centre, a polygon's hull) has a closed form, exact in double. GJK's float
// gap can differ from it only by rounding, so a gap within the margin of the
// two radii is left to b2TestOverlap itself, and no verdict can differ.
Meets CircleMeets(const Core& core, const b2Fixture& f, const b2Transform& xf, b2Vec2 c, float r) {
    const double px = c.x, py = c.y;
    double gap, size = std::fabs(px) + std::fabs(py);  // bounds every coordinate GJK would see
    if (core.kind == Core::kCircle) {
        const b2Vec2 w = b2Mul(xf, B2(core.lo));
        const double dx = w.x - px, dy = w.y - py;
        gap = std::sqrt(dx * dx + dy * dy);
        size += std::fabs(dx) + std::fabs(dy);
    } else if (core.kind == Core::kOther) {
        return Meets::Unsure;
    } else {
        // In the polygon's frame.
        const double dx = px - xf.p.x, dy = py - xf.p.y;
        const double lx = xf.q.c * dx + xf.q.s * dy, ly = xf.q.c * dy - xf.q.s * dx;
        size += std::fabs(double(xf.p.x)) + std::fabs(double(xf.p.y)) + core.extent;
        if (core.kind == Core::kBox) {
            const double ox = std::max({double(core.lo.x) - lx, lx - double(core.hi.x), 0.0});
            const double oy = std::max({double(core.lo.y) - ly, ly - double(core.hi.y), 0.0});
            gap = std::sqrt(ox * ox + oy * oy);
        } else {
            // Outside it, the face of greatest separation holds the nearest
            // point: inside that face's span, or at one of its ends.
            const auto& poly = static_cast<const b2PolygonShape&>(*f.GetShape());
            const int n = poly.m_count;
            int face = 0;
            double most = -std::numeric_limits<double>::infinity();
            for (int i = 0; i < n; ++i) {
                const b2Vec2 v = poly.m_vertices[i], nv = poly.m_normals[i];
                const double sep = nv.x * (lx - v.x) + nv.y * (ly - v.y);
                if (sep > most || i == 0) {
                    most = sep;
                    face = i;
                }
            }
            const b2Vec2 v1 = poly.m_vertices[face], v2 = poly.m_vertices[face + 1 < n ? face + 1 : 0];
            const double ex = double(v2.x) - v1.x, ey = double(v2.y) - v1.y;
            const double ax = lx - v1.x, ay = ly - v1.y, bx = lx - v2.x, by = ly - v2.y;
            if (most <= 0)
                gap = 0;  // inside
            else if (ax * ex + ay * ey <= 0)
                gap = std::sqrt(ax * ax + ay * ay);
            else if (bx * ex + by * ey >= 0)
                gap = std::sqrt(bx * bx + by * by);
            else
                gap = most;
        }
    }
    const float reach = core.skin + r;  // summed in float, as b2Distance does
    // GJK's few float steps on coordinates of this size are off by some
    // 1e-7 of them at most; the margin is a thousand times that.
    const double margin = 1e-4 * (1 + size);
    if (!std::isfinite(size) || !std::isfinite(gap) || !(reach > margin)) return Meets::Unsure;
    if (gap < reach - margin) return Meets::Yes;
    if (gap > reach + margin) return Meets::No;
    return Meets::Unsure;
}

// The fixture's shape is read only when its core is not enough.
bool CircleOverlaps(const Core& core, const b2Fixture& f, const b2Transform& xf, Vec2 centre, float radius) {
    switch (CircleMeets(core, f, xf, B2(centre), radius)) {
        case Meets::Yes: return true;
        case Meets::No: return false;
        case Meets::Unsure: break;
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(B2(centre), 0);
    return b2TestOverlap(f.GetShape(), 0, &circle, 0, xf, at);
}
}  // namespace

// Calls found(collider) for every collider whose shape overlaps the circle
// and whose layer is in the mask. Callers must not depend on the order.
// A court holds a few dozen colliders: a pass over those in the mask's
// layers, each box checked before its shape, costs less than a walk down the
// broad-phase tree. Both ways leave the verdict to the same shape test, so
// they find the same set.
template <class F>
void PhysicsWorld::Impl::QueryCircle(Vec2 centre, float radius, int layerMask, F&& found) {
    constexpr size_t kScanAtMost = 64;
    if (scanStale) Rescan();
    const auto mask = static_cast<uint32_t>(layerMask) & layersHeld;
    size_t inMask = scan.size();
    if (inMask > kScanAtMost) {
        inMask = 0;
        for (uint32_t m = mask; m; m &= m - 1) {
            const int l = std::countr_zero(m);
            inMask += layerStart[static_cast<size_t>(l) + 1] - layerStart[static_cast<size_t>(l)];
        }
    }
    b2AABB box;
    box.lowerBound = B2(centre - Vec2{radius, radius});
    box.upperBound = B2(centre + Vec2{radius, radius});
    if (inMask <= kScanAtMost) {
        // The fixture's box bounds its shape as of its last move; the margin
        // keeps shapes that the test counts as touching from a hair away.
        // Boxes and circles are tested at once, as cheaply as their box.
        b2AABB wide = box;
        const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
        wide.lowerBound -= margin;
        wide.upperBound += margin;
        for (uint32_t m = mask; m; m &= m - 1) {
            const auto l = static_cast<size_t>(std::countr_zero(m));
            for (uint32_t i = layerStart[l]; i < layerStart[l + 1]; ++i) {
                const Scanned& s = scan[i];
                if (s.core.kind >= Core::kPolygon && !b2TestOverlap(s.fixture->GetAABB(0), wide)) continue;
                if (CircleOverlaps(s.core, *s.fixture, s.body->GetTransform(), centre, radius))
                    found(s.collider, s.id);
            }
        }
        return;
    }
    struct Query : b2QueryCallback {
        uint32_t mask;
        Vec2 centre;
        float radius;
        F* each;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (c && ((mask >> c->gameObject().layer()) & 1u) &&
                CircleOverlaps(CoreOf(*f->GetShape()), *f, f->GetBody()->GetTransform(), centre, radius))
                (*each)(c, c->Id());
            return true;
        }
    } q;
    q.mask = mask;
    q.centre = centre;
    q.radius = radius;
    q.each = &found;
    world.QueryAABB(&q, box);
}

void PhysicsWorld::Impl::Rescan() {
    scanStale = false;
    layerStart.fill(0);
    for (Collider2D* c : colliders)
        if (c->data()->fixture) ++layerStart[static_cast<size_t>(c->gameObject().layer()) + 1];
    layersHeld = 0;
    for (size_t l = 0; l < 32; ++l) {
        if (layerStart[l + 1]) layersHeld |= 1u << l;
        layerStart[l + 1] += layerStart[l];
    }
    scan.resize(layerStart[32]);
    std::array<uint32_t, 32> next;
    std::copy_n(layerStart.begin(), 32, next.begin());
    for (Collider2D* c : colliders)
        if (b2Fixture* f = c->data()->fixture)
            scan[next[static_cast<size_t>(c->gameObject().layer())]++] = {f, c, f->GetBody(), c->Id(), c->data()->shape};
}

// A rebuilt collider that the scan holds is brought up to date in its place:
// most rebuilds are of shapes that follow a moving body, many times a match.
void PhysicsWorld::Impl::Rescan(Collider2D& c, const b2Body* body) {
    if (scanStale) return;
    const auto l = static_cast<size_t>(c.gameObject().layer());
    for (uint32_t i = layerStart[l]; i < layerStart[l + 1]; ++i)
        if (scan[i].collider == &c) {
            scan[i] = {c.data()->fixture, &c, body, c.Id(), c.data()->shape};
            return;
        }
    scanStale = true;  // a new one
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, int layerMask) const {
    const_cast<PhysicsWorld*>(this)->SyncTransforms();  // see objects where code just put them
    std::vector<Collider2D*> out;
    impl_->QueryCircle(centre, radius, layerMask, [&](Collider2D* c, uint64_t) { out.push_back(c); });
    // Creation order, so a query gives the same answer every run.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->Id() < b->Id(); });
    return out;
}
Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, int layerMask) const {
    const_cast<PhysicsWorld*>(this)->SyncTransforms();
    // The first that OverlapCircleAll would list, without making the list.
    Collider2D* first = nullptr;
    uint64_t firstId = 0;
    impl_->QueryCircle(centre, radius, layerMask, [&](Collider2D* c, uint64_t id) {
        if (!first || id < firstId) {
            first = c;
            firstId = id;
        }
    });
    return first;
}

b2World* PhysicsWorld::native() { return &impl_->world; }

void PhysicsWorld::Refilter(GameObject& obj) {
    impl_->scanStale = true;
    for (auto* c : obj.GetComponents<Collider2D>())
        if (b2Fixture* f = c->data()->fixture) {
            b2Filter filter = f->GetFilterData();
            filter.groupIndex = static_cast<int16>(obj.layer());
            f->SetFilterData(filter);  // re-filters its contacts, as Refilter does
        }
}

void PhysicsWorld::MovedHolder(GameObject& obj) {
    HoldsPhysics(obj);  // after a re-parent, its new parents hold it too
    anyMoved_ = true;
}

void PhysicsWorld::HoldsPhysics(GameObject& obj) {
    // Those above a marked object are marked, so the walk stops at the first.
    obj.transform_.holdsPhysics_ = true;
    for (GameObject* a = obj.parent_; a && !a->transform_.holdsPhysics_; a = a->parent_)
        a->transform_.holdsPhysics_ = true;
    // A move earlier in this round may have been of this object or one above it.
    if (anyMarked_) anyMoved_ = true;
}

bool PhysicsWorld::MovedSinceSync(const GameObject& o) const {
    for (const GameObject* a = &o; a; a = a->parent_)
        if (a->transform_.movedRound_ == round_) return true;
    return false;
}

void PhysicsWorld::SyncMoved() {
    Impl& w = *impl_;
    if (anyMarked_ && !anyMoved_) {
        // Only objects with no physics at or below them moved: nothing follows.
        ++round_;
        anyMarked_ = false;
    }
    if (anyMoved_) {
        auto pose = [](b2Body* b, GameObject& o) {
            b->SetTransform(B2(o.transform().position()), o.transform().rotation() * kDegToRad);
        };
        for (const Impl::Held& h : w.bodies)
            if (MovedSinceSync(h.transform->gameObject())) pose(h.body, h.transform->gameObject());
        for (Collider2D* c : w.colliders) {
            auto* d = c->data();
            if (!d->fixture || !MovedSinceSync(c->gameObject())) continue;
            if (d->ownBody) pose(d->ownBody, c->gameObject());
            bool onChild = d->holder && &d->holder->gameObject() != &c->gameObject();
            // A child moves against its body; any collider may have been rescaled.
            if (onChild || c->transform().lossyScale() != d->builtScale) anyDirty_ = d->shapeDirty = true;
        }
        ++round_;
        anyMarked_ = anyMoved_ = false;
    }
    if (!anyDirty_) return;
    anyDirty_ = false;
    for (size_t i = 0; i < w.colliders.size(); ++i) {
        Collider2D* c = w.colliders[i];
        if (c->data()->shapeDirty) c->Rebuild();
    }
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    impl_->world.Step(dt, velocityIterations, positionIterations);
    syncing_ = true;
    for (const Impl::Held& h : impl_->bodies) {
        b2Body* b = h.body;
        if (b->GetType() == b2_staticBody) continue;
        Transform& t = *h.transform;
        Vec2 p = V2(b->GetPosition());
        if (p != t.position()) t.SetPosition(p);
        if (!b->IsFixedRotation()) t.SetRotation(b->GetAngle() * kRadToDeg);  // the body's is freezeRotation
    }
    syncing_ = false;
    impl_->AfterStep();
}

// ---------------------------------------------------------------- Rigidbody2D

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

namespace {
b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        default: return b2_staticBody;
    }
}
PhysicsWorld::Impl& World() { return Engine::Current().physics().impl(); }

void ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.data()->body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float scale = md.mass > 0 ? rb.mass() / md.mass : 1.f;
    md.mass = rb.mass();
    md.I *= scale;
    if (md.I <= 0) md.I = rb.mass() * 0.1f;
    b->SetMassData(&md);
}

// Colliders on this object and on descendants that have no body of their own.
void CollectHeld(GameObject& o, bool root, std::vector<Collider2D*>& out) {
    if (!root && o.GetComponent<Rigidbody2D>()) return;
    for (auto* c : o.GetComponents<Collider2D>()) out.push_back(c);
    for (auto* k : o.children()) CollectHeld(*k, false, out);
}
}  // namespace

void Rigidbody2D::Awake() {}

void Rigidbody2D::OnEnable() {
    auto& w = World();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = B2(transform().position());
    def.angle = transform().rotation() * kDegToRad;
    def.gravityScale = gravityScale_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.bullet = bullet_;
    data_.body = w.world.CreateBody(&def);
    Engine::Current().physics().HoldsPhysics(gameObject());
    simulated_ = true;
    w.bodies.push_back({this, data_.body, &transform()});
    // Colliders that were there before the body move onto it.
    std::vector<Collider2D*> held;
    CollectHeld(gameObject(), true, held);
    for (auto* c : held)
        if (c->isActiveAndEnabled()) c->Rebuild();
    ApplyMass(*this);
}

void Rigidbody2D::OnDisable() {
    auto& w = World();
    w.scanStale = true;
    std::vector<Collider2D*> held;
    CollectHeld(gameObject(), true, held);
    for (auto* c : held) {
        auto* d = c->data();
        if (d->holder == this && d->fixture) {
            w.EndPairsOf(c);
            d->fixture = nullptr;  // goes with the body
            d->holder = nullptr;
        }
    }
    if (data_.body) w.world.DestroyBody(data_.body);
    data_.body = nullptr;
    simulated_ = false;
    w.bodies.erase(std::remove_if(w.bodies.begin(), w.bodies.end(), [&](const PhysicsWorld::Impl::Held& h) { return h.rb == this; }),
                   w.bodies.end());
    for (auto* c : held)
        if (c->isActiveAndEnabled() && !c->gameObject().IsMarkedForDestroy()) c->Rebuild();
}

void Rigidbody2D::OnDestroy() {}

void Rigidbody2D::SetBodyType(BodyType t) {
    type_ = t;
    if (data_.body) {
        data_.body->SetType(ToB2(t));
        ApplyMass(*this);
    }
}
Vec2 Rigidbody2D::velocity() const { return data_.body ? V2(data_.body->GetLinearVelocity()) : Vec2{}; }
void Rigidbody2D::SetVelocity(Vec2 v) {
    if (data_.body) data_.body->SetLinearVelocity(B2(v));
}
float Rigidbody2D::angularVelocity() const { return data_.body ? data_.body->GetAngularVelocity() * kRadToDeg : 0.f; }
void Rigidbody2D::SetAngularVelocity(float dps) {
    if (data_.body) data_.body->SetAngularVelocity(dps * kDegToRad);
}
void Rigidbody2D::AddForce(Vec2 f, ForceMode mode) {
    if (!data_.body) return;
    if (mode == ForceMode::Force)
        data_.body->ApplyForceToCenter(B2(f), true);
    else
        data_.body->ApplyLinearImpulseToCenter(B2(f), true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!data_.body) return;
    if (mode == ForceMode::Force)
        data_.body->ApplyTorque(torque, true);
    else
        data_.body->ApplyAngularImpulse(torque, true);
}
Vec2 Rigidbody2D::position() const {
    if (!data_.body) return transform().position();
    Engine::Current().physics().SyncTransforms();  // a teleport by code shows at once
    return V2(data_.body->GetPosition());
}
void Rigidbody2D::MovePosition(Vec2 p) {
    transform().SetPosition(p);  // the body follows before the next step or query
}
float Rigidbody2D::rotation() const {
    return data_.body ? data_.body->GetAngle() * kRadToDeg : transform().rotation();
}
void Rigidbody2D::SetRotation(float degrees) { transform().SetRotation(degrees); }
void Rigidbody2D::SetMass(float m) {
    mass_ = m > 0 ? m : 0.0001f;
    ApplyMass(*this);
}
void Rigidbody2D::SetGravityScale(float s) {
    gravityScale_ = s;
    if (data_.body) data_.body->SetGravityScale(s);
}
void Rigidbody2D::SetDrag(float d) {
    drag_ = d;
    if (data_.body) data_.body->SetLinearDamping(d);
}
void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag_ = d;
    if (data_.body) data_.body->SetAngularDamping(d);
}
void Rigidbody2D::SetFreezeRotation(bool f) {
    freezeRotation_ = f;
    if (data_.body) data_.body->SetFixedRotation(f);
}
void Rigidbody2D::SetBullet(bool b) {
    bullet_ = b;
    if (data_.body) data_.body->SetBullet(b);
}

// ---------------------------------------------------------------- Collider2D

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb->data()->body ? rb : nullptr;
    }
    return nullptr;
}

void Collider2D::Awake() {}
void Collider2D::OnEnable() { Rebuild(); }

void Collider2D::OnDisable() {
    auto& w = World();
    w.scanStale = true;
    w.EndPairsOf(this);
    if (data_.fixture && data_.holder && data_.holder->data()->body)
        data_.holder->data()->body->DestroyFixture(data_.fixture);
    if (data_.ownBody) w.world.DestroyBody(data_.ownBody);
    Rigidbody2D* holder = data_.holder;
    data_.fixture = nullptr;
    data_.ownBody = nullptr;
    data_.holder = nullptr;
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), this), w.colliders.end());
    if (holder) ApplyMass(*holder);
}
void Collider2D::OnDestroy() {}

void Collider2D::Rebuild() {
    auto& w = World();
    data_.shapeDirty = false;
    // Drop the old fixture without ending its pairs: contacts that still
    // touch are found again by the next step.
    if (data_.fixture && data_.holder && data_.holder->data()->body)
        data_.holder->data()->body->DestroyFixture(data_.fixture);
    if (data_.ownBody) w.world.DestroyBody(data_.ownBody);
    data_.fixture = nullptr;
    data_.ownBody = nullptr;
    Rigidbody2D* oldHolder = data_.holder;
    data_.holder = nullptr;
    if (!isActiveAndEnabled()) {
        w.scanStale = true;
        return;
    }

    Rigidbody2D* rb = attachedRigidbody();
    b2Body* body;
    float bodyRot;
    Vec2 bodyPos;
    if (rb) {
        body = rb->data()->body;
        bodyPos = V2(body->GetPosition());
        bodyRot = body->GetAngle() * kRadToDeg;
        // The body's own pose is the object's, even before the first step.
        if (&rb->gameObject() == &gameObject()) {
            bodyPos = transform().position();
            bodyRot = transform().rotation();
        } else {
            bodyPos = rb->transform().position();
            bodyRot = rb->transform().rotation();
        }
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B2(transform().position());
        def.angle = transform().rotation() * kDegToRad;
        body = w.world.CreateBody(&def);
        data_.ownBody = body;
        bodyPos = transform().position();
        bodyRot = transform().rotation();
    }

    Vec2 scale = transform().lossyScale();
    data_.builtScale = scale;
    Vec2 absScale{std::fabs(scale.x), std::fabs(scale.y)};
    Vec2 worldCentre = transform().TransformPoint(offset_);
    Vec2 local = Rotate(worldCentre - bodyPos, -bodyRot);
    float localRot = (transform().rotation() - bodyRot) * kDegToRad;

    ShapeDesc desc = Shape();
    b2FixtureDef fd;
    fd.isSensor = isTrigger_;
    fd.friction = friction_;
    fd.restitution = bounciness_;
    fd.density = density;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fd.filter.groupIndex = static_cast<int16>(gameObject().layer());  // the contact filter's layer
    b2PolygonShape box;
    b2CircleShape circle;
    if (desc.circle) {
        circle.m_radius = std::max(0.001f, desc.radius * std::max(absScale.x, absScale.y));
        circle.m_p = B2(local);
        fd.shape = &circle;
    } else {
        box.SetAsBox(std::max(0.001f, desc.size.x * absScale.x / 2), std::max(0.001f, desc.size.y * absScale.y / 2),
                     B2(local), localRot);
        fd.shape = &box;
    }
    data_.fixture = body->CreateFixture(&fd);
    data_.shape = CoreOf(*data_.fixture->GetShape());
    w.Rescan(*this, body);
    Engine::Current().physics().HoldsPhysics(gameObject());
    data_.holder = rb;
    if (std::find(w.colliders.begin(), w.colliders.end(), this) == w.colliders.end()) w.colliders.push_back(this);
    if (rb) ApplyMass(*rb);
    if (oldHolder && oldHolder != rb) ApplyMass(*oldHolder);
}

void Collider2D::SetTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    if (data_.fixture) {
        data_.fixture->SetSensor(t);
        World().sensorsChanged = true;  // its touching pairs change kind
    }
}
void Collider2D::SetOffset(Vec2 o) {
    offset_ = o;
    if (data_.fixture) Rebuild();
}
void Collider2D::SetFriction(float f) {
    friction_ = f;
    if (data_.fixture) data_.fixture->SetFriction(f);
}
void Collider2D::SetBounciness(float b) {
    bounciness_ = b;
    if (data_.fixture) data_.fixture->SetRestitution(b);
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    Engine::Current().physics().SyncTransforms();
    return data_.fixture && data_.fixture->TestPoint(B2(p));
}
Vec2 Collider2D::WorldCentre() const { return transform().TransformPoint(offset_); }

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool trigger) : size_(size) {
    SetOffset(offset);
    SetTrigger(trigger);
}
void BoxCollider2D::SetSize(Vec2 s) {
    size_ = s;
    if (data()->fixture) Rebuild();
}
CircleCollider2D::CircleCollider2D(float radius, Vec2 offset, bool trigger) : radius_(radius) {
    SetOffset(offset);
    SetTrigger(trigger);
}
void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    if (data()->fixture) Rebuild();
}

// ---------------------------------------------------------------- facades

int LayerMask::NameToLayer(const std::string& name) { return Engine::Current().physics().NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return Engine::Current().physics().LayerToName(layer); }
int LayerMask::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return static_cast<int>(mask);
}

Vec2 Physics2D::gravity() { return Engine::Current().physics().gravity(); }
void Physics2D::SetGravity(Vec2 g) { Engine::Current().physics().SetGravity(g); }
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 c, float r, int mask) {
    return Engine::Current().physics().OverlapCircleAll(c, r, mask);
}
Collider2D* Physics2D::OverlapCircle(Vec2 c, float r, int mask) {
    return Engine::Current().physics().OverlapCircle(c, r, mask);
}
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { Engine::Current().physics().SetLayersCollide(a, b, !ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !Engine::Current().physics().LayersCollide(a, b); }

}  // namespace corvana
