/*
 * Turns a particle description in an XML property list into the engine's design. `PropertyList`
 * indexes the dictionary by key and gives finite, bounded numbers with a fallback for what is
 * missing; `readParticleFile` rejects a design with nothing to show, then limits counts and times
 * and fills in the rest.
 */
#include "platform/particle_file.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace platform {
namespace {

/// Bounds that keep a damaged file from stalling the game.
constexpr float kMostParticles = 2000;
constexpr float kLongestWarmUp = 60;
/// Every number is held within this either way, so that what is worked out from it stays a number.
constexpr float kLargest = 1e6F;

class PropertyList {
public:
    // A property list puts each value right after its key. If a key is repeated, the last one
    // wins.
    explicit PropertyList(pugi::xml_node dictionary) {
        for (const pugi::xml_node key : dictionary.children("key"))
            values_[key.text().get()] = key.next_sibling().text();
    }

    std::string text(const std::string& key) const { return find(key).get(); }

    // A missing key or "nan" gives `otherwise`, and 5000000 is cut to 1000000.
    float number(const std::string& key, float otherwise = 0) const {
        const float value = find(key).as_float(otherwise);
        return std::isfinite(value) ? std::clamp(value, -kLargest, kLargest) : otherwise;
    }

    engine::Spread spread(const std::string& key) const { return {number(key), number(key + "Variance")}; }

private:
    pugi::xml_text find(const std::string& key) const {
        const auto value = values_.find(key);
        return value != values_.end() ? value->second : pugi::xml_text();
    }

    // These point into the parsed document, which must therefore outlive the list.
    std::map<std::string, pugi::xml_text> values_;
};

}  // namespace

std::shared_ptr<const engine::ParticleDesign> readParticleFile(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return nullptr;
    // Without these elements pugixml gives empty nodes, so the list is empty and the check for
    // pictures below rejects the file.
    const PropertyList list(document.child("plist").child("dict"));

    auto design = std::make_shared<engine::ParticleDesign>();
    std::istringstream names(list.text("textureFileName"));
    // Names are split at white space, so "a.png b.png" gives two pictures and a name cannot
    // contain a space.
    for (std::string name; names >> name;) design->pictures.push_back(name);
    const float count = std::min(list.number("maxParticles"), kMostParticles);
    design->lifespan = list.spread("particleLifespan");
    // Tested before the lifespan is raised to the shortest life, which would otherwise turn zero
    // into a valid one. It also keeps the divisions below from dividing by zero.
    if (design->pictures.empty() || count < 1 || design->lifespan.mean <= 0) return nullptr;
    design->lifespan.mean = std::max(design->lifespan.mean, engine::kShortestParticleLife);

    design->maxParticles = static_cast<int>(count);
    design->duration = list.number("duration");
    // More than this could never be shown, as each lives at least the shortest life.
    const float mostPerSecond = count / engine::kShortestParticleLife;
    // Without a rate of its own, a design replaces particles as fast as they die: 100 that live 2
    // seconds need 50 a second.
    design->emissionRate =
        std::clamp(list.number("emissionRate", count / design->lifespan.mean), 0.0F, mostPerSecond);
    design->warmUp = std::min(list.number("warmUp"), kLongestWarmUp);
    design->angle = list.spread("angle");
    design->speed = list.spread("speed");
    // The axis comes last in the variance's key, so `spread`, which appends "Variance", would not
    // find it.
    design->x = {list.number("sourcePositionx"), list.number("sourcePositionVariancex")};
    design->y = {list.number("sourcePositiony"), list.number("sourcePositionVariancey")};
    design->gravity = {list.number("gravityx"), list.number("gravityy")};
    design->drag = list.number("drag");
    design->size = list.spread("startParticleSize");
    design->finishSize = list.number("finishParticleSize");
    design->rotation = list.spread("rotationStart");
    design->spin = list.spread("spin");
    // Here too "Variance" stands inside the key, as in "startColorVarianceRed". A missing channel
    // counts as 1, without variance.
    const auto channel = [&](const std::string& name) {
        return engine::Spread{list.number("startColor" + name, 1), list.number("startColorVariance" + name)};
    };
    design->colour = {channel("Red"), channel("Green"), channel("Blue")};
    design->startAlpha = list.number("startColorAlpha", 1);
    design->finishAlpha = list.number("finishColorAlpha", 1);
    design->fadeIn = list.number("fadeIn");
    design->fadeOut = list.number("fadeOut");
    design->additive = list.number("additive") != 0;
    return design;
}

}  // namespace platform
