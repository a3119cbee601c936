/*
 * Builds the animal from numbered parts on a stage, then hands a DecorationBoard the table that
 * tells it how to dress that animal. The current animal is the shared Char_No, which goes into the
 * picture names and the lock keys. Create_Character() must therefore settle it before table()
 * reads the slots. Later the board calls back into the room, to celebrate and to keep the extra
 * layer in step with the outfit.
 */
#include "scenes/decoration/animal_dressing_room.h"

#include "scenes/decoration/animal_figures.h"

namespace game {
namespace {

constexpr int kOutfits = 1;  // The category.
// The last of the eight items. Until another outfit is chosen, a press on it shows item 6.
constexpr int kStartingOutfit = 8;
constexpr int kPressedOutfit = 6;
constexpr int kShutEyesPart = 3;

// In slot order. An outfit shares the body's 2 and is added after it; neckwear at 6 stays under
// the head at 9; the three at 20 lie over both the head and the shut eyes.
constexpr std::array kSlotZ{2, 20, 20, 20, 6};
constexpr int kExtraLayerZ = 11;
constexpr int kPanelZ = 10000;

std::string partArt(int part) {
    return numbered("Animal_%d_char_%d_DressUp.png", Char_No, part);
}

// For animal 2, category 1 and item 8 this gives Animal_2_Use_Item_1_8_DressUp.png.
std::string slotArt(int category, int item) {
    return numbered("Animal_%d_Use_Item_%d_%d_DressUp.png", Char_No, category, item);
}

std::string itemButtonArt(int category, int item) {
    return numbered("Animal_%d_Button_%d_Panel_%d_DressUp.png", Char_No, category, item);
}

std::string extraArt(int outfit) {
    return numbered("Animal_%d_Extra_Item_1_%d_DressUp.png", Char_No, outfit);
}

std::vector<DecorationSlot> slotsOf(const AnimalFigure& figure) {
    std::vector<DecorationSlot> slots;
    for (const Vec2 offset : figure.slots) {
        // The count so far is the index: the first slot gets z-order 2 and the fifth 6. A sixth
        // would make at() throw.
        slots.push_back({.position = kCentre + offset, .zOrder = kSlotZ.at(slots.size())});
    }
    slots.front().startItem = kStartingOutfit;
    slots.front().pressedItem = kPressedOutfit;
    return slots;
}

}  // namespace

AnimalDressingRoom::AnimalDressingRoom(Layer& screen, const Setup& setup)
    : screen_(screen), stage_(screen.add<Layer>(1)) {
    addPlayPanel(screen, setup.panel, {-50, kWindowSize.y - 200}, kPanelZ);
    addBackground(screen, "PlayArea_BG.jpg");
    Create_Character(Char_No == 0 ? setup.defaultAnimal : Char_No);
    board_.emplace(screen, stage_, table(setup.categoryListHeight));
    // The eyes stay shut while a finger is down. A cancelled touch has to open them too, or they
    // would remain shut.
    screen.onTouch({.began = [this](const Touch&) { shutEyes_->setVisible(true); },
                    .ended = [this](const Touch&) { shutEyes_->setVisible(false); },
                    .cancelled = [this](const Touch&) { shutEyes_->setVisible(false); }});

    if (const char* name = figureOf(Char_No).analyticsName) AdmobHelper::SET_GAME_ANALITICS_METHOD(name);
    startBannerScaling(screen);
    AdmobHelper::SET_GAME_SCREEN_NAME(numbered("Glimmerwoodia_AnimalDressUp_Char_No= %d", Char_No));
}

void AnimalDressingRoom::Create_Character(int animal) {
    Char_No = animal;
    const AnimalFigure& figure = figureOf(animal);
    stage_.setPosition(figure.stagePosition);
    addSprite(stage_, partArt(1), fromCentre(0, -150));
    // Parts count from 1, as their pictures do, and the arrays from 0: the shut eyes are part 3,
    // at parts[2].
    for (int part = 1; part <= std::ssize(figure.parts); ++part) {
        Sprite& sprite =
            addSprite(stage_, partArt(part), kCentre + figure.parts[part - 1], figure.partZ[part - 1]);
        if (part == kShutEyesPart) shutEyes_ = &sprite;
    }
    shutEyes_->setVisible(false);
    if (figure.extraLayer) {
        extraLayer_ =
            &addSprite(stage_, extraArt(kStartingOutfit), kCentre + *figure.extraLayer, kExtraLayerZ);
    }
}

DecorationTable AnimalDressingRoom::table(float categoryListHeight) {
    return {
        .currentCategory = Animal_DressUp_View_MainTool_clicked,
        .lastItem = Animal_DressUp_View_SubTool_clicked,
        .slots = slotsOf(figureOf(Char_No)),
        .items = 8,
        .categoryButton = numbered("Animal_%d", Char_No) + "_Main_Button_%d_DressUp.png",
        .itemButton = itemButtonArt,
        .slotArt = slotArt,
        .lockKey = [](int category, int item) { return key::animalItem(Char_No, category, item); },
        .categoryList = {.axis = Axis::Vertical,
                         .position = {20, kCentre.y - 300},
                         .size = {150, categoryListHeight},
                         .margin = 30,
                         .zOrder = 12},
        .itemList = {.axis = Axis::Horizontal,
                     .position = {0, kCentre.y - 560},
                     .size = {kWindowSize.x, 300},
                     .margin = 50},
        .itemsRollPast = false,
        .itemSound = "tap_sound.mp3",
        .celebrate =
            [this](Layer&, Vec2 slotPoint) {
                // Stored first, because partice() takes no argument and reads the point from here.
                celebrationPoint_ = slotPoint;
                partice();
            },
        .applied =
            [this](int category, int item) {
                // A new outfit brings its own piece over the paws; animals without that layer skip
                // this.
                if (category == kOutfits && extraLayer_ != nullptr) extraLayer_->setPicture(extraArt(item));
            },
    };
}

void AnimalDressingRoom::partice() {
    // The qualifier is needed: without it, the lookup would stop at this member, which takes no
    // arguments.
    game::partice(screen_, celebrationPoint_);
}

}  // namespace game
