#pragma once

// The app-wide theme record of dialogs, loaders, empty states, the screen frame and tab layouts. Minimal form: this
// flavor sets the record with none of its values, so none is declared yet.
struct AppThemeConfig final {
    friend bool operator==(const AppThemeConfig&, const AppThemeConfig&) = default;
};
