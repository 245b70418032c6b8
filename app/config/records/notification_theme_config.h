#pragma once

// Colours of the notification cards. Minimal form: this flavor sets the record with none of its values, so none is
// declared yet.
struct NotificationThemeConfig final {
    friend bool operator==(const NotificationThemeConfig&, const NotificationThemeConfig&) = default;
};
