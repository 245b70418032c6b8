#include "app/helpers/ui_helper_links.h"
#include "app/models/community/social_link_model.h"
#include "config/build_settings.h"
#include "tests/app/sharing/outside_app_fixture.h"
#include "toolkit/json/format_error.h"

#include <stdexcept>

namespace {

using fixture::OutsideAppTest;

QString setting(std::string_view value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

using LinksTest = OutsideAppTest;

TEST_F(LinksTest, OnlyAllowedSchemesLeaveTheApp)
{
    const QString whatsapp = setting(settings::kWhatsappUrlScheme) + QStringLiteral("://send?phone=919876543210");
    const QString meeting = setting(settings::kMeetingUrlScheme) + QStringLiteral("://zoom.us/join?confno=123");
    const std::vector<std::pair<QString, bool>> cases = {
        {QStringLiteral("https://lindmar.invalid/blog?id=4"), true},
        {QStringLiteral("http://lindmar.invalid/"), true},
        {QStringLiteral("HTTPS://LINDMAR.INVALID/"), true},
        {QStringLiteral("mailto:office@lindmar.invalid"), true},
        {QStringLiteral("tel:+919876543210"), true},
        {whatsapp, true},
        {whatsapp.toUpper(), true},
        {meeting, true},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("smb://lindmar.invalid/share"), false},
        {QStringLiteral("ftp://lindmar.invalid/notes.pdf"), false},
        {QStringLiteral("intent://scan/#Intent;scheme=zxing;end"), false},
        {QStringLiteral("lindmar.invalid/blog"), false},
    };
    for (const auto& [link, allowed] : cases) {
        UIHelper::openLinks(page(), link);
        EXPECT_EQ(opened.size(), allowed ? 1 : 0) << link.toStdString();
        if (allowed) {
            EXPECT_EQ(opened.front(), QUrl(link)) << link.toStdString();
        }
        EXPECT_EQ(takeMessage(), allowed ? std::nullopt : std::optional(QStringLiteral("Could not open ") + link))
            << link.toStdString();
        opened.clear();
    }
}

TEST_F(LinksTest, AnAddressTheDesktopCannotOpenIsReported)
{
    desktopOpens = false;
    UIHelper::openLinks(page(), QStringLiteral("https://lindmar.invalid/"));
    EXPECT_EQ(takeMessage(), QStringLiteral("Could not open https://lindmar.invalid/"));
    UIHelper::openCall(page(), QStringLiteral("9876543210"));
    EXPECT_EQ(takeMessage(), QStringLiteral("Could not open call"));
    UIHelper::openEmail(page(), QStringLiteral("office@lindmar.invalid"));
    EXPECT_EQ(takeMessage(), QStringLiteral("Could not open email"));
    UIHelper::openWhatsapp(QStringLiteral("9876543210"));
    EXPECT_EQ(takeMessage(), std::nullopt);
    EXPECT_EQ(opened.size(), 4);
}

TEST_F(LinksTest, ATextThatIsNoUriIsAFormatError)
{
    EXPECT_THROW(UIHelper::openLinks(page(), QStringLiteral("http://[::1")), tk::FormatError);
    EXPECT_THROW(UIHelper::openWhatsapp(QStringLiteral("http://[::1")), tk::FormatError);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LinksTest, CallsGetIndiasCodeOnlyWithoutALeadingPlus)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("9876543210"), QStringLiteral("tel:+91%209876543210")},
        {QStringLiteral("+919876543210"), QStringLiteral("tel:+919876543210")},
        {QStringLiteral("+91 98765 43210"), QStringLiteral("tel:+91%2098765%2043210")},
        {QStringLiteral("+1 555 0100"), QStringLiteral("tel:+1%20555%200100")},
        {QStringLiteral("91 98765"), QStringLiteral("tel:+91%2091%2098765")},
    };
    for (const auto& [number, address] : cases) {
        UIHelper::openCall(page(), number);
        EXPECT_EQ(takeOpened(), QStringList{address}) << number.toStdString();
    }
}

TEST_F(LinksTest, WhatsappChatsOpenAtTheClickToChatAddress)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("9876543210"), QStringLiteral("https://wa.me/+919876543210")},
        {QStringLiteral("+919876543210"), QStringLiteral("https://wa.me/+919876543210")},
        {QStringLiteral("https://wa.me/15550100?text=Hi"), QStringLiteral("https://wa.me/15550100?text=Hi")},
        {QStringLiteral("http://chat.lindmar.invalid/"), QStringLiteral("http://chat.lindmar.invalid/")},
    };
    for (const auto& [text, address] : cases) {
        UIHelper::openWhatsapp(text);
        EXPECT_EQ(takeOpened(), QStringList{address}) << text.toStdString();
    }
}

TEST_F(LinksTest, AnEmailIsWrittenWithTheSubjectToFill)
{
    UIHelper::openEmail(page(), QStringLiteral("office@lindmar.invalid"));
    EXPECT_EQ(takeOpened(), QStringList{QStringLiteral("mailto:office@lindmar.invalid?subject=Add%20Your%20Subject")});
}

TEST_F(LinksTest, SocialLinksOpenByTheirKind)
{
    const std::vector<std::tuple<SocialLinkType, QString, QString>> cases = {
        {SocialLinkType::phone, QStringLiteral("9876543210"), QStringLiteral("tel:+91%209876543210")},
        {SocialLinkType::email, QStringLiteral("a@lindmar.invalid"),
         QStringLiteral("mailto:a@lindmar.invalid?subject=Add%20Your%20Subject")},
        {SocialLinkType::whatsapp, QStringLiteral("9876543210"), QStringLiteral("https://wa.me/+919876543210")},
        {SocialLinkType::youtube, QStringLiteral("https://youtube.invalid/c/x"),
         QStringLiteral("https://youtube.invalid/c/x")},
        {SocialLinkType::web, QStringLiteral("https://lindmar.invalid/"), QStringLiteral("https://lindmar.invalid/")},
    };
    for (const auto& [type, url, address] : cases) {
        UIHelper::openSocialLinks(page(), SocialLinkModel{.type = type, .url = url});
        EXPECT_EQ(takeOpened(), QStringList{address}) << url.toStdString();
    }
    EXPECT_THROW(UIHelper::openSocialLinks(page(), SocialLinkModel{.type = SocialLinkType::web}),
                 std::invalid_argument);
}

TEST_F(LinksTest, TheStoreListingIsTheStorePageOfTheFlavorsStoreId)
{
    config().appId = QStringLiteral("1234567890");
    UIHelper::openStoreListing();
    EXPECT_EQ(takeOpened(), QStringList{setting(settings::kAppStoreLinkPrefix) + QStringLiteral("1234567890")});

    config().appId = QStringLiteral(" ");
    UIHelper::openStoreListing();
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
