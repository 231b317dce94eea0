#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ui.h"

namespace corvana::testing {

/// Plays the interface as a person would: finds a button on screen by its
/// object name or its label, presses and releases the mouse (or a finger) at
/// the middle of its screen rectangle through the engine's InputState, types
/// text and presses keys, and steps frames. A press lands only where the
/// button is really reachable: a button that is hidden, covered by another
/// widget or not interactable fails the click (see lastError()).
///
///   UiDriver ui(*engine);
///   ASSERT_TRUE(ui.Click("TourTabButton")) << ui.lastError();
///   ASSERT_TRUE(ui.Click("进入比赛")) << ui.lastError();
///   ui.StepUntil([&] { return engine->ActiveSceneName() == "Matchup"; });
class UiDriver {
public:
    explicit UiDriver(Engine& engine, float frameTime = 1.f / 60.f) : engine_(engine), dt_(frameTime) {}

    // ---- time ----
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(dt_);
    }
    /// Steps until cond holds (checked before each frame); false after maxFrames.
    bool StepUntil(const std::function<bool()>& cond, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            engine_.Frame(dt_);
        }
        return cond();
    }
    /// Steps frames covering this many seconds of game time (at time scale 1).
    void Seconds(float s) { Frames(static_cast<int>(s / dt_ + 0.5f)); }

    // ---- finding ----
    /// The active object with this name, or null.
    GameObject* Object(const std::string& name) const { return engine_.Find(name); }
    /// The button (any selectable) whose object is named nameOrLabel, or that
    /// holds a text reading nameOrLabel, among active objects; the last one
    /// drawn (topmost) when several match.
    Selectable* FindButton(const std::string& nameOrLabel) const {
        Selectable* found = nullptr;
        for (GameObject* o : engine_.AllObjects()) {
            if (o->IsMarkedForDestroy() || !o->activeInHierarchy()) continue;
            if (o->name() == nameOrLabel)
                if (auto* s = o->GetComponent<Selectable>()) found = s;
            if (auto* t = o->GetComponent<Text>(); t && t->text == nameOrLabel)
                if (auto* s = o->GetComponentInParent<Selectable>()) found = s;
        }
        return found;
    }
    /// Whether the named button is on screen and a press at its middle would reach it.
    bool CanClick(const std::string& nameOrLabel) {
        Vec2 at;
        return Reach(nameOrLabel, at);
    }
    /// The middle of the object's rectangle in screen pixels.
    static Vec2 Centre(const GameObject& obj) {
        auto* rt = obj.GetComponent<RectTransform>();
        return rt ? rt->screenRect().center() : Vec2{};
    }

    // ---- pointer ----
    /// Presses and releases the mouse over the button (two frames).
    bool Click(const std::string& nameOrLabel) {
        Vec2 at;
        if (!Reach(nameOrLabel, at)) return false;
        ClickAt(at);
        return true;
    }
    /// The same with a finger.
    bool Tap(const std::string& nameOrLabel) {
        Vec2 at;
        if (!Reach(nameOrLabel, at)) return false;
        TapAt(at);
        return true;
    }
    void ClickAt(Vec2 screen) {
        engine_.input().SetMouse(screen, true);
        engine_.Frame(dt_);
        engine_.input().SetMouse(screen, false);
        engine_.Frame(dt_);
    }
    void TapAt(Vec2 screen, int finger = 0) {
        engine_.input().SetTouches({{finger, screen, TouchPhase::Began}});
        engine_.Frame(dt_);
        engine_.input().SetTouches({{finger, screen, TouchPhase::Ended}});
        engine_.Frame(dt_);
        engine_.input().SetTouches({});
    }
    /// Holds the mouse down over the button for frames frames without releasing.
    bool Hold(const std::string& nameOrLabel, int frames) {
        Vec2 at;
        if (!Reach(nameOrLabel, at)) return false;
        engine_.input().SetMouse(at, true);
        Frames(frames);
        return true;
    }
    void Release() {
        engine_.input().SetMouse(engine_.input().mousePosition(), false);
        engine_.Frame(dt_);
    }

    // ---- keys and text ----
    /// A key pressed in one frame and released in the next.
    void PressKey(Key k) {
        engine_.input().PressKey(k);
        engine_.Frame(dt_);
        engine_.input().ReleaseKey(k);
        engine_.Frame(dt_);
    }
    /// Text typed into whatever field has the focus, in one frame.
    void Type(const std::string& utf8) {
        engine_.input().TypeText(utf8);
        engine_.Frame(dt_);
    }

    const std::string& lastError() const { return error_; }

private:
    bool Reach(const std::string& nameOrLabel, Vec2& at) {
        Selectable* s = FindButton(nameOrLabel);
        if (!s) return Fail("no active button named or labelled \"" + nameOrLabel + "\"");
        if (!s->IsInteractable()) return Fail("\"" + nameOrLabel + "\" is not interactable");
        at = Centre(s->gameObject());
        Graphic* hit = EventSystem::Raycast(engine_, at);
        Selectable* reached = hit ? hit->GetComponent<Selectable>() : nullptr;
        for (GameObject* o = hit ? &hit->gameObject() : nullptr; o && !reached; o = o->parent())
            reached = o->GetComponent<Selectable>();
        if (reached != s)
            return Fail("\"" + nameOrLabel + "\" is covered by " +
                        (hit ? "\"" + hit->gameObject().name() + "\"" : std::string("nothing that takes presses")));
        error_.clear();
        return true;
    }
    bool Fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    Engine& engine_;
    float dt_;
    std::string error_;
};

}  // namespace corvana::testing
