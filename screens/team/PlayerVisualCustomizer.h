#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class CharacterSprites;
class Engine;
class GameSounds;
class Player;
class PlayerDetails;
class PlayerVisual;

/// The face-colour editor of the customise box: steps, randomises, resets and
/// saves a player's skin, hair, brows and eye colours on the box's drawing.
/// Nothing is stored before SaveChanges.
class PlayerVisualCustomizer : public Component {
public:
    Ref<PlayerVisual> playerVisual;
    Ref<PlayerDetails> playerDetails;
    /// 0 = the player's own colour, k = entry k of the custom palette.
    int skinToneNum = 0, hairColorNum = 0, browsColorNum = 0, eyesColorNum = 0;
    CharacterSprites* characterSprites = nullptr;
    GameSounds* gameSounds = nullptr;
    /// The current skin, hair, brows and eye colours beside their controls.
    std::array<Ref<Image>, 4> swatches;

    void Awake() override;
    void Start() override;
    /// The numbers are read again whenever the box is shown...
    void OnEnable() override;
    /// ...and whenever its card moves on to another player.
    void Update() override;

    virtual void NextSkinTone(bool goBack);
    virtual void NextHairColor(bool goBack);
    virtual void NextBrowsColor(bool goBack);
    virtual void NextEyesColor(bool goBack);
    virtual void Randomize();
    virtual void Reset();
    virtual void SaveChanges();
    /// The next number through a palette of size entries, wrapping both ways.
    int NextColor(int colorNum, int size, bool goBack);
    Routine RandomizeRoutine();

private:
    void LoadFromPlayer();
    void ShowSwatches();
    const Player* loaded_ = nullptr;
    bool swatchesDirty_ = false;
};

/// The customise box that a player card opens: a scrim, the box's own card,
/// its heading, the colour controls and the way to the customise screen.
struct CustomizeBoxParts {
    GameObject* box = nullptr;
    Text* heading = nullptr;
    PlayerDetails* card = nullptr;
    PlayerVisualCustomizer* customizer = nullptr;
};
CustomizeBoxParts MakeCustomizeBox(Engine& engine, GameObject& parent);

}  // namespace corvana
