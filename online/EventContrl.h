#pragma once
#include <string>

#include "platform/AnalyticsSink.h"

namespace corvana {

/// The analytics facade: custom events to the publisher's statistics service,
/// fire and forget, plus the small match context that screens fill before a
/// match and the match director reads at its end.
class EventContrl {
public:
    static void Event(const std::string& name);
    static void Event(const std::string& name, const EventAttributes& attributes);
    /// Level events: "start", "fail" and "final"; any other type is ignored.
    static void Event(const std::string& type, int level);

    /// The match context: process-wide, starts from these values every run.
    struct Context {
        std::string event_inway = "0";
        std::string event_type = "0";
        std::string eventmatch_id000;
        std::string eventmatch_id;
        std::string sprays_id = "0";
        std::string chalks_id = "0";
        std::string bars_id = "0";
        std::string drinks_id = "0";
    };
    static Context& context();
    /// Back to the initial values (tests, or a fresh run).
    static void Reset();
    /// The four supply flags back to "0", right after "self_inGame".
    static void ResetSupplyFlags();

    /// The live event's tournament name, which never becomes a match id.
    static constexpr const char* kLiveEventName = "限时挑战活动!";
};

}  // namespace corvana
