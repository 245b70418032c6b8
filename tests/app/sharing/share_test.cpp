#include "app/helpers/ui_helper_links.h"
#include "app/models/app_link_type.h"
#include "tests/app/sharing/outside_app_fixture.h"
#include "tests/support/widget_lookup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

const QString kLinkDomain = QStringLiteral("https://lindmar.page.invalid/");
const QString kNotConfigured = QStringLiteral("Dynamic link domain is not configured yet.");

class ShareTest : public fixture::OutsideAppTest {
protected:
    [[nodiscard]] QWidget& window() const { return app.window(); }
    [[nodiscard]] std::size_t depth() const { return navigator().routes().size(); }
};

void shareLiveClass(const QWidget* context)
{
    UIHelper::generateApplink(AppLinkType::live, context, QStringLiteral("7"), {}, QStringLiteral("42"),
                              QStringLiteral("Algebra"));
}

TEST_F(ShareTest, ALiveClassLinkIsSharedInADialogThatCopiesIt)
{
    config().dynamicLinkDomain = kLinkDomain;
    QGuiApplication::clipboard()->clear();
    shareLiveClass(page());

    const QString link = kLinkDomain + QStringLiteral("live/42");
    ASSERT_EQ(depth(), 2);
    EXPECT_TRUE(ts::showsText(&window(), link));
    EXPECT_EQ(takeMessage(), std::nullopt);

    ASSERT_TRUE(ts::clickText(&window(), QStringLiteral("Copy")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    EXPECT_EQ(depth(), 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ShareTest, WithoutALinkNothingIsSharedAndTheUserIsTold)
{
    for (const std::optional<QString>& domain : {std::optional<QString>(), std::optional(QStringLiteral("  "))}) {
        config().dynamicLinkDomain = domain;
        shareLiveClass(page());
        EXPECT_EQ(depth(), 1);
        EXPECT_EQ(takeMessage(), kNotConfigured);
    }

    config().dynamicLinkDomain = kLinkDomain;
    for (const AppLinkType type : {AppLinkType::course, AppLinkType::testSeries, AppLinkType::pdf}) {
        UIHelper::generateApplink(type, page(), QStringLiteral("7"), {{QStringLiteral("type"), QStringLiteral("1")}},
                                  {}, QStringLiteral("Algebra"));
        EXPECT_EQ(depth(), 1) << int(type);
        EXPECT_EQ(takeMessage(), kNotConfigured) << int(type);
    }
}

TEST_F(ShareTest, TheShareControlTakesNoRoomAndSharesOnATap)
{
    config().dynamicLinkDomain = kLinkDomain;
    auto* custom = new QLabel(QStringLiteral("Share this class"));
    QWidget* control = UIHelper::buildShareWidget(AppLinkType::live, QStringLiteral("7"), QStringLiteral("Algebra"),
                                                  {.customShareWidget = custom, .streamId = QStringLiteral("42")});
    control->setParent(page());
    control->show();

    EXPECT_EQ(control->size(), QSize(0, 0));
    EXPECT_FALSE(ts::showsText(&window(), QStringLiteral("Share this class")));
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_TRUE(ts::showsText(&window(), kLinkDomain + QStringLiteral("live/42")));
}

} // namespace
