/*
 * Builds the exception for an enciphered field that could not be read, storing the problem code
 * beside a fixed text chosen from it.
 */
#include "app/helpers/cipher_error.h"

namespace {

const char* describeProblem(CipherError::Problem problem)
{
    switch (problem) {
    case CipherError::Problem::NoIvPart:
        return "enciphered field: no IV part";
    case CipherError::Problem::BadBase64:
        return "enciphered field: bad base64";
    case CipherError::Problem::BadIvLength:
        return "enciphered field: the IV is not 16 bytes";
    case CipherError::Problem::EmptyCipherText:
        return "enciphered field: the cipher text is empty";
    case CipherError::Problem::NotWholeBlocks:
        return "enciphered field: cipher text is not a whole number of blocks";
    case CipherError::Problem::BadPadding:
        return "enciphered field: bad padding";
    }
    // Reached only by a value outside the enumerators handled above; without it such a value would
    // run off the end of the function.
    return "enciphered field: unreadable";
}

} // namespace

CipherError::CipherError(Problem problem) : std::runtime_error(describeProblem(problem)), m_problem(problem)
{}
