#include "toolkit/engine/codec_error.h"

namespace tk {

CodecError::CodecError(const QString& what) : std::runtime_error(what.toStdString())
{}

// The key function: defined out of line, it makes the type's identity live in
// this library, so App, built with hidden symbols, catches the type thrown here.
CodecError::~CodecError() = default;

} // namespace tk
