/*
 * Checks how a player record and the worn items become pictures and colours on the body, the head
 * and the carried ball. PlayerVisual fills the body layers and passes the work on to the head
 * visual and the ball, while HeadVisual also runs alone, either on drawn layers or on menu images.
 * The fixture uses the real sprite tables, catalogue and roster, and connects the layers in SetUp,
 * which has to happen before SetVisual. Worn items, custom colours and the holiday travel through
 * PlayerPrefs, so a test changes them and then dresses the figure again.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/HeadVisual.h"
#include "team/LookLayer.h"
#include "team/Player.h"
#include "team/PlayerVisual.h"
#include "team/Players.h"
#include "team/ResourceLoader.h"
#include "platform/Resources.h"

namespace corvana {
namespace {

// Records what the carried ball was dressed with.
struct BallSpy : BallDressing {
    int calls = 0;
    // Starts at a number that is no palette index, so a ball that was not dressed cannot pass for
    // one with colour 0.
    int ballColor = -1;
    void SetVisual(const CharacterSprites&, CustomItems& items) override {
        ++calls;
        ballColor = items.GetActiveItem(CustomItems::BALL)->color;
    }
};

/// The real look tables and catalogue, and one drawn body with its head.
class LooksTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in the order they are declared, and the
    // ones below create their objects in this engine.
    Engine engine{{.headless = true, .dataDir = ""}};
    CharacterSprites& sprites = CharacterSprites::Ensure(engine);
    CustomItems& items = CustomItems::Ensure(engine);
    Players& players = engine.CreateObject("Players").AddComponent<Players>();
    BodyLayers body;
    HeadLayers head;
    BallSpy ball;
    HeadVisual& headVisual = engine.CreateObject("Head").AddComponent<HeadVisual>();
    PlayerVisual& visual = engine.CreateObject("Body").AddComponent<PlayerVisual>();

    // The visuals hold plain pointers to fixture members and do not own them. The layers, the head
    // and the ball are connected here, so a test can call SetVisual straight away and read the
    // results from body, head and ball.
    void SetUp() override {
        headVisual.layers = &head;
        visual.body = &body;
        visual.headVisual = &headVisual;
        visual.ballVisual = &ball;
    }
    // Turns a colour number, as the item table stores it, into the palette colour a layer should
    // show. The number is not range checked here.
    Color C(int n) const { return sprites.clothingColors[static_cast<size_t>(n)]; }
};

TEST_F(LooksTest, TheBuiltInTablesHaveTheSizesTheirReadersIndex) {
    // The item table uses colour numbers up to 169 and jersey graphics up to 23, so the lists need
    // at least 170 and 24 entries. A shorter list would be indexed past its end.
    EXPECT_GE(sprites.clothingColors.size(), 170u);
    EXPECT_GE(sprites.jerseyGraphics.size(), 24u);
    EXPECT_GE(sprites.ballFills.size(), 1u);
    ASSERT_EQ(sprites.hats.size(), 2u);
    // Hat 0 is an entry without a picture and stands for no hat; hat 1 is the one that is drawn.
    EXPECT_FALSE(sprites.hats[0].texture);
    EXPECT_TRUE(sprites.hats[1].texture);
    EXPECT_TRUE(sprites.jersey.texture && sprites.jerseyFemale.texture);
    for (bool backup : {false, true})
        for (bool female : {false, true}) {
            // Eight entries are needed because a roster list has eight players and the player's
            // position picks the parts.
            const auto set = sprites.SetFor(false, backup, female);
            for (const auto* parts : {&set.head, &set.hair, &set.eyes, &set.mouth, &set.face, &set.nose, &set.brows})
                EXPECT_GE(parts->size(), 8u);
        }
    for (bool female : {false, true}) {
        const auto set = sprites.SetFor(true, false, female);
        // With the first argument true the sets are larger, and their lists must also have equal
        // lengths: one index picks the head, hair, eyes and the rest together, so a shorter list
        // would fail for the last faces.
        EXPECT_GE(set.head.size(), 15u);
        for (const auto* parts : {&set.hairBehind, &set.headOutline, &set.hair, &set.eyes, &set.mouth, &set.face,
                                  &set.nose, &set.brows})
            EXPECT_EQ(parts->size(), set.head.size());
        EXPECT_EQ(set.mouthColors.size(), set.head.size());
    }
    EXPECT_EQ(sprites.p2SkinTones.size(), sprites.p2Head.size());
    // The palettes' entry 0 stands for the default; the customiser cycles through the rest.
    EXPECT_GE(sprites.customSkinTones.size(), 2u);
    EXPECT_GE(sprites.customHairColors.size(), 2u);
    EXPECT_GE(sprites.customEyesColors.size(), 2u);
}

TEST_F(LooksTest, NothingWornDressesInTheFirstItemOfEveryType) {
    auto tony = players.GetStarter(false, 0);
    visual.SetVisual(*tony, sprites, items, 0);
    // The expected numbers are the first table row of each type: jersey colour 0 with graphic 0 in
    // colour 11, arm band 0, pants 1, shoes 16 with overlay 4, ball 13.
    EXPECT_EQ(body.jersey.color, C(0));
    EXPECT_EQ(body.jerseyGraphics.picture.texture, sprites.jerseyGraphics[0].texture);
    EXPECT_EQ(body.jerseyGraphics.color, C(11));
    EXPECT_EQ(body.armbands.color, C(0));
    EXPECT_EQ(body.pants.color, C(1));
    // Shoes use their two colours the other way round from jerseys: the overlay colour, 4, goes on
    // the shoe layer and the main colour, 16, on the fill.
    EXPECT_EQ(body.shoes.color, C(4));
    EXPECT_EQ(body.shoesFill.color, C(16));
    EXPECT_EQ(body.jersey.picture.texture, sprites.jersey.texture);
    EXPECT_EQ(ball.calls, 1);
    EXPECT_EQ(ball.ballColor, 13);
}

TEST_F(LooksTest, EachLayerTakesItsColourFromTheRecordAndTheWornItems) {
    // Positions are within the type. Arm band 13 is table row 521 + 13 = 534 with colour 36, and
    // pants 32 is row 559 + 32 = 591 with colour 126, which are the literals checked below.
    items.GetItems(CustomItems::JERSEY)[200]->SetToActive(false);
    items.GetItems(CustomItems::ARM_BAND)[13]->SetToActive(false);
    items.GetItems(CustomItems::PANTS)[32]->SetToActive(false);
    items.GetItems(CustomItems::SHOES)[17]->SetToActive(false);
    auto kira = players.GetBackup(true, 3);  // a woman on the bench, drawn from her own face set
    // The arguments are skin, hair, brows and eyes, in that order. Four different numbers are used
    // so that a mix-up between any two would show.
    kira->SaveCustomColors(2, 3, 4, 1);
    visual.SetVisual(*kira, sprites, items, 0);

    const CustomItem& j = *items.GetItems(CustomItems::JERSEY)[200];
    const CustomItem& s = *items.GetItems(CustomItems::SHOES)[17];
    EXPECT_EQ(body.jersey.picture.texture, sprites.jerseyFemale.texture);
    EXPECT_EQ(body.jersey.color, C(j.color));
    EXPECT_EQ(body.jerseyGraphics.picture.texture, sprites.jerseyGraphics[size_t(j.overlaySprite)].texture);
    EXPECT_EQ(body.jerseyGraphics.color, C(j.overlayColor));
    EXPECT_EQ(body.armbands.color, C(36));
    EXPECT_EQ(body.pants.color, C(126));
    EXPECT_EQ(body.shoes.color, C(s.overlayColor));  // the body of the shoe
    EXPECT_EQ(body.shoesFill.color, C(s.color));

    // Skin, head and face follow the custom skin tone; hair (front and behind)
    // and brows the hair palette; eyes theirs; outline and nose keep their own colours.
    EXPECT_EQ(body.skin.color, sprites.customSkinTones[2]);
    EXPECT_EQ(head.head.color, sprites.customSkinTones[2]);
    EXPECT_EQ(head.face.color, sprites.customSkinTones[2]);
    EXPECT_EQ(head.hair.color, sprites.customHairColors[3]);
    EXPECT_EQ(head.brows.color, sprites.customHairColors[4]);
    EXPECT_EQ(head.eyes.color, sprites.customEyesColors[1]);
    EXPECT_EQ(head.headOutline.color, Colors::White);
    EXPECT_EQ(head.nose.color, Colors::White);
    // The mouth has no custom number, so its colour comes from the face set at the player's
    // position, 3.
    EXPECT_EQ(head.mouth.color, sprites.p1BackupFemaleMouthColors[3]);
    EXPECT_EQ(head.head.picture.texture, sprites.p1BackupFemaleHead[3].texture);
    EXPECT_EQ(head.hair.picture.texture, sprites.p1BackupFemaleHair[3].texture);
    // Some faces may have no hair behind the head; that layer must then be fully transparent, not
    // tinted in the hair colour.
    const Color behind = sprites.p1BackupFemaleHairBehind[3].texture ? sprites.customHairColors[3] : Colors::Clear;
    EXPECT_EQ(head.hairBehind.color, behind);

    // Colour numbers past the palettes (a bad save) fall back to the face set's own.
    kira->SaveCustomColors(99, 99, 99, 99);
    // The stored numbers do not take effect on layers that are already dressed, so SetVisual has
    // to run again.
    visual.SetVisual(*kira, sprites, items, 0);
    EXPECT_EQ(body.skin.color, sprites.p1BackupSkinTonesFemale[3]);
    EXPECT_EQ(head.hair.color, sprites.p1BackupFemaleHairColors[3]);
}

TEST_F(LooksTest, TheChristmasHatReplacesTheHairOnTheChristmasArenasOnly) {
    // Arenas 57 and 60 get the hat while 56 and 61 do not, so both edges of the range are covered.
    // hat and hair say whether the layer should have a picture at all.
    struct Case { int holiday, arena, starter; bool hat, hair; };
    const Case cases[] = {
        {3, 58, 2, true, false},  // the hat replaces the hair
        {3, 58, 0, true, true},   // the first men's starter keeps his under it
        {3, 57, 5, true, false},  {3, 60, 1, true, false},
        {3, 61, 2, false, true},  // not a Christmas arena
        {3, 56, 2, false, true},
        {0, 58, 2, false, true},  // not Christmas
        {1, 58, 2, false, true},
    };
    for (const Case& c : cases) {
        // The holiday is read while the head is dressed, so one HeadVisual can serve every case.
        // Each pass must also undo the one before: a hat left over from arena 60 would fail the
        // next case, arena 61.
        PlayerPrefs::SetInt("CURRENT_HOLIDAY", c.holiday);
        headVisual.SetVisual(*players.GetStarter(false, c.starter), sprites, c.arena);
        EXPECT_EQ(head.hat.picture.texture != nullptr, c.hat) << c.holiday << " " << c.arena << " " << c.starter;
        EXPECT_EQ(head.hair.picture.texture != nullptr, c.hair) << c.holiday << " " << c.arena << " " << c.starter;
    }
    // A woman and a man on the bench at position 0 lose their hair to the hat too.
    PlayerPrefs::SetInt("CURRENT_HOLIDAY", 3);
    // The exception for position 0 needs a man who is a starter; testing the position alone would
    // let these two keep their hair.
    headVisual.SetVisual(*players.GetStarter(true, 0), sprites, 59);
    EXPECT_FALSE(head.hair.picture.texture);
    headVisual.SetVisual(*players.GetBackup(false, 0), sprites, 59);
    EXPECT_FALSE(head.hair.picture.texture);
}

TEST_F(LooksTest, MenuHeadsUseImagesScaleTheMouthAndWearNoHat) {
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    // This head gets menu images and no drawn layers, so the same setters have to work with layers
    // left unset.
    HeadVisual& ui = CreateUiObject(engine, "UiHead", &canvas.gameObject()).AddComponent<HeadVisual>();
    // Creates a child object with an Image and returns its address. The engine owns the image; the
    // head only points at it.
    auto image = [&](const char* name) { return &CreateUiObject(engine, name, &ui.gameObject()).AddComponent<Image>(); };
    ui.hairBehindUiImage = image("HairBehind");
    ui.headUiImage = image("Head");
    ui.mouthUiImage = image("Mouth");
    ui.hairUiImage = image("Hair");

    // Makes a square mouth picture of the given width, since the width is what decides the scale.
    const auto mouthOf = [](int width) {
        PixelBuffer px(width, width);
        return Sprite::FromTexture(Texture::Create(std::move(px)));
    };
    ui.SetMouth(mouthOf(128), Colors::Red);
    // The scale shrinks as the picture grows, so mouths come out equally large: 22.5 × 128 and 45
    // × 64 are both 2880.
    EXPECT_FLOAT_EQ(ui.mouthUiImage->transform().localScale().x, 22.5f);
    EXPECT_EQ(ui.mouthUiImage->color, Colors::Red);
    ui.SetMouth(mouthOf(64), Colors::Red);
    EXPECT_FLOAT_EQ(ui.mouthUiImage->transform().localScale().y, 45.f);

    // No hair behind the head shows nothing, whatever the colour.
    ui.SetHairBehind(Sprite{}, Colors::Red);
    // Only the alpha is checked, since a fully transparent image is invisible whatever its other
    // channels hold.
    EXPECT_EQ(ui.hairBehindUiImage->color.a, 0.f);

    PlayerPrefs::SetInt("CURRENT_HOLIDAY", 3);
    auto p = players.GetStarter(false, 4);
    // The holiday is set to Christmas, yet the hair image must still receive the player's own hair
    // picture.
    ui.SetVisual(*p, sprites, 0);
    EXPECT_EQ(ui.headUiImage->sprite.texture, sprites.p1Head[4].texture);
    EXPECT_EQ(ui.headUiImage->color, p->GetHeadColor(sprites));
    EXPECT_EQ(ui.hairUiImage->sprite.texture, sprites.p1Hair[4].texture);
}

TEST_F(LooksTest, PortraitsLoadByPathAndAMissingOneIsNone) {
    auto& loader = engine.CreateObject("ResourceLoader").AddComponent<ResourceLoader>();
    EXPECT_EQ(ResourceLoader::PortraitPath(3, true), "portrait_backup_3");
    EXPECT_EQ(ResourceLoader::PortraitPath(3, false), "portrait_3");
    // Asking for a portrait that is not registered gives null rather than an error, so callers
    // have to check the result.
    EXPECT_FALSE(loader.GetPortrait(3, false));
    auto picture = Texture::Create(PixelBuffer(4, 4));
    // Registers a picture under the backup path alone. The lambda holds its own reference to the
    // texture, so the picture lives as long as the registration does.
    Resources::Register<Texture>("portrait_backup_3", [picture] { return picture; });
    EXPECT_EQ(loader.GetPortrait(3, true), picture);
    // Number 3 without the backup flag is still missing: the lookup must not fall back to the
    // backup portrait with the same number.
    EXPECT_FALSE(loader.GetPortrait(3, false));
}

}  // namespace
}  // namespace corvana
