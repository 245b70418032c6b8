#pragma once

// The notes cards. Minimal form: this flavor sets the record with none of its values, so none is declared yet.
struct NotesCardConfig final {
    friend bool operator==(const NotesCardConfig&, const NotesCardConfig&) = default;
};
