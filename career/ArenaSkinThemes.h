#pragma once
#include <memory>

namespace corvana {

class ArenaSkin;

/// The 80 arena skin assets, drawn in code: each skin's palette and patterns
/// for the floor, lines, fills, logo, hoops, nets and scoreboard, and its
/// background. They are registered with the resource loader under
/// "ArenaSkins/" + the skin's name.
namespace ArenaSkinThemes {

/// Registers every skin with the resource loader (once per run).
void Register();
/// Builds skin row n (0-79) afresh.
std::shared_ptr<ArenaSkin> Build(int n);

}  // namespace ArenaSkinThemes

}  // namespace corvana
