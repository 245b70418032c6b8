#pragma once

// Look overrides of the help chat screens. Minimal form: this flavor sets the record with none of its values, so
// none is declared yet.
struct HelpChatsConfig final {
    friend bool operator==(const HelpChatsConfig&, const HelpChatsConfig&) = default;
};
