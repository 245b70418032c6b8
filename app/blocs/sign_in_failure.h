#pragma once

#include <QString>

#include <exception>

// The text a failed sign-in (password, institute or code login) reports: the
// sign-in endpoints answer 101, 102 and 103, without a body, for an
// identifier that another account already uses ("Email already registered",
// "Phone Number already registered", "UserName already registered"); any
// other failure reads as its own text.
[[nodiscard]] QString signInFailureText(const std::exception_ptr& error);
