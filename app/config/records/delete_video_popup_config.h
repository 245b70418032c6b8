#pragma once

// The delete-download pop-up. Minimal form: this flavor sets the record with none of its values, so none is declared
// yet.
struct DeleteVideoPopupConfig final {
    friend bool operator==(const DeleteVideoPopupConfig&, const DeleteVideoPopupConfig&) = default;
};
