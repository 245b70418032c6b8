#pragma once

#include <QString>

#include <stdexcept>

namespace tk {

// A message that does not follow its codec's format, or a value the format
// cannot carry.
class CodecError final : public std::runtime_error {
public:
    explicit CodecError(const QString& what);
    ~CodecError() override;
    CodecError(const CodecError&) = default;
    CodecError& operator=(const CodecError&) = default;
};

} // namespace tk
