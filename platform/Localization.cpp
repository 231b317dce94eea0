/*
 * Turns terms into display texts through one process-wide table and lets a callback edit a
 * translation before the caller gets it. Single edits, whole-table swaps and JSON merges change
 * the same table that lookups read. The text being edited lives beside it in one shared slot, and
 * nothing here locks either of them.
 */
#include "platform/Localization.h"

#include "platform/Json.h"
#include "platform/Log.h"

namespace corvana {
namespace {
struct Table {
    std::map<std::string, std::string> texts;
    std::string mainTranslation;
};
Table& State() {
    static Table t;
    return t;
}
}  // namespace

std::string Localization::Localize(const std::string& term) {
    const auto& texts = State().texts;
    auto it = texts.find(term);
    return it == texts.end() ? term : it->second;
}

bool Localization::HasTerm(const std::string& term) { return State().texts.count(term) != 0; }
void Localization::SetTerm(const std::string& term, const std::string& text) { State().texts[term] = text; }
void Localization::SetTable(std::map<std::string, std::string> table) { State().texts = std::move(table); }
void Localization::Clear() {
    State().texts.clear();
    State().mainTranslation.clear();
}

bool Localization::LoadJson(std::string_view text) {
    auto parsed = ParseJson(text);
    if (!parsed || !parsed->is_object()) {
        Log::Line("Localization::LoadJson: the text is not a JSON object");
        return false;
    }
    // Entries gather here first, so a value without text found halfway through returns false
    // before the shared table has changed.
    std::map<std::string, std::string> add;
    for (const auto& [term, value] : parsed->items()) {
        if (!value.is_string()) {
            Log::Write("Localization::LoadJson: term ", term, " has no text");
            return false;
        }
        add[term] = value.get<std::string>();
    }
    // A merge: terms already in the table take the new text, and terms the JSON does not name
    // stay.
    for (auto& [term, value] : add) State().texts[term] = std::move(value);
    return true;
}

std::string Localization::Apply(const std::string& term, const std::function<void()>& onModify) {
    auto& s = State();
    // There is one slot, so an onModify that itself calls Apply replaces the text the outer call
    // returns.
    s.mainTranslation = Localize(term);
    if (onModify) onModify();
    return s.mainTranslation;
}

std::string& Localization::MainTranslation() { return State().mainTranslation; }

std::string Localization::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty from matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains from is not
    // expanded again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

}  // namespace corvana
