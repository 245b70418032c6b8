#include "app/config/screen_factories.h"
#include "app/helpers/ui_helper_links.h"
#include "app/models/community/social_link_model.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/shared_store.h"
#include "config/build_settings.h"
#include "tests/app/sharing/outside_app_fixture.h"
#include "tests/support/wait.h"
#include "toolkit/json/format_error.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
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
    // A refused link is named by its host, or its scheme, never its path or
    // query: the membership page's address carries a one-time token.
    struct Case {
        QString link;
        const char* refusal; // nullptr: it leaves the app
    };
    const std::vector<Case> cases = {
        {QStringLiteral("https://lindmar.invalid/blog?id=4"), nullptr},
        {QStringLiteral("http://lindmar.invalid/"), nullptr},
        {QStringLiteral("HTTPS://LINDMAR.INVALID/"), nullptr},
        {QStringLiteral("mailto:office@lindmar.invalid"), nullptr},
        {QStringLiteral("tel:+919876543210"), nullptr},
        {whatsapp, nullptr},
        {whatsapp.toUpper(), nullptr},
        {meeting, nullptr},
        {QStringLiteral("file:///etc/passwd"), "Could not open file:"},
        {QStringLiteral("javascript:alert(1)"), "Could not open javascript:"},
        {QStringLiteral("smb://lindmar.invalid/share?token=f00d"), "Could not open lindmar.invalid"},
        {QStringLiteral("ftp://lindmar.invalid/notes.pdf"), "Could not open lindmar.invalid"},
        {QStringLiteral("intent://scan/#Intent;scheme=zxing;end"), "Could not open scan"},
        {QStringLiteral("lindmar.invalid/blog"), "Could not open link"},
    };
    for (const auto& [link, refusal] : cases) {
        UIHelper::openLinks(page(), link);
        EXPECT_EQ(opened.size(), refusal ? 0 : 1) << link.toStdString();
        if (!refusal) {
            EXPECT_EQ(opened.front(), QUrl(link)) << link.toStdString();
        }
        EXPECT_EQ(takeMessage(), refusal ? std::optional(QString::fromUtf8(refusal)) : std::nullopt)
            << link.toStdString();
        opened.clear();
    }
}

TEST_F(LinksTest, AnAddressTheDesktopCannotOpenIsReported)
{
    desktopOpens = false;
    UIHelper::openLinks(page(), QStringLiteral("https://lindmar.invalid/membership?token=f00d"));
    EXPECT_EQ(takeMessage(), QStringLiteral("Could not open lindmar.invalid"));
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

// The server writes the social links: their web pages and WhatsApp chat
// links leave the app only over https (plain http to a loopback address).
TEST_F(LinksTest, ServerWrittenSocialLinksLeaveOnlyOverHttps)
{
    const struct {
        SocialLinkType type;
        QString url;
        const char* refusal; // nullptr: it leaves the app, or a WhatsApp chat fails silently
        bool opens;
    } cases[] = {
        {SocialLinkType::facebook, QStringLiteral("https://fb.lindmar.invalid/page"), nullptr, true},
        {SocialLinkType::web, QStringLiteral("http://127.0.0.1:8080/about"), nullptr, true},
        {SocialLinkType::instagram, QStringLiteral("http://insta.lindmar.invalid/x?token=f00d"),
         "Could not open insta.lindmar.invalid", false},
        {SocialLinkType::web, QStringLiteral("file:///etc/passwd"), "Could not open file:", false},
        {SocialLinkType::telegram, QStringLiteral("javascript:alert(1)"), "Could not open javascript:", false},
        {SocialLinkType::youtube, QStringLiteral("tel:+919876543210"), "Could not open tel:", false},
        {SocialLinkType::linkedin, QStringLiteral("http://[::1"), "Could not open http:", false},
        {SocialLinkType::whatsapp, QStringLiteral("https://wa.me/919800000000"), nullptr, true},
        {SocialLinkType::whatsapp, QStringLiteral("http://chat.lindmar.invalid/"), nullptr, false},
        {SocialLinkType::email, QStringLiteral("office+help@lindmar.invalid"), nullptr, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.url.toStdString());
        UIHelper::openSocialLinks(page(), SocialLinkModel{.type = each.type, .url = each.url});
        EXPECT_EQ(takeOpened().size(), each.opens ? 1 : 0);
        EXPECT_EQ(takeMessage(), each.refusal ? std::optional(QString::fromUtf8(each.refusal)) : std::nullopt);
    }
    UIHelper::openSocialLinks(
        page(), SocialLinkModel{.type = SocialLinkType::email, .url = QStringLiteral("a b@lindmar.invalid")});
    EXPECT_EQ(takeOpened(), QStringList{QStringLiteral("mailto:a%20b@lindmar.invalid?subject=Add%20Your%20Subject")});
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

namespace {

// The home bar's controls, read against a configuration in memory or none
// at all (an empty store).
class HomeBarControlsTest : public OutsideAppTest {
protected:
    HomeBarControlsTest() : m_configuration(config().remoteAppConfig), m_testMode(config().testMode)
    {
        SharedStore::useFileForTesting(m_dir.filePath(QStringLiteral("preferences.sqlite")));
        config().remoteAppConfig.reset();
    }
    ~HomeBarControlsTest() override
    {
        config().remoteAppConfig = m_configuration;
        config().testMode = m_testMode;
        SharedStore::closeForTesting();
    }

    void setToolbarSearch(std::optional<QString> value)
    {
        ConfigurationModel configuration;
        configuration.sections.TOOLBAR_SEARCH = std::move(value);
        config().remoteAppConfig = configuration;
    }

private:
    QTemporaryDir m_dir;
    std::optional<ConfigurationModel> m_configuration;
    std::optional<bool> m_testMode;
};

TEST_F(HomeBarControlsTest, TheSearchButtonShowsOnlyForTheSwitchOutsideReviewMode)
{
    const std::unique_ptr<UIHelper::SearchButton> none(UIHelper::buildSearchButton());
    EXPECT_EQ(none->icon(), nullptr);
    EXPECT_EQ(none->maximumSize(), QSize(0, 0));

    const std::pair<std::optional<QString>, bool> cases[] = {
        {std::nullopt, false},         {QString(), false},          {QStringLiteral("0"), false},
        {QStringLiteral("1 "), false}, {QStringLiteral("1"), true},
    };
    for (const auto& [value, shown] : cases) {
        setToolbarSearch(value);
        const std::unique_ptr<UIHelper::SearchButton> button(UIHelper::buildSearchButton());
        EXPECT_EQ(button->icon() != nullptr, shown) << qPrintable(value.value_or(QStringLiteral("<none>")));
        EXPECT_EQ(button->maximumSize() == QSize(0, 0), !shown);
    }

    config().testMode = true;
    const std::unique_ptr<UIHelper::SearchButton> reviewing(UIHelper::buildSearchButton());
    EXPECT_EQ(reviewing->icon(), nullptr);
    EXPECT_EQ(reviewing->maximumSize(), QSize(0, 0));
}

TEST_F(HomeBarControlsTest, TheSearchButtonReadsTheConfigurationAgainOnARebuildAndOpensTheSearch)
{
    QList<ScreenRequest> opened;
    ScreenFactories::shared().add(ScreenId::Search, [&opened](const ScreenRequest& request) {
        opened.append(request);
        return new QLabel(QStringLiteral("Search"));
    });
    setToolbarSearch(QStringLiteral("0"));
    auto* button = UIHelper::buildSearchButton();
    navigator().push(tk::pageRoute(button));
    EXPECT_EQ(button->icon(), nullptr);

    setToolbarSearch(QStringLiteral("1"));
    EXPECT_EQ(button->icon(), nullptr);
    button->rebuild();
    ASSERT_NE(button->icon(), nullptr);
    QTest::mouseClick(button->icon(), Qt::LeftButton);
    EXPECT_EQ(opened, (QList<ScreenRequest>{{.id = ScreenId::Search, .arguments = {true}}}));
    EXPECT_TRUE(ts::waitFor([this] { return navigator().routes().size() == 3; }));

    setToolbarSearch(std::nullopt);
    button->rebuild();
    EXPECT_EQ(button->icon(), nullptr);
}

TEST_F(HomeBarControlsTest, TheCartButtonIsAnEmptyBox)
{
    const std::unique_ptr<QWidget> cart(UIHelper::buildCartButton());
    EXPECT_EQ(cart->maximumSize(), QSize(0, 0));
    EXPECT_TRUE(cart->children().isEmpty());
}

} // namespace
