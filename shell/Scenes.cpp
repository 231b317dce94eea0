#include "shell/Scenes.h"

#include <string>

#include "economy/PurchaseGiver.h"
#include "match/GamePlayScene.h"
#include "screens/career/MatchupScene.h"
#include "screens/intro/FirstLaunchIntroScene.h"
#include "screens/menu/MainUIScene.h"
#include "screens/nameteam/NameTeamScene.h"
#include "screens/ombrel/OmbrelScene.h"
#include "screens/results/GameResultsScene.h"
#include "platform/Audio.h"
#include "sound/CommentaryClips.h"
#include "sound/GameSounds.h"
#include "sound/Music.h"
#include "online/AdMediation.h"
#include "online/DeveloperBuild.h"
#include "online/PlayFabManager.h"
#include "online/SDKUseUI.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "state/AppData.h"
#include "screens/dev/DevScene.h"
#include "shell/LoadApp.h"
#include "state/SessionVars.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"

namespace corvana {
namespace {

// A centred label on its own canvas.
GameObject& AddLabel(Engine& engine, const std::string& canvasName, const std::string& labelName,
                     const std::string& text) {
    Canvas& canvas = CreateCanvas(engine, canvasName);
    GameObject& label = CreateUiObject(engine, labelName, &canvas.gameObject());
    label.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 200});
    label.AddComponent<Text>().text = text;
    return label;
}

void BuildStartup(Engine& engine) {
    CreateRunLongObjects(engine);

    GameObject& hint = AddLabel(engine, "Canvas", "HintMsg", "加载中...");
    LoadApp& loadApp = engine.CreateObject("LoadApp").AddComponent<LoadApp>();
    loadApp.hintMsg = &hint;
}

}  // namespace

void CreateRunLongObjects(Engine& engine) {
    GameObject& session = engine.CreateObject("SessionVars");
    session.SetTag(SessionVars::TAG);
    session.AddComponent<SessionVars>();

    // Run-long services live from the first scene on; each keeps itself across loads.
    engine.CreateObject("SDKUseUI").AddComponent<SDKUseUI>();
    engine.CreateObject("PlayFabManager").AddComponent<PlayFabManager>();
    GameObject& sounds = engine.CreateObject(GameSounds::OBJECT_NAME);
    sounds.SetTag(GameSounds::TAG);  // the duplicate check counts tagged objects
    sounds.AddComponent<GameSounds>();
    engine.CreateObject(PurchaseGiver::OBJECT_NAME).AddComponent<PurchaseGiver>();
    engine.CreateObject(AdMediation::OBJECT_NAME).AddComponent<AdMediation>().gameSounds = &sounds;
    CustomItems::Ensure(engine);
    CharacterSprites::Ensure(engine);
    engine.CreateObject(Music::OBJECT_NAME).AddComponent<Music>();
    // The commentator's phrases are spoken into clips off the frame from now
    // on, so the first match's tip-off is ready when it is called; not for a
    // device nobody hears.
    if (AudioDevice* device = engine.audio(); device && device->heard()) CommentaryClips::Warm();
}

void RegisterShellScenes(Engine& engine) {
    // The SDK overlay's focus-loss and quit saves store the app data record.
    SDKUseUI::SetSaveHook([] { TolvinStudio::AppData::Instance().SaveData(); });

    engine.RegisterScene(kStartupScene, BuildStartup);
    engine.RegisterScene("GamePlay", BuildGamePlayScene);
    engine.RegisterScene("MainUI", BuildMainUIScene);
    engine.RegisterScene("Ombrel", BuildOmbrelScene);
    engine.RegisterScene("Matchup", BuildMatchupScene);
    engine.RegisterScene("GameResults", BuildGameResultsScene);
    engine.RegisterScene("FirstLaunchIntro", BuildFirstLaunchIntroScene);
    engine.RegisterScene("NameTeam", BuildNameTeamScene);
    // Not even registered where the developer tools may not be reached.
    if (DeveloperBuild::ToolsReachable()) engine.RegisterScene("Dev", BuildDevScene);
}

}  // namespace corvana
