#include "sound/VoiceOvers.h"

namespace corvana {

const std::string& VoiceOvers::LastPhrase() const {
    static const std::string none;
    return phrases.empty() ? none : phrases.back();
}

void VoiceOvers::Say(const char* phrase) {
    // A muted commentator (practice, tutorial) stays silent, so nothing is noted.
    if (muted) return;
    // Bounded: an endless live event must not grow this without limit.
    if (phrases.size() >= 256) phrases.erase(phrases.begin(), phrases.begin() + 128);
    phrases.emplace_back(phrase);
}

}  // namespace corvana
