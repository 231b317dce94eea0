#pragma once
#include <string_view>

#include "platform/Audio.h"
#include "sound/CommentaryPhrases.h"

namespace corvana {

/// The commentator's phrases, in slot order.
enum class Phrase {
#define CORVANA_PHRASE_ENUM(name, line) name,
    CORVANA_COMMENTARY_PHRASES(CORVANA_PHRASE_ENUM)
#undef CORVANA_PHRASE_ENUM
};

/// The spoken phrases of the run: each line is synthesised once, on a worker
/// thread started by the first use, and kept for the run.
class CommentaryClips {
public:
    static constexpr int kCount = static_cast<int>(Phrase::NotEvenClose02) + 1;

    static std::string_view Name(Phrase p);
    /// The Chinese line spoken for the phrase.
    static std::string_view Line(Phrase p);
    /// Starts the rendering (once per run) and returns at once.
    static void Warm();
    /// The phrase's speech; empty while it is not rendered yet.
    static AudioClip Get(Phrase p);
};

}  // namespace corvana
