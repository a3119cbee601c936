#pragma once

#include "app/host.h"
#include "app/prelude.h"

namespace desktop {

/// Stands in for the activity on a desktop, with no network and no advertisements. What the player should
/// notice is shown as pictures over the game; the rest only goes to the debug log.
class DesktopHost : public game::Host {
public:
    explicit DesktopHost(engine::Callback quit) : quit_(std::move(quit)) {}

    void call(const std::string& method, const Argument& argument) override;
    /// There is never a banner.
    std::optional<float> ask(const std::string& /*method*/) override { return 1; }

private:
    void showCard(const std::string& picture, engine::Callback confirmed);
    void showNotice();
    /// A new layer over the game, in place of the last one.
    engine::Layer& replacePopup();

    engine::Callback quit_;
    std::weak_ptr<engine::Layer> popup_;
};

}  // namespace desktop
