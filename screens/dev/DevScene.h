#pragma once

namespace corvana {

class Engine;

/// Builds the developer scene "Dev": balances, resets, switches, tournament
/// and arena stepping, the ad switches and the login-id panel.
void BuildDevScene(Engine& engine);

}  // namespace corvana
