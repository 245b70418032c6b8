#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One option of an answer-paper question, or the candidate's typed answer.
struct Option final {
    // The raw option text of the question item, or the typed answer.
    std::optional<QString> option;
    // "" for none.
    QString optionImage;
    // 1-based place of the option in the question item; a typed answer has 2.
    qint64 optionNumber = 0;
    // "" for a listed option; the typed text for a typed answer.
    std::optional<QString> optionval;
    bool selected = false;
    // True only for the option that holds a typed answer; not written to
    // JSON, and false on every option fromJson reads.
    bool isSubjectiveAnswer = false;

    // Throws tk::FormatError when "option_image", "option_number" or
    // "selected" is missing or a member is of another kind.
    [[nodiscard]] static Option fromJson(const tk::Json& json);
    // option, option_image, option_number, optionval, selected (null for
    // none).
    [[nodiscard]] tk::Json toJson() const;
    // The same option with `selected` replaced when given; the copy never
    // holds a typed answer (isSubjectiveAnswer false).
    [[nodiscard]] Option copyWith(std::optional<bool> selected = std::nullopt) const;
    // "OptionModel(option: …, …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Option&, const Option&) = default;
};
