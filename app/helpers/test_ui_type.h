#pragma once

#include <QString>

#include <optional>

// The exam kind of a test. The app runs every kind but `webview` on its own
// exam screen; `ctet` also lets typed answers hold letters.
enum class TestUIType { Default, ctet, kvs, gate, webview };

namespace test_ui_type {

// The kind a test's "ui_type" text names, compared without case on the
// text as it stands: none, empty or blank is Default; "CTET", "KVS", "GATE"
// and "DEFAULT" their kinds; anything else (also one of those with spaces
// around it) the web player.
[[nodiscard]] TestUIType fromValue(const std::optional<QString>& value);
// "TestUIType." followed by the kind's name.
[[nodiscard]] QString toString(TestUIType type);

} // namespace test_ui_type
