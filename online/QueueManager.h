#pragma once
#include <deque>
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

/// The screen kinds of the publisher's game template; this game opens none of them.
enum class ScreenState {
    None = 0,
    TemplateScreen1,
    TemplateScreen2,
    TemplateScreen3,
    TemplateScreen4,
    TemplateScreen5,
    TemplateScreen6,
    TemplateScreen7,
    TemplateScreen8,
};

/// Marks a screen object under the queue manager as one of the template's screens.
class ScreensType : public Component {
public:
    ScreenState openScreenState = ScreenState::None;
};

struct QueueOPenScreen {
    ScreenState _state = ScreenState::None;
    std::function<void()> action;
};

/// The template's queue of screen openings: while one of its screens is open
/// a new opening waits its turn. Nothing in this game queues anything, so the
/// queue stays empty.
class QueueManager : public Component {
public:
    static inline Ref<QueueManager> I;
    std::deque<QueueOPenScreen> openScreenQueue;

    void Awake() override { I = this; }
    /// Whether a marked screen under the manager is open.
    virtual bool ChekScreen() const;
    /// Runs the opening now, or queues it (once per screen kind) while a screen is open.
    virtual void AddQueueOPenScreen(QueueOPenScreen awakeCallBack);
    /// Runs the opening now, or returnCallBack instead while a screen is open; queues nothing.
    virtual void AddQueueOPenScreen(QueueOPenScreen awakeCallBack, std::function<void()> returnCallBack);
    /// Runs the first waiting opening, if any.
    virtual void ShowQueueActionScreens();
};

}  // namespace corvana
