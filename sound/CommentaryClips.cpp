#include "sound/CommentaryClips.h"

#include <array>
#include <string>
#include <vector>

#include "platform/Speech.h"

namespace corvana {

namespace {

struct Entry {
    std::string_view name;
    std::string_view line;
};

constexpr std::array<Entry, CommentaryClips::kCount> kPhrases{{
#define CORVANA_PHRASE_ENTRY(name, line) {#name, line},
    CORVANA_COMMENTARY_PHRASES(CORVANA_PHRASE_ENTRY)
#undef CORVANA_PHRASE_ENTRY
}};

// A lively, slightly quick commentator's voice.
SpeechVoice CommentatorVoice() {
    SpeechVoice v;
    v.language = "cmn";
    v.wordsPerMinute = 200;
    v.pitch = 58;
    v.pitchRange = 75;
    return v;
}

std::vector<SpeechBank::Line> Lines() {
    std::vector<SpeechBank::Line> lines;
    for (const Entry& e : kPhrases) lines.push_back({std::string(e.name), std::string(e.line)});
    return lines;
}

// Made on first use; the synthesiser it starts is made inside its
// construction, so the bank (and its worker) goes first at the end of the run.
SpeechBank& Bank() {
    static SpeechBank bank(Lines(), CommentatorVoice());
    return bank;
}

size_t Index(Phrase p) { return static_cast<size_t>(p); }

}  // namespace

std::string_view CommentaryClips::Name(Phrase p) { return kPhrases[Index(p)].name; }
std::string_view CommentaryClips::Line(Phrase p) { return kPhrases[Index(p)].line; }

void CommentaryClips::Warm() { Bank(); }

AudioClip CommentaryClips::Get(Phrase p) { return Bank().Clip(Index(p)); }

}  // namespace corvana
