#pragma once

namespace corvana {

class Engine;
class GameObject;
class ReplayCamera;

/// Fills the results screen's replay box (a full-screen overlay shown after a
/// won match while "RecordCamera" holds the recording) with the replay
/// player: the looping game-winner in a gold frame, the save-and-share and
/// cancel buttons, the progress box while the GIF is encoded, and the result
/// line. The player copies the recording when the box is first shown.
ReplayCamera& BuildReplayBox(Engine& engine, GameObject& box);

}  // namespace corvana
