#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/PrefStore.h"

namespace corvana {

class Engine;

/// What stands between this run and its save, as the start-up found it.
struct SaveSituation {
    /// A data directory was asked for (or the default) but none could be made.
    bool noDirectory = false;
    /// Another run of the game holds the data directory.
    bool heldElsewhere = false;
    /// How the preference store stands with its file.
    PrefStore::Saving saving = PrefStore::Saving::Saved;
};

/// One sentence for the player when progress of this run may not be kept,
/// "" when it is.
std::string SaveNoticeText(const SaveSituation& situation);

/// A small notice over the first scenes of a run whose progress may not be
/// kept, so the player learns it from the window and not only from the log.
/// It stays across scene loads and goes after kSeconds of real time.
class SaveNotice : public Component {
public:
    static constexpr const char* kObjectName = "SaveNotice";
    static constexpr float kSeconds = 12;
    /// Shows the text; nothing for an empty one.
    static void Show(Engine& engine, const std::string& text);
    /// Logs and shows why the engine's save may not be kept, when it may not
    /// (its store's state completes the situation); a store never meant to
    /// have a file needs no notice.
    static void ShowFor(Engine& engine, SaveSituation situation);

    void Update() override;

private:
    float shown_ = 0;
};

}  // namespace corvana
