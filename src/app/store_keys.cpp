/*
 * Builds the names under which progress is stored and writes values to them. The key functions
 * only format text, while the save functions set values and flush. Booleans are stored as 1 or 0.
 */
#include "app/store_keys.h"

#include "app/prelude.h"

namespace game {

namespace key {

// Animal 2, level 3 gives "Animal_2_Level_No_3_OPEN". These spellings are the saved format:
// changing one would leave values stored under the old key unread.
std::string animalLevelOpen(int animal, int level) {
    return numbered("Animal_%d_Level_No_%d_OPEN", animal, level);
}

std::string animalItem(int animal, int category, int item) {
    return numbered("DressUp_Animal_%d_Use_Item_%d_%d", animal, category, item);
}

std::string makeUpItem(int category, int item) {
    return numbered("GlimmerwoodiaMakeUp_Item_lock[%d][%d]", category, item);
}

std::string nailItem(int category, int item) {
    return numbered("GlimmerwoodiaNailDecoration_Item_lock[%d][%d]", category, item);
}

std::string dressUpItem(int category, int item) {
    return numbered("GlimmerwoodiaDressUp_Item_lock[%d][%d]", category, item);
}

std::string necklaceItem(int design, int category, int item) {
    return numbered("GlimmerwoodiaGirl_NecklessDesign_Item_lock[%d][%d][%d]", design, category, item);
}

std::string ringBoxItem(int category, int item) {
    return numbered("GlimmerwoodiaGirl_RingBoxDecoration_Item_lock[%d][%d]", category, item);
}

std::string ringItem(int category, int item) {
    return numbered("GlimmerwoodiaGirl_RingDecoration_Item_lock[%d][%d]", category, item);
}

std::string shoeItem(int category, int item) {
    return numbered("GlimmerwoodiaGirl_ShoesDecoration_Item_lock[%d][%d]", category, item);
}

}  // namespace key

const Store& store() {
    return services().store;
}

void save(const std::string& key, int value) {
    services().store.set(key, value);
    services().store.flush();
}

void save(const std::string& key, bool value) {
    // The conditional yields an int, so this picks the other overload and doesn't call itself.
    save(key, value ? 1 : 0);
}

// Works on the store it is handed, not the shared one. The flush stays outside the loop, so a
// partly written row isn't flushed from here.
void saveTogether(engine::Store& store, const std::vector<std::string>& keys, bool value) {
    for (const std::string& key : keys) store.set(key, value ? 1 : 0);
    store.flush();
}

}  // namespace game
