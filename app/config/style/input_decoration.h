#pragma once

// The look of a text input field around its text. Minimal form: no flavor
// value sets it yet, so it declares nothing.
struct InputDecoration final {
    friend bool operator==(const InputDecoration&, const InputDecoration&) = default;
};
