/*
 * Keeps one set of look tables alive across scene loads and picks face parts from it. Ensure
 * returns the tables on the named object or creates that object; Awake marks it to survive and
 * fills it, and Start removes a copy that Find does not return. SetFor hands out references into
 * the tables, so a FaceSet is usable only while they exist.
 */
#include "team/CharacterSprites.h"

#include "platform/Engine.h"
#include "team/CharacterArt.h"

namespace corvana {

void CharacterSprites::Awake() {
    gameObject().engine().DontDestroyOnLoad(gameObject());
    // The clothing palette stands for all the tables: if it holds anything, none of them is
    // filled.
    if (clothingColors.empty()) CharacterArt::Fill(*this);
}

void CharacterSprites::Start() {
    // The first tables of the run stay; a later scene's copy goes.
    Engine& engine = gameObject().engine();
    if (engine.FindGameObjectsWithTag(TAG).size() > 1 && Find(engine) != this) engine.Destroy(gameObject());
}

CharacterSprites::FaceSet CharacterSprites::SetFor(bool isP2, bool isBackup, bool isFemale) const {
    // The computer's flag is tested first, so isBackup has no effect when isP2 is set. Each list
    // follows the field order of FaceSet, since two swapped sprite vectors would still compile.
    if (isP2)
        return isFemale ? FaceSet{p2FemaleHairBehind, p2FemaleHead, p2FemaleHeadOutline, p2FemaleMouth, p2FemaleFace,
                                  p2FemaleHair, p2FemaleEyes, p2FemaleNose, p2FemaleBrows, p2FemaleMouthColors}
                        : FaceSet{p2HairBehind, p2Head, p2HeadOutline, p2Mouth, p2Face, p2Hair, p2Eyes, p2Nose,
                                  p2Brows, p2MouthColors};
    if (isBackup)
        return isFemale ? FaceSet{p1BackupFemaleHairBehind, p1BackupFemaleHead, p1BackupFemaleHeadOutline,
                                  p1BackupFemaleMouth, p1BackupFemaleFace, p1BackupFemaleHair, p1BackupFemaleEyes,
                                  p1BackupFemaleNose, p1BackupFemaleBrows, p1BackupFemaleMouthColors}
                        : FaceSet{p1BackupHairBehind, p1BackupHead, p1BackupHeadOutline, p1BackupMouth,
                                  p1BackupFace, p1BackupHair, p1BackupEyes, p1BackupNose, p1BackupBrows,
                                  p1BackupMouthColors};
    return isFemale ? FaceSet{p1FemaleHairBehind, p1FemaleHead, p1FemaleHeadOutline, p1FemaleMouth, p1FemaleFace,
                              p1FemaleHair, p1FemaleEyes, p1FemaleNose, p1FemaleBrows, p1FemaleMouthColors}
                    : FaceSet{p1HairBehind, p1Head, p1HeadOutline, p1Mouth, p1Face, p1Hair, p1Eyes, p1Nose, p1Brows,
                              p1MouthColors};
}

CharacterSprites* CharacterSprites::Find(Engine& engine) {
    GameObject* obj = engine.Find(OBJECT_NAME);
    return obj ? obj->GetComponent<CharacterSprites>() : nullptr;
}

CharacterSprites& CharacterSprites::Ensure(Engine& engine) {
    if (CharacterSprites* existing = Find(engine)) return *existing;
    GameObject& obj = engine.CreateObject(OBJECT_NAME);
    // Start counts objects by this tag, so an untagged one would escape its test for copies.
    obj.SetTag(TAG);
    return obj.AddComponent<CharacterSprites>();
}

}  // namespace corvana
