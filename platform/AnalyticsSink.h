#pragma once
#include <string>
#include <utility>
#include <vector>

namespace corvana {

/// String attributes of an analytics event, in the order the game gave them.
using EventAttributes = std::vector<std::pair<std::string, std::string>>;

/// The local stand-in of the publisher's statistics service: an ordered sink
/// that appends one JSON object per event to "analytics.jsonl" in the current
/// engine's data directory ({"event": name, "attrs": {...}}), and keeps this
/// run's events in memory. Without a data directory only the memory copy is kept.
class AnalyticsSink {
public:
    struct Event {
        std::string name;
        EventAttributes attrs;
    };

    static void Append(const std::string& name, const EventAttributes& attrs = {});
    /// Events appended since the last Reset, oldest first.
    static const std::vector<Event>& Events();
    /// Forgets the events held in memory (the file is left as it is).
    static void Reset();
    /// The file events go to, or empty when there is no data directory.
    static std::string Path();
    /// The JSON line written for one event (without the line break).
    static std::string ToJsonLine(const Event& event);
};

}  // namespace corvana
