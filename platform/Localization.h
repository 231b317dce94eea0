#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace corvana {

/// The localisation facility: terms turn into texts through one table, and a
/// label's edit callback may change the translated text before it is shown
/// (to fill placeholders such as "{LVL}" or "{PLAYER}").
class Localization {
public:
    /// The text for a term; a term with no entry shows as itself.
    static std::string Localize(const std::string& term);
    static bool HasTerm(const std::string& term);
    static void SetTerm(const std::string& term, const std::string& text);
    static void SetTable(std::map<std::string, std::string> table);
    /// Adds the members of a JSON object of term -> text; false (and the
    /// table unchanged) when the text is not such an object.
    static bool LoadJson(std::string_view text);
    static void Clear();

    /// Translates a term the way a label does: the translation becomes the
    /// current translated text, onModify (when set) may read and change it
    /// through MainTranslation(), and the result is returned.
    static std::string Apply(const std::string& term, const std::function<void()>& onModify = {});
    /// The translated text being applied; edit callbacks change it in place.
    static std::string& MainTranslation();

    /// Every occurrence of from in text replaced by to.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
};

}  // namespace corvana
