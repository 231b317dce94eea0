#pragma once

namespace corvana {

/// What a player record needs of the session object: the game clock.
class SessionClock {
public:
    virtual ~SessionClock() = default;
    /// Unix seconds; below 0 while the clock is not yet known.
    virtual int CurrentTimestamp() const = 0;
};

}  // namespace corvana
