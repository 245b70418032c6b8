#pragma once

// The test-pass screens. Minimal form: this flavor sets the record with none of its values, so none is declared yet.
struct TestPassConfig final {
    friend bool operator==(const TestPassConfig&, const TestPassConfig&) = default;
};
