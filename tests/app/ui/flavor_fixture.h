#pragma once

#include "app/config/flavor_config.h"

#include <gtest/gtest.h>

// The screen parts read this build's flavor configuration, which the flavor
// entry makes before any screen exists.
class FlavorTest : public ::testing::Test {
protected:
    FlavorTest() { (void)FlavorConfig::create({}); }
};
