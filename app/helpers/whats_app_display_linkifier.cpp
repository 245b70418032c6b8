/*
 * Builds the new list in one pass, testing each element's url, not its shown text, against the
 * configured prefix.
 */
#include "app/helpers/whats_app_display_linkifier.h"

#include "config/build_settings.h"

namespace WhatsAppDisplayLinkifier {

LinkifiedElements parse(const LinkifiedElements& elements)
{
    const QString prefix = QString::fromUtf8(settings::kWhatsappChatLinkPrefix);
    LinkifiedElements parsed;
    parsed.reserve(elements.size());
    for (const LinkifiedElement& element : elements) {
        // Case is ignored in the match, and a link that is nothing but the prefix gets an empty
        // text.
        if (element.kind == LinkifiedElement::Kind::url && element.url.startsWith(prefix, Qt::CaseInsensitive))
            parsed.append({element.kind, element.url.mid(prefix.size()), element.url});
        else
            parsed.append(element);
    }
    return parsed;
}

} // namespace WhatsAppDisplayLinkifier
