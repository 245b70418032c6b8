#pragma once

// The titles, filter-tile exam ids and show switches of the local home tiles;
// made without arguments, its defaults are this flavor's values. Minimal form:
// the home tile list completes it with those fields.
struct SecondaryHomeConfig final {
    friend bool operator==(const SecondaryHomeConfig&, const SecondaryHomeConfig&) = default;
};
