#pragma once

#include <QString>

// The kind of a social or contact link, which decides its icon and how a tap
// opens it.
enum class SocialLinkType { facebook, instagram, telegram, twitter, phone, email, whatsapp, web, linkedin, youtube };

// The kind a JSON "type" names, compared exactly ("FACEBOOK"); any other text,
// "Facebook" included, is web.
[[nodiscard]] SocialLinkType socialLinkTypeFromJson(const QString& text);
// The upper-case text that names the kind in JSON.
[[nodiscard]] QString socialLinkTypeToJson(SocialLinkType type);
// The path of the kind's icon among the app's images.
[[nodiscard]] QString socialLinkTypeIcon(SocialLinkType type);
