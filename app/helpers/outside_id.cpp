#include "app/helpers/outside_id.h"

#include <algorithm>

namespace {

// Longer than any order, stream or item id the platform and its gateways
// hand out.
constexpr qsizetype kMaxOutsideIdLength = 64;

bool isOutsideIdCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

} // namespace

bool isWellFormedOutsideId(QStringView id)
{
    return !id.isEmpty() && id.size() <= kMaxOutsideIdLength && std::all_of(id.begin(), id.end(), isOutsideIdCharacter);
}
