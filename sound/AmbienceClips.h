#pragma once
#include "platform/Audio.h"

namespace corvana {

/// The match's loops and the background music, synthesised in code the first
/// time their samples are read (a device nobody hears never reads them) and
/// kept for the run. Each loop ends where it
/// begins, so a looping source plays it without a seam.
class AmbienceClips {
public:
    /// The arena's crowd: a murmur of many voices with slow swells.
    static const AudioClip& Crowd();
    /// Shoes squeaking on the hardwood now and then, over a quiet floor.
    static const AudioClip& Squeaks();
    /// The menus' music: an upbeat loop of chords, bass and drums.
    static const AudioClip& Music();
};

}  // namespace corvana
