/*
 * Sets up the flavor's configuration before the common start, because code such as
 * AssetHelper::flavorImage throws while no FlavorConfig exists.
 */
#include "app/flavors/main/main_lindmar.h"

#include "app/config/default_config.h"
#include "app/config/lindmar_flavor_config.h"
#include "app/main/main_common.h"

// navItems is handed over by address, while courseTabOrdering() is evaluated here and its result
// passed on.
void mainLindmar()
{
    (void)buildLindmarFlavorConfig(&DefaultConfig::navItems, DefaultConfig::courseTabOrdering());
    mainCommon();
}
