// The localisation table: a text is taken whole or not at all. Taken, every
// term shows its text; refused, the table is as it was.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/Json.h"
#include "platform/Localization.h"
#include "platform/Log.h"

using namespace corvana;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The table is static and outlives one input, so each run clears it and plants one known term
    // that shows afterwards whether a refused text left its entries alone.
    Localization::Clear();
    Localization::SetTerm("KEEP", "kept");
    const bool taken = Localization::LoadJson(text);
    auto parsed = ParseJson(text);
    bool allTexts = parsed && parsed->is_object();
    // The object test comes first because the loop needs an object to walk. An empty object passes
    // with no values to check, so it has to be taken as well.
    if (allTexts)
        for (const auto& [term, value] : parsed->items()) allTexts = allTexts && value.is_string();
    fuzz::Require(taken == allTexts, "taken exactly when it is an object of texts");
    if (taken) {
        for (const auto& [term, value] : parsed->items())
            fuzz::Require(Localization::Localize(term) == value.get<std::string>(), "every term shows its text", term);
        // A text may carry its own "KEEP", which replaces the planted one; the loop above has
        // checked that case.
        if (!parsed->contains("KEEP")) fuzz::Require(Localization::Localize("KEEP") == "kept", "other terms stay");
    } else {
        fuzz::Require(Localization::Localize("KEEP") == "kept", "a refused text changes nothing");
    }
    return 0;
}
