// Pictures of the community and support screens, painted on a real display
// for a person to look at: the dashboard's testimonials and social links,
// the drawer's social links, the help form and the testimonial form.
// Written to the folder named by LINDMAR_SCREENSHOT_DIR.

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/models/community/social_link_model.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/help/help_and_feedback.h"
#include "app/screens/nav_drawer/nav_drawer.h"
#include "app/screens/social_links/social_media_widget.h"
#include "app/screens/testimonials/testimonials.h"
#include "app/screens/testimonials/write_testimonial.h"
#include "app/ui/carousel.h"
#include "app/ui/input_field.h"
#include "app/ui/lines_text_box.h"
#include "app/ui/star_rating.h"
#include "app/ui/widget_colors.h"
#include "config/build_tree.h"
#include "tests/app/screens/home_fixture.h"
#include "tests/support/run_task.h"
#include "toolkit/color/qcolor.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>

namespace {

using fixture::FakeReply;

tk::Json communityFixture(const QString& path)
{
    QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/")) + path);
    return file.open(QIODevice::ReadOnly) ? tk::parseJson(file.readAll()) : tk::Json::object();
}

class CommunityScreenshots : public fixture::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        start(new QWidget);
        QList<SocialLinkModel> links;
        for (const tk::Json& link : communityFixture(QStringLiteral("documents/social-links.json")))
            links.append(SocialLinkModel::fromJson(link));
        ASSERT_TRUE(ts::runTask(LocalRepo().setSocialMediaLinks(links)));
        tk::Json configuration = fixture::configurationReply()["data"];
        configuration["basic"]["TESTIMONIAL_DISPLAY"] = "1";
        fixture::flavor().remoteAppConfig = ConfigurationModel::fromServerJson(configuration);
    }

    void TearDown() override
    {
        fixture::flavor().whatsappInHelp = QString();
        fixture::flavor().socialLinks = QList<SocialLinkModel>();
        fixture::flavor().remoteAppConfig.reset();
        HomeTest::TearDown();
    }

    void open(QWidget* page, QSize size = {420, 820})
    {
        window()->resize(size);
        (void)m_navigator->push(tk::pageRoute(page));
        ASSERT_TRUE(ts::waitFor([page] { return page->isVisible(); }));
    }

    void capture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(400));
        captureWindow(name);
    }
};

TEST_F(CommunityScreenshots, TheDashboardsTestimonialsAndFollowUsRow)
{
    server.on("GET", "/api/get/approved_testimonials",
              FakeReply::json(communityFixture(QStringLiteral("api/get/approved_testimonials.json"))));
    auto* page = new QWidget;
    fillBackground(page, tk::toQColor(tk::Color(0xFFF5F5F5)));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(new Testimonials);
    column->addSpacing(10);
    column->addWidget(new SocialMediaWidget(true));
    column->addStretch();
    open(page);
    DashboardBloc& dashboard = tk::read<DashboardBloc>(page);
    dashboard.add(LoadTestimonials{});
    ASSERT_TRUE(ts::waitFor([page] { return page->findChild<Carousel*>() != nullptr; }));
    dashboard.add(LoadSocialMediaOnDashboard{});
    ASSERT_TRUE(ts::waitFor([page] { return ts::showsText(page, QStringLiteral("Follow us")); }));
    capture(QStringLiteral("community_dashboard_testimonials_and_social_links"));
}

TEST_F(CommunityScreenshots, TheDrawersFollowUsRow)
{
    open(new NavDrawer, {320, 700});
    ASSERT_TRUE(shows(QStringLiteral("Follow us")));
    capture(QStringLiteral("community_drawer_social_links"));
}

TEST_F(CommunityScreenshots, TheHelpFormWithAnErrorAndTheWhatsappButton)
{
    fixture::flavor().whatsappInHelp = QStringLiteral("https://wa.me/919800000000");
    auto* form = new HelpAndFeedback;
    open(form);
    form->findChild<InputField*>(QStringLiteral("Name"))->lineEdit()->setText(QStringLiteral("Aarav Sharma"));
    form->findChild<InputField*>(QStringLiteral("E-mail"))->lineEdit()->setText(QStringLiteral("aarav@lindmar"));
    form->findChild<InputField*>(QStringLiteral("Phone Number"))->lineEdit()->setText(QStringLiteral("9876543210"));
    form->findChild<QComboBox*>()->setCurrentIndex(1);
    form->findChild<LinesTextBox*>()->setPlainText(QStringLiteral("The receipt of my last payment never came."));
    ASSERT_TRUE(ts::clickText(form, QStringLiteral("Submit Issue")));
    ASSERT_TRUE(shows(QStringLiteral("Email cannot be empty")));
    capture(QStringLiteral("community_help_form_error_and_whatsapp"));
}

TEST_F(CommunityScreenshots, TheTestimonialFormWithThreeStarsChosen)
{
    auto* form = new WriteTestimonial;
    open(form);
    auto* stars = form->findChild<StarRating*>();
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(100, 20));
    form->findChild<LinesTextBox*>()->setPlainText(QStringLiteral("Clear lectures and quick answers to every doubt."));
    ASSERT_EQ(form->rating(), 3);
    capture(QStringLiteral("community_write_testimonial_three_stars"));
}

} // namespace
