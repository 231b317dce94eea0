#pragma once

namespace corvana {

class Engine;
class GameObject;

/// The menu's online panels, over root (the menu canvas, after everything
/// else so they cover it): the live event's leaderboard, the season results
/// the top bar opens, the restore offer after a reinstall, the queue manager,
/// and the questionnaire button on homeTab with its thank-you panel.
void AddOnlinePanels(Engine& engine, GameObject& root, GameObject& homeTab);

}  // namespace corvana
