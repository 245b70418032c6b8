/*
 * Translates link kinds to and from their JSON texts and finds their icons, all from one constant
 * table. Lookups by kind expect a row for every enumerator, while lookups by text accept anything
 * and fall back to web.
 */
#include "app/models/community/social_link_type.h"

#include <QStringView>

#include <array>

namespace {

struct Kind {
    SocialLinkType type;
    // Both views point at string literals, which live as long as the program; callers get their
    // own QString copies.
    QStringView json;
    QStringView icon;
};

constexpr std::array kKinds = {
    Kind{SocialLinkType::facebook, u"FACEBOOK", u"assets/images/facebook.png"},
    Kind{SocialLinkType::instagram, u"INSTAGRAM", u"assets/images/instagram.png"},
    Kind{SocialLinkType::telegram, u"TELEGRAM", u"assets/images/telegram.png"},
    Kind{SocialLinkType::twitter, u"TWITTER", u"assets/images/twitter.png"},
    Kind{SocialLinkType::phone, u"PHONE", u"assets/images/phone.png"},
    Kind{SocialLinkType::email, u"EMAIL", u"assets/images/gmail.png"},
    Kind{SocialLinkType::whatsapp, u"WHATSAPP", u"assets/images/whatsapp.png"},
    Kind{SocialLinkType::web, u"WEB", u"assets/images/web.png"},
    Kind{SocialLinkType::linkedin, u"LINKEDIN", u"assets/images/linkedin.png"},
    Kind{SocialLinkType::youtube, u"YOUTUBE", u"assets/images/youtube.png"},
};

const Kind& kindOf(SocialLinkType type)
{
    for (const Kind& kind : kKinds) {
        if (kind.type == type) {
            return kind;
        }
    }
    // Only an enumerator without a row gets here, and that is undefined behaviour in a release
    // build, so a new kind and its row must be added together.
    Q_UNREACHABLE();
    return kKinds.front();
}

} // namespace

SocialLinkType socialLinkTypeFromJson(const QString& text)
{
    for (const Kind& kind : kKinds) {
        if (kind.json == text) {
            return kind.type;
        }
    }
    // An unknown kind still gives a usable link instead of failing the whole record.
    return SocialLinkType::web;
}

QString socialLinkTypeToJson(SocialLinkType type)
{
    return kindOf(type).json.toString();
}

QString socialLinkTypeIcon(SocialLinkType type)
{
    return kindOf(type).icon.toString();
}
