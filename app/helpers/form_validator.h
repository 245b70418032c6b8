#pragma once

#include <QString>

// The checks the app's forms run before they send a value. Each takes the
// text exactly as typed (untrimmed; a null text is none) and is false for a
// blank one. Matching is case-sensitive and on one line.
class FormValidator final {
public:
    FormValidator() = delete;

    // Ten digits starting with 6, 7, 8 or 9; with the flavor's switch
    // allowInternationalPhoneNumberForLogin on, also "+", a one- or two-digit
    // country code not starting with 0 and 8 to 12 more digits. Throws
    // std::logic_error before the flavor configuration exists.
    [[nodiscard]] static bool isPhoneValid(const QString& text);
    // A local part, "@", a letters-and-digits domain label, "." and letters,
    // at the start of the text: whatever follows is not looked at.
    [[nodiscard]] static bool isEmailValid(const QString& text);
    [[nodiscard]] static bool isNameValid(const QString& text);
    // Six digits, the first not 0.
    [[nodiscard]] static bool isPinCodeValid(const QString& text);
};
