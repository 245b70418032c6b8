#pragma once

// The remote configuration document once it is loaded or read from its cache.
// Minimal form: the remote configuration model completes it; until then it
// only gives FlavorConfig the type of the slot it holds.
struct ConfigurationModel final {
    friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
};
