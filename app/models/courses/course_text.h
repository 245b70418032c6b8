#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// A course record's value as screens show and compare it: its text form
// ("1" and 1 both read "1"), and the empty text for an absent (null) value,
// so a missing name or picture shows as nothing rather than "null".
[[nodiscard]] QString courseText(const tk::Json& value);

// Whether a course switch is on: its text form is "1".
[[nodiscard]] bool courseFlag(const tk::Json& value);
