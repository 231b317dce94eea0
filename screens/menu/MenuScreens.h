#pragma once
#include <string>

namespace corvana {

class Engine;
class GameObject;

/// The builders of the menu's tab panels and full screens. The menu scene
/// ("MainUI") makes one empty panel per tab and per screen and hands it to
/// its builder, once, while it builds the scene; the navigator (TabChanger
/// on "BottomNavBar") shows and hides the panels afterwards.
///
/// The panel is a themed-canvas interface object named after the tab or
/// screen ("HomeTab", "SettingsScreen", ...), already placed:
/// - a tab panel fills the area between the top bar and the bottom bar
///   (the full width, kCanvasHeight - kTopBarHeight - kBottomBarHeight high);
/// - a full screen fills everything below the top bar (the bottom bar is
///   hidden while a screen is open), and draws its own backdrop if it wants one.
/// A builder adds children to the panel only; it never reparents or places
/// the panel itself. The panel is hidden while its builder runs, so the
/// components it adds wake (creation and enable handlers) with their fields
/// set, when the panel is first shown, and get their enable handler each
/// time the navigator shows the panel again. Everything looks through theme/.
///
/// To move around, put the menu's button components on themed buttons:
/// TabButton (a tab), ScreenButton (a full screen, with a back action) and
/// SceneChanger (another scene); they find the navigator by name.
void BuildHomeTab(Engine& engine, GameObject& panel);
/// The Home tab's child that the questionnaire's button fills, clear of the cards.
inline constexpr const char* kQuestionnaireSlot = "QuestionnaireSlot";
void BuildPlayersTab(Engine& engine, GameObject& panel);
void BuildSuppliesTab(Engine& engine, GameObject& panel);
void BuildDealsTab(Engine& engine, GameObject& panel);
void BuildTwoPlayerTab(Engine& engine, GameObject& panel);
void BuildTourTab(Engine& engine, GameObject& panel);

void BuildStatsScreen(Engine& engine, GameObject& panel);
void BuildSettingsScreen(Engine& engine, GameObject& panel);
void BuildCustomizeScreen(Engine& engine, GameObject& panel);
void BuildUpgradeScreen(Engine& engine, GameObject& panel);
void BuildTeamDetailsScreen(Engine& engine, GameObject& panel);
void BuildPlayersScreen(Engine& engine, GameObject& panel);
void BuildOpenBagScreen(Engine& engine, GameObject& panel);

/// The Chinese title of a tab or screen, as its button and its empty panel show it.
const char* TabTitle(int tabEnum);
const char* ScreenTitle(int screenEnum);

/// What an empty panel shows until its builder fills it: its title in a
/// themed card, centred.
void AddPanelTitle(Engine& engine, GameObject& panel, const std::string& title);

}  // namespace corvana
