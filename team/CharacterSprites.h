#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Vec2.h"

namespace corvana {

class Engine;

/// The run-long look tables every drawn player, ball and catalogue item reads:
/// six face sets (male and female starters and backups, and the computer's
/// men and women), each with nine layered part pictures and its default
/// colours; the holiday hats; the palettes the customiser cycles through; the
/// jersey bodies and graphics, the ball fills and the clothing palette that
/// catalogue items index. Face sets are indexed by a player's list position,
/// the custom palettes by a stored colour number (entry 0 stands for the
/// default and is never drawn). The built-in content fills empty tables when
/// the object is created.
class CharacterSprites : public Component {
public:
    static constexpr const char* OBJECT_NAME = "CharacterSprites";
    static constexpr const char* TAG = "CharacterSprites";

    std::vector<Sprite> ballFills;

    std::vector<Sprite> p1HairBehind, p1Head, p1HeadOutline, p1Mouth, p1Face, p1Hair, p1Eyes, p1Nose, p1Brows;
    std::vector<Sprite> p1FemaleHairBehind, p1FemaleHead, p1FemaleHeadOutline, p1FemaleMouth, p1FemaleFace,
        p1FemaleHair, p1FemaleEyes, p1FemaleNose, p1FemaleBrows;
    std::vector<Sprite> p1BackupHairBehind, p1BackupHead, p1BackupHeadOutline, p1BackupMouth, p1BackupFace,
        p1BackupHair, p1BackupEyes, p1BackupNose, p1BackupBrows;
    std::vector<Sprite> p1BackupFemaleHairBehind, p1BackupFemaleHead, p1BackupFemaleHeadOutline,
        p1BackupFemaleMouth, p1BackupFemaleFace, p1BackupFemaleHair, p1BackupFemaleEyes, p1BackupFemaleNose,
        p1BackupFemaleBrows;
    std::vector<Sprite> p2HairBehind, p2Head, p2HeadOutline, p2Mouth, p2Face, p2Hair, p2Eyes, p2Nose, p2Brows;
    std::vector<Sprite> p2FemaleHairBehind, p2FemaleHead, p2FemaleHeadOutline, p2FemaleMouth, p2FemaleFace,
        p2FemaleHair, p2FemaleEyes, p2FemaleNose, p2FemaleBrows;

    /// Entry 0 the everyday hat (empty: none), entry 1 the Christmas hat.
    std::vector<Sprite> hats;

    std::vector<Color> p1HeadColors, p1MouthColors, p1HairColors, p1EyesColors, p1BrowsColors;
    std::vector<Color> p1FemaleHeadColors, p1FemaleMouthColors, p1FemaleHairColors, p1FemaleEyesColors,
        p1FemaleBrowsColors;
    std::vector<Color> p1BackupHeadColors, p1BackupMouthColors, p1BackupHairColors, p1BackupEyesColors,
        p1BackupBrowsColors;
    std::vector<Color> p1BackupFemaleHeadColors, p1BackupFemaleMouthColors, p1BackupFemaleHairColors,
        p1BackupFemaleEyesColors, p1BackupFemaleBrowsColors;
    std::vector<Color> p2HeadColors, p2MouthColors, p2HairColors, p2EyesColors, p2BrowsColors;
    std::vector<Color> p2FemaleHeadColors, p2FemaleMouthColors, p2FemaleHairColors, p2FemaleEyesColors,
        p2FemaleBrowsColors;

    std::vector<Color> p1SkinTones, p1SkinTonesFemale, p1BackupSkinTones, p1BackupSkinTonesFemale, p2SkinTones,
        p2SkinTonesFemale;

    std::vector<Color> customSkinTones, customHairColors, customEyesColors;

    /// The jersey bodies for men and for women.
    Sprite jersey, jerseyFemale;
    /// Indexed by a jersey item's graphic number (0-23), for both genders.
    std::vector<Sprite> jerseyGraphics, jerseyGraphicsFemale;

    /// Indexed by the colour numbers of catalogue items; at least 170 entries.
    std::vector<Color> clothingColors;

    void Awake() override;
    void Start() override;

    /// The nine part pictures and the mouth colours of one face set.
    struct FaceSet {
        const std::vector<Sprite> &hairBehind, &head, &headOutline, &mouth, &face, &hair, &eyes, &nose, &brows;
        const std::vector<Color>& mouthColors;
    };
    /// The set a record draws from: the computer's looks by gender, else
    /// the backups' or the starters' by gender.
    FaceSet SetFor(bool isP2, bool isBackup, bool isFemale) const;

    /// The tables on the scene object "CharacterSprites", or none.
    static CharacterSprites* Find(Engine& engine);
    /// The tables of this run: the existing object's, or a new run-long one.
    static CharacterSprites& Ensure(Engine& engine);
};

}  // namespace corvana
