#pragma once

#include <stdexcept>

// Why an enciphered field could not be deciphered. The message names the
// problem only: never the field, the key or any plain text.
class CipherError final : public std::runtime_error {
public:
    enum class Problem {
        NoIvPart,
        BadBase64,
        BadIvLength,
        EmptyCipherText,
        NotWholeBlocks,
        BadPadding,
    };

    explicit CipherError(Problem problem);

    [[nodiscard]] Problem problem() const noexcept { return m_problem; }

private:
    Problem m_problem;
};
