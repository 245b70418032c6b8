#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tk {

// Raised when data does not have the form the code requires: malformed JSON
// text, or a member of a record with the wrong kind or missing.
//
// `path` locates the offending value inside the document ("items[2].name"),
// empty when the problem is about the document as a whole. what() reads
// `"items[2].name": expected a string, got an integer`.
class FormatError final : public std::runtime_error {
public:
    explicit FormatError(std::string problem, std::string path = {});

    [[nodiscard]] const std::string& problem() const noexcept { return m_problem; }
    [[nodiscard]] const std::string& path() const noexcept { return m_path; }

    // The same problem as seen from the value that holds this one at `outer`
    // (a key, a key path or an indexed key such as "items[2]").
    [[nodiscard]] FormatError within(std::string_view outer) const;

private:
    std::string m_problem;
    std::string m_path;
};

} // namespace tk
