/*
 * Joins a problem and the path of the value at fault into the exception's text, and extends that
 * path at the front when seen from an enclosing value.
 */
#include "toolkit/json/format_error.h"

namespace tk {
namespace {

std::string describeFormatError(const std::string& problem, const std::string& path)
{
    if (path.empty()) {
        return problem;
    }
    return '"' + path + "\": " + problem;
}

} // namespace

FormatError::FormatError(std::string problem, std::string path)
    : std::runtime_error(describeFormatError(problem, path)), m_problem(std::move(problem)), m_path(std::move(path))
{}

FormatError FormatError::within(std::string_view outer) const
{
    if (m_path.empty()) {
        return FormatError(m_problem, std::string(outer));
    }
    // `[2].name` within `items` gives `items[2].name`; `name` within `user` gives `user.name`.
    const char* separator = m_path.front() == '[' ? "" : ".";
    return FormatError(m_problem, std::string(outer) + separator + m_path);
}

} // namespace tk
