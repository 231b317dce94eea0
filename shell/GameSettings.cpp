/*
 * Reads the player's window settings from settings.json and writes them back as JSON text. Load
 * fetches the file and hands its text to Parse, which starts from the defaults and replaces each
 * member only when its value is acceptable. Parse collects problems in a list and Load logs them,
 * so a bad file never stops the game.
 */
#include "shell/GameSettings.h"

#include "platform/DataDir.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "shell/GameOptions.h"

namespace corvana {
namespace {

void Note(std::vector<std::string>* problems, std::string text) {
    if (problems) problems->push_back(std::move(text));
}

// An absent member is no problem and leaves no note. On a bad value field is left alone, so the
// message can quote it as the value in use.
void ReadSize(const json& doc, const char* name, int& field, std::vector<std::string>* problems) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    if (it->is_number_integer()) {
        const int64_t v = it->get<int64_t>();
        // Compared as 64 bits before the cast: 4294967360 would otherwise narrow to 64 and pass as
        // a valid size.
        if (v >= kMinSize && v <= kMaxSize) {
            field = static_cast<int>(v);
            return;
        }
    }
    Note(problems, std::string("\"") + name + "\" must be a whole number from " + std::to_string(kMinSize) + " to " +
                       std::to_string(kMaxSize) + "; using " + std::to_string(field));
}

}  // namespace

GameSettings GameSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    GameSettings s;
    auto doc = ParseJson(text);
    if (!doc || !doc->is_object()) {
        Note(problems, "not a JSON object; using defaults");
        return s;
    }
    ReadSize(*doc, "width", s.width, problems);
    ReadSize(*doc, "height", s.height, problems);
    if (auto it = doc->find("fullscreen"); it != doc->end()) {
        if (it->is_boolean())
            s.fullscreen = it->get<bool>();
        else
            Note(problems, "\"fullscreen\" must be true or false; using false");
    }
    if (doc->contains("channel"))
        Note(problems, "\"channel\" is ignored: the sales channel is set when the game is built (CORVANA_CHANNEL)");
    return s;
}

std::string GameSettings::ToJson() const {
    // ordered_json keeps the members in the order they are added here.
    ordered_json j;
    j["width"] = width;
    j["height"] = height;
    j["fullscreen"] = fullscreen;
    return DumpJson(j, 2);
}

GameSettings GameSettings::Load(const std::string& dataDir) {
    // Without this check an empty directory would make the path "/settings.json".
    if (dataDir.empty()) return {};
    const std::string path = dataDir + "/" + kFileName;
    const auto read = DataDir::ReadFile(path, kMaxFileBytes);
    using Status = DataDir::ReadResult::Status;
    // A missing file is normal and not logged, unlike one that cannot be read.
    if (read.status == Status::Missing) return {};
    if (read.status != Status::Ok) {
        Log::Write("settings.json: cannot be read (", read.error, "); using defaults");
        return {};
    }
    std::vector<std::string> problems;
    GameSettings s = Parse(read.text, &problems);
    for (const auto& p : problems) Log::Write("settings.json: ", p);
    return s;
}

}  // namespace corvana
