/*
 * Keeps the heights in one hash for the process; a miss is nullopt, so a stored height of 0 still
 * counts as a hit.
 */
#include "app/ui/html_height_cache.h"

HtmlHeightCache& HtmlHeightCache::instance()
{
    static HtmlHeightCache cache;
    return cache;
}

std::optional<double> HtmlHeightCache::getHeight(const QString& fragment, int width) const
{
    const auto found = m_heights.constFind({fragment, width});
    if (found == m_heights.cend())
        return std::nullopt;
    return *found;
}

void HtmlHeightCache::setHeight(const QString& fragment, int width, double height)
{
    m_heights.insert({fragment, width}, height);
}
