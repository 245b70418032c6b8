#include "app/config/flavor_config.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// Lives until the process ends; only the UI thread touches it.
std::unique_ptr<FlavorConfig>& slot()
{
    static std::unique_ptr<FlavorConfig> instance;
    return instance;
}

} // namespace

FlavorConfig& FlavorConfig::create(Tables tables)
{
    auto& instance = slot();
    if (!instance) {
        instance.reset(new FlavorConfig(std::move(tables)));
    }
    return *instance;
}

FlavorConfig& FlavorConfig::instance()
{
    const auto& instance = slot();
    if (!instance) {
        throw std::logic_error("FlavorConfig read before the flavor entry created it");
    }
    return *instance;
}
