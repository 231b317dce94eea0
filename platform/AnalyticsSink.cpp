#include "platform/AnalyticsSink.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {

namespace {
std::vector<AnalyticsSink::Event>& Store() {
    static std::vector<AnalyticsSink::Event> events;
    return events;
}
}  // namespace

std::string AnalyticsSink::Path() {
    if (!Engine::HasCurrent()) return {};
    const std::string& dir = Engine::Current().config().dataDir;
    return dir.empty() ? std::string() : dir + "/analytics.jsonl";
}

std::string AnalyticsSink::ToJsonLine(const Event& event) {
    nlohmann::ordered_json attrs = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.attrs) attrs[key] = value;
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["attrs"] = std::move(attrs);
    // Texts that are not valid UTF-8 are replaced, not thrown on: analytics
    // must never take the game down.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsSink::Append(const std::string& name, const EventAttributes& attrs) {
    Store().push_back({name, attrs});
    const std::string path = Path();
    if (path.empty()) return;
    const std::string text = ToJsonLine(Store().back()) + "\n";
    // Opened per event so every line is on disk, in order, when Append returns.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        Log::Write("AnalyticsSink: cannot open ", path, "; event ", name, " kept in memory only");
        return;
    }
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
        Log::Write("AnalyticsSink: short write to ", path, " for event ", name);
    std::fclose(file);
}

const std::vector<AnalyticsSink::Event>& AnalyticsSink::Events() { return Store(); }

void AnalyticsSink::Reset() { Store().clear(); }

}  // namespace corvana
