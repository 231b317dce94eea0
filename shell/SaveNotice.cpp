/*
 * Tells the player when this run's progress may not be kept. ShowFor completes the situation with
 * the store's state, SaveNoticeText turns it into a sentence, and Show builds the panel, whose
 * component removes it again after kSeconds.
 */
#include "shell/SaveNotice.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "theme/Theme.h"

namespace corvana {

std::string SaveNoticeText(const SaveSituation& s) {
    // The directory's troubles come before the store's state, so they decide the text even when
    // saving reports a problem too.
    if (s.noDirectory) return "存档目录无法使用：本次进度只保存在内存中，退出后不会保留";
    if (s.heldElsewhere) return "另一个正在运行的游戏正在使用此存档：本次进度不会保存";
    switch (s.saving) {
        case PrefStore::Saving::Saved: return "";
        case PrefStore::Saving::Held: return "存档暂时无法写入：进度先保存在内存中，可写入时自动保存";
        case PrefStore::Saving::ReadOnly: return "存档以只读方式打开：本次进度不会保存";
        case PrefStore::Saving::MemoryOnly: return "存档无法读取：本次进度只保存在内存中，原存档保持不变";
    }
    return "";
}

void SaveNotice::Show(Engine& engine, const std::string& text) {
    if (text.empty()) return;
    // Over every scene's own canvases, below the top bar.
    Canvas& canvas = CreateCanvas(engine, kObjectName, 1000);
    GameObject& root = canvas.gameObject();
    engine.DontDestroyOnLoad(root);
    // Placed on the canvas root, since Update destroys the object that holds this component.
    root.AddComponent<SaveNotice>();
    Image& panel = theme::Panel(engine, root, "Panel");
    theme::Place(panel.gameObject(), {0.5f, 1}, {0, -(theme::kTopBarHeight + theme::kGap)}, {1500, 96}, {0.5f, 1});
    Text& label = theme::Label(engine, panel.gameObject(), "Text", text, theme::TextSize::Caption, theme::kText);
    label.GetComponent<RectTransform>()->Stretch(theme::kGap, 0, theme::kGap, 0);
}

void SaveNotice::ShowFor(Engine& engine, SaveSituation situation) {
    situation.saving = engine.prefs().saving();
    // An empty dataDir alone means a run meant to stay in memory; with noDirectory set the notice
    // is still due.
    if (engine.config().dataDir.empty() && !situation.noDirectory) return;
    const std::string text = SaveNoticeText(situation);
    if (text.empty()) return;
    if (!situation.noDirectory && !situation.heldElsewhere)
        Log::Write("corvana: the save ", engine.prefs().path(), " is not being written (", engine.prefs().problem(), ")");
    Show(engine, text);
}

void SaveNotice::Update() {
    // Unscaled time, so the notice also runs out while the game's time scale is 0.
    shown_ += Time::unscaledDeltaTime();
    if (shown_ >= kSeconds) Engine::Current().Destroy(gameObject());
}

}  // namespace corvana
