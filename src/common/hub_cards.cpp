/*
 * Slides each card in after its own wait, and answers a touch with the first card in list order
 * whose box holds the point at that moment.
 */
#include "common/hub_cards.h"

#include "common/screen_setup.h"

namespace game {

void addHubCards(Layer& screen, std::vector<HubCard> cards) {
    std::vector<std::pair<Sprite*, Callback>> choices;
    for (HubCard& card : cards) {
        Sprite& sprite = addSprite(screen, card.picture, card.from, kButtonZ);
        sprite.run(sequence(delay(card.wait), moveTo(0.5, card.to, Ease::BackInOut)));
        choices.emplace_back(&sprite, std::move(card.chosen));
    }
    onTouchDown(screen, [choices](Vec2 point) {
        for (const auto& [sprite, chosen] : choices) {
            if (!sprite->boundingBox().contains(point)) continue;
            pulse(*sprite);
            chosen();
            // One touch chooses one card: the search ends here, before a card lying beneath.
            return;
        }
    });
}

}  // namespace game
