#pragma once

namespace corvana {

/// What the career needs of the menu's notification queue (the component on
/// the object "NotificationQueue"): adding an entry due at a game-clock second.
class NotificationSink {
public:
    /// Type number of a Tour-tab entry.
    static constexpr int TAB_TOUR = 5;
    virtual ~NotificationSink() = default;
    virtual void Add(int completionTimeStamp, int type, int num) = 0;
};

}  // namespace corvana
