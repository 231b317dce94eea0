/*
 * Passes events on to the publisher's manager and holds the match context in one static object
 * that callers share by reference.
 */
#include "online/EventContrl.h"

#include "platform/PublisherSdk.h"

namespace corvana {

void EventContrl::Event(const std::string& name) { Kq::TjManager::Instance().TJCustomEvent(name); }

void EventContrl::Event(const std::string& name, const EventAttributes& attributes) {
    Kq::TjManager::Instance().TJCustomEvent(name, attributes);
}

void EventContrl::Event(const std::string& type, int level) {
    auto& tj = Kq::TjManager::Instance();
    // Levels travel as text, so 7 is sent as "7".
    const std::string text = std::to_string(level);
    if (type == "start")
        tj.StartLevel(text);
    else if (type == "fail")
        tj.FailLevel(text, "0");
    else if (type == "final")
        tj.FinishLevel(text, "0");
}

EventContrl::Context& EventContrl::context() {
    static Context c;
    return c;
}

void EventContrl::Reset() { context() = Context{}; }

void EventContrl::ResetSupplyFlags() {
    auto& c = context();
    // The event and match ids in the same context are left untouched.
    c.sprays_id = c.chalks_id = c.bars_id = c.drinks_id = "0";
}

}  // namespace corvana
