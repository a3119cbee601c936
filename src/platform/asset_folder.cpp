/*
 * Remembers reported names, so only an asset's first failure is logged and passed on.
 */
#include "platform/asset_folder.h"

#include "engine/log.h"

namespace platform {

void AssetFolder::reportBad(const std::string& name) {
    if (!reported_.insert(name).second) return;
    engine::logWarning("the asset \"" + name + "\" is missing or damaged");
    if (onBad) onBad(name);
}

}  // namespace platform
