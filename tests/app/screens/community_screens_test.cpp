// The community and support screens on the offscreen platform against the
// loopback fake: the help form, the testimonial form, the dashboard's
// testimonials and the social links row.

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/models/community/social_link_model.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/help/help_and_feedback.h"
#include "app/screens/social_links/social_media_widget.h"
#include "app/screens/testimonials/testimonials.h"
#include "app/screens/testimonials/write_testimonial.h"
#include "app/ui/carousel.h"
#include "app/ui/image_builder.h"
#include "app/ui/input_field.h"
#include "app/ui/lines_text_box.h"
#include "app/ui/loading.h"
#include "app/ui/star_rating.h"
#include "app/ui/testimonial_card.h"
#include "platform/os/url_opener.h"
#include "tests/app/screens/home_fixture.h"
#include "tests/support/run_task.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using fixture::FakeReply;

const QString kHelpPath = QStringLiteral("/api/post/help");
const QString kTestimonialPath = QStringLiteral("/api/post/insert_testimonial");
const QString kApprovedPath = QStringLiteral("/api/get/approved_testimonials");
constexpr int kWriteStarSize = 40;

tk::Json testimonialJson(const char* name, const char* rating, const char* image = "")
{
    return {{"testimonial", "Clear lectures and quick answers."}, {"rating", rating}, {"name", name}, {"image", image}};
}

SocialLinkModel socialLink(SocialLinkType type, const char* url, qint64 position)
{
    return {.type = type, .url = QString::fromUtf8(url), .position = position};
}

class CommunityScreensTest : public fixture::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        os::setUrlOpenerForTesting([this](const QUrl& url) {
            opened.append(url.toString(QUrl::FullyEncoded));
            return true;
        });
        start(new QWidget);
    }

    void TearDown() override
    {
        os::setUrlOpenerForTesting({});
        FlavorConfig& config = fixture::flavor();
        config.whatsappInHelp = QString();
        config.telegramInHelp = QString();
        config.socialLinks = QList<SocialLinkModel>();
        config.remoteAppConfig.reset();
        HomeTest::TearDown();
    }

    template<typename Page>
    Page* open()
    {
        auto* page = new Page;
        (void)m_navigator->push(tk::pageRoute(page));
        EXPECT_TRUE(ts::waitFor([page] { return page->isVisible(); }));
        return page;
    }

    // The snack bar on screen, taken off it so the next one shows.
    [[nodiscard]] QString takeMessage() const
    {
        tk::Messenger& messenger = tk::Messenger::of(m_navigator);
        const QString text = snackBarText();
        messenger.hideCurrentSnackBar();
        return text;
    }

    [[nodiscard]] DashboardBloc& dashboard() const { return tk::read<DashboardBloc>(m_navigator); }

    static void click(QWidget* root, const QString& text) { ASSERT_TRUE(ts::clickText(root, text)); }

    QStringList opened;
};

// --- The help form -----------------------------------------------------------

struct HelpValues {
    QString email;
    QString phone;
    QString name;
    QString reason;
    int issue = 0;
};

void fillHelp(HelpAndFeedback* form, const HelpValues& values)
{
    form->findChild<InputField*>(QStringLiteral("E-mail"))->lineEdit()->setText(values.email);
    form->findChild<InputField*>(QStringLiteral("Phone Number"))->lineEdit()->setText(values.phone);
    form->findChild<InputField*>(QStringLiteral("Name"))->lineEdit()->setText(values.name);
    form->findChild<LinesTextBox*>()->setPlainText(values.reason);
    form->findChild<QComboBox*>()->setCurrentIndex(values.issue);
}

const HelpValues kValidHelp{.email = QStringLiteral("asha@lindmar.example.com"),
                            .phone = QStringLiteral("9876543210"),
                            .name = QStringLiteral("Asha"),
                            .reason = QStringLiteral("The receipt never came"),
                            .issue = 1};

TEST_F(CommunityScreensTest, TheHelpFormChecksOneFieldAtATimeInItsOrder)
{
    auto* form = open<HelpAndFeedback>();
    EXPECT_EQ(form->findChild<QComboBox*>()->currentText(), QStringLiteral("Select Issue"));
    EXPECT_EQ(HelpAndFeedback::issueList(),
              QStringList({QStringLiteral("Select Issue"), QStringLiteral("Payment Help"), QStringLiteral("Others")}));
    const auto with = [](auto change) {
        HelpValues values = kValidHelp;
        change(values);
        return values;
    };
    const struct {
        const char* name;
        HelpValues values;
        QString message;
    } cases[] = {
        {"everything empty", HelpValues{}, QStringLiteral("Email cannot be empty")},
        {"malformed e-mail", with([](HelpValues& v) { v.email = QStringLiteral("asha@lindmar"); }),
         QStringLiteral("Email cannot be empty")},
        {"phone starting with 5", with([](HelpValues& v) { v.phone = QStringLiteral("5876543210"); }),
         QStringLiteral("Number cannot be empty")},
        {"nine digits", with([](HelpValues& v) { v.phone = QStringLiteral("987654321"); }),
         QStringLiteral("Number cannot be empty")},
        {"bad phone and no name", with([](HelpValues& v) { v.phone = QStringLiteral("12"), v.name.clear(); }),
         QStringLiteral("Number cannot be empty")},
        {"blank name", with([](HelpValues& v) { v.name = QStringLiteral("   "); }),
         QStringLiteral("Name cannot be empty")},
        {"blank problem", with([](HelpValues& v) { v.reason = QStringLiteral(" \n "); }),
         QStringLiteral("Reason cannot be empty")},
        {"no issue chosen", with([](HelpValues& v) { v.issue = 0; }), QStringLiteral("Select issue")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fillHelp(form, each.values);
        click(form, QStringLiteral("Submit Issue"));
        EXPECT_EQ(takeMessage(), each.message);
    }
    // "+", a country code not starting with 0 and eight more digits pass.
    EXPECT_EQ(HelpAndFeedback::validateFields(kValidHelp.email, QStringLiteral("+919876543"), kValidHelp.name,
                                              kValidHelp.reason, QStringLiteral("Others")),
              QString());
    EXPECT_EQ(server.requestsTo(kHelpPath).size(), 0);
}

TEST_F(CommunityScreensTest, AHelpIssueGoesOnceWhileOnItsWayThenConfirmsAndEmptiesTheForm)
{
    server.on("POST", kHelpPath, FakeReply::json({{"status", 200}, {"message", "ok"}}).delayedBy(300ms));
    auto* form = open<HelpAndFeedback>();
    fillHelp(form, kValidHelp);
    click(form, QStringLiteral("Submit Issue"));
    ASSERT_TRUE(ts::waitFor([form] { return form->findChild<Loading*>()->isVisible(); }));
    click(form, QStringLiteral("Submit Issue"));
    ASSERT_TRUE(shows(QStringLiteral("Issue submitted successfully!")));
    EXPECT_FALSE(form->findChild<Loading*>()->isVisible());
    const QList<ts::RecordedRequest> sent = server.requestsTo(kHelpPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].formValue(u"issue"), "Payment Help");
    EXPECT_EQ(sent[0].formValue(u"username"), "Asha");
    for (const QLineEdit* field : form->findChildren<QLineEdit*>())
        EXPECT_TRUE(field->text().isEmpty()) << field->parentWidget()->objectName().toStdString();
    EXPECT_TRUE(form->findChild<LinesTextBox*>()->toPlainText().isEmpty());
    EXPECT_EQ(form->findChild<QComboBox*>()->currentText(), QStringLiteral("Select Issue"));
    // The success dialog closes itself.
    clock.advance(2100ms);
    EXPECT_TRUE(
        ts::waitFor([this] { return !ts::showsText(window(), QStringLiteral("Issue submitted successfully!")); }));
}

TEST_F(CommunityScreensTest, AFailedHelpIssueShowsItsTextAndKeepsTheFormForAnotherTry)
{
    server.on("POST", kHelpPath, FakeReply::drop());
    auto* form = open<HelpAndFeedback>();
    fillHelp(form, kValidHelp);
    click(form, QStringLiteral("Submit Issue"));
    ASSERT_TRUE(ts::waitFor([this] { return !snackBarText().isEmpty(); }));
    EXPECT_EQ(takeMessage(), QStringLiteral("Some error occured"));
    EXPECT_EQ(form->findChild<InputField*>(QStringLiteral("Name"))->text(), QStringLiteral("Asha"));
    EXPECT_EQ(form->findChild<LinesTextBox*>()->toPlainText(), kValidHelp.reason);
    EXPECT_EQ(form->findChild<QComboBox*>()->currentText(), QStringLiteral("Payment Help"));
    server.on("POST", kHelpPath, FakeReply::json({{"status", 200}, {"message", "ok"}}));
    click(form, QStringLiteral("Submit Issue"));
    EXPECT_TRUE(shows(QStringLiteral("Issue submitted successfully!")));
    EXPECT_EQ(server.requestsTo(kHelpPath).size(), 2);
}

TEST_F(CommunityScreensTest, TheSupportButtonsShowForTheFlavorsContactsAndOpenThem)
{
    auto* none = open<HelpAndFeedback>();
    EXPECT_FALSE(ts::showsText(none, QStringLiteral("Whatsapp Support")));
    EXPECT_FALSE(ts::showsText(none, QStringLiteral("Telegram Support")));

    FlavorConfig& config = fixture::flavor();
    config.whatsappInHelp = QStringLiteral("9800000000");
    config.telegramInHelp = QStringLiteral("https://t.me/lindmarclasses");
    auto* form = open<HelpAndFeedback>();
    click(form, QStringLiteral("Whatsapp Support"));
    click(form, QStringLiteral("Telegram Support"));
    EXPECT_EQ(opened, QStringList({QStringLiteral("https://wa.me/+919800000000"),
                                   QStringLiteral("https://t.me/lindmarclasses")}));
    // A link that would go out in the clear stays in.
    config.telegramInHelp = QStringLiteral("http://t.me/lindmarclasses");
    auto* plain = open<HelpAndFeedback>();
    click(plain, QStringLiteral("Telegram Support"));
    EXPECT_EQ(takeMessage(), QStringLiteral("Could not open t.me"));
    EXPECT_EQ(opened.size(), 2);
}

// --- The testimonial form ----------------------------------------------------

void chooseStars(StarRating* stars, int count)
{
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(count * kWriteStarSize - kWriteStarSize / 2, 20));
}

TEST_F(CommunityScreensTest, APostSendsTheWholeStarsChosenAndEmptiesTheForm)
{
    server.on("POST", kTestimonialPath, FakeReply::json({{"status", 200}, {"message", "ok"}}));
    auto* form = open<WriteTestimonial>();
    auto* stars = form->findChild<StarRating*>();
    auto* review = form->findChild<LinesTextBox*>();
    for (const QString& blank : {QString(), QStringLiteral("  \n ")}) {
        review->setPlainText(blank);
        click(form, QStringLiteral("Post"));
        EXPECT_EQ(takeMessage(), QStringLiteral("Review cannot be empty"));
    }
    EXPECT_EQ(server.requestsTo(kTestimonialPath).size(), 0);

    const struct {
        int stars;
        const char* sent;
    } cases[] = {{0, "0.0"}, {3, "3.0"}, {5, "5.0"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stars);
        if (each.stars > 0)
            chooseStars(stars, each.stars);
        EXPECT_EQ(form->rating(), each.stars);
        review->setPlainText(QStringLiteral("Clear lectures"));
        click(form, QStringLiteral("Post"));
        ASSERT_TRUE(shows(QStringLiteral("Successfully submitted!")));
        EXPECT_EQ(server.requestsTo(kTestimonialPath).last().formValue(u"rating"), each.sent);
        EXPECT_EQ(server.requestsTo(kTestimonialPath).last().formValue(u"testimonial"), "Clear lectures");
        EXPECT_EQ(form->rating(), 0);
        EXPECT_EQ(stars->rating(), 0);
        EXPECT_TRUE(review->toPlainText().isEmpty());
        clock.advance(2100ms);
        ASSERT_TRUE(
            ts::waitFor([this] { return !ts::showsText(window(), QStringLiteral("Successfully submitted!")); }));
    }
}

TEST_F(CommunityScreensTest, AFailedPostKeepsTheReviewAndTheStarsAndASecondTapWaitsForTheFirst)
{
    server.on("POST", kTestimonialPath, FakeReply::json({{"status", 500}, {"message", "down"}}, 500).delayedBy(300ms));
    auto* form = open<WriteTestimonial>();
    chooseStars(form->findChild<StarRating*>(), 4);
    form->findChild<LinesTextBox*>()->setPlainText(QStringLiteral("Clear lectures"));
    click(form, QStringLiteral("Post"));
    click(form, QStringLiteral("Post"));
    ASSERT_TRUE(ts::waitFor([this] { return !snackBarText().isEmpty(); }));
    EXPECT_EQ(takeMessage(), QStringLiteral("down"));
    EXPECT_EQ(server.requestsTo(kTestimonialPath).size(), 1);
    EXPECT_EQ(form->rating(), 4);
    EXPECT_EQ(form->findChild<LinesTextBox*>()->toPlainText(), QStringLiteral("Clear lectures"));
}

// --- The dashboard's testimonials --------------------------------------------

void switchTestimonialHeader(const char* value)
{
    tk::Json configuration = fixture::configurationReply()["data"];
    configuration["basic"]["TESTIMONIAL_DISPLAY"] = value;
    fixture::flavor().remoteAppConfig = ConfigurationModel::fromServerJson(configuration);
}

TEST_F(CommunityScreensTest, TheSectionsHeaderFollowsItsSwitchAndItsPlusOpensTheForm)
{
    for (const char* value : {"0", "1"}) {
        SCOPED_TRACE(value);
        switchTestimonialHeader(value);
        Testimonials section;
        section.resize(400, 300);
        section.show();
        EXPECT_EQ(ts::showsText(&section, QStringLiteral("What our students have to say")), value[0] == '1');
        EXPECT_EQ(section.findChild<QToolButton*>(QStringLiteral("writeTestimonialButton")) != nullptr,
                  value[0] == '1');
    }
    auto* section = new Testimonials;
    (void)m_navigator->push(tk::pageRoute(section));
    ASSERT_TRUE(ts::waitFor([section] { return section->isVisible(); }));
    section->findChild<QToolButton*>(QStringLiteral("writeTestimonialButton"))->click();
    EXPECT_TRUE(ts::waitFor([this] { return routeNames().last() == u"WriteTestimonial"; }));
}

TEST_F(CommunityScreensTest, TheCarouselShowsTheApprovedTestimonialsAndOnlyAWholeReplyFillsIt)
{
    Testimonials section;
    section.resize(600, 800);
    section.show();
    EXPECT_FALSE(section.findChild<Carousel*>());
    // A reply with a testimonial whose picture key is missing fails whole.
    tk::Json broken = testimonialJson("Meera", "4.0");
    broken.erase("image");
    server.on(
        "GET", kApprovedPath,
        FakeReply::json(
            {{"status", 200}, {"total", 2}, {"data", {testimonialJson("Aarav", "5.0"), broken}}, {"message", "ok"}}));
    dashboard().add(LoadTestimonials{});
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_FALSE(section.findChild<Carousel*>());

    server.on("GET", kApprovedPath,
              FakeReply::json({{"status", 200},
                               {"total", 2},
                               {"data", {testimonialJson("Aarav", "5.0"), testimonialJson("Meera", "4.0")}},
                               {"message", "ok"}}));
    dashboard().add(LoadTestimonials{});
    ASSERT_TRUE(ts::waitFor([&section] { return section.findChild<Carousel*>() != nullptr; }));
    auto* carousel = section.findChild<Carousel*>();
    EXPECT_EQ(carousel->count(), 2);
    EXPECT_EQ(server.requestsTo(kApprovedPath).last().queryValue(u"start"), QStringLiteral("-1"));
    // Portrait: 210 high, landscape 300; pages at 95% of the width, the next one
    // peeking in.
    EXPECT_EQ(carousel->heightForWidth(600), 210);
    carousel->resize(600, 210);
    QCoreApplication::processEvents();
    const QList<TestimonialCard*> cards = carousel->findChildren<TestimonialCard*>();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->geometry(), QRect(15, 0, 570, 210));
    EXPECT_TRUE(cards[1]->isVisibleTo(carousel));
    section.resize(900, 600);
    EXPECT_EQ(carousel->heightForWidth(900), 300);
    // Every 4 seconds the next one.
    clock.advance(4000ms);
    EXPECT_EQ(carousel->currentIndex(), 1);
    // Another section's state leaves the carousel as it is.
    dashboard().add(LoadSocialMediaOnDashboard{});
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_EQ(section.findChild<Carousel*>(), carousel);
}

TEST_F(CommunityScreensTest, ACardShowsTheLetterOrThePictureAndTheStarsTheRatingReads)
{
    const struct {
        const char* name;
        const char* rating;
        const char* image;
        QString letter;
        double stars;
    } cases[] = {
        {"aarav", "4.5", "", QStringLiteral("A"), 4.5},
        {"", "3.0", "", QString(), 3},
        {"Meera", "great", "", QStringLiteral("M"), 0},
        {"Meera", "9", "", QStringLiteral("M"), 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.rating);
        TestimonialCard card(TestimonialData::fromJson(testimonialJson(each.name, each.rating, each.image)));
        EXPECT_EQ(card.findChild<StarRating*>()->rating(), each.stars);
        const auto* avatar = card.findChild<QWidget*>(QStringLiteral("testimonialAvatar"));
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->accessibleName(), each.letter);
        EXPECT_TRUE(ts::showsText(&card, QStringLiteral("Clear lectures and quick answers.")));
    }
    TestimonialCard pictured(TestimonialData::fromJson(testimonialJson("Meera", "4.0", "https://cdn.example/m.png")));
    EXPECT_TRUE(qobject_cast<ImageBuilder*>(pictured.findChild<QWidget*>(QStringLiteral("testimonialAvatar"))));
}

// --- The social links row ----------------------------------------------------

QStringList shownIconsOf(const QWidget* row)
{
    QStringList kinds;
    for (const QToolButton* icon : row->findChildren<QToolButton*>())
        kinds.append(icon->accessibleName());
    return kinds;
}

TEST_F(CommunityScreensTest, TheDashboardRowWaitsForItsStateAndTheDrawerRowShowsAtOnce)
{
    ASSERT_TRUE(ts::runTask(LocalRepo().setSocialMediaLinks(
        {socialLink(SocialLinkType::youtube, "https://www.youtube.com/@lindmarclasses", 1),
         socialLink(SocialLinkType::email, "support@lindmar.example.com", 2), SocialLinkModel{.position = 3}})));
    SocialMediaWidget onDashboard(true);
    SocialMediaWidget inDrawer(false);
    for (SocialMediaWidget* row : {&onDashboard, &inDrawer}) {
        row->resize(400, 120);
        row->show();
    }
    EXPECT_TRUE(shownIconsOf(&onDashboard).isEmpty());
    EXPECT_EQ(shownIconsOf(&inDrawer), QStringList({"YOUTUBE", "EMAIL", "WEB"}));
    ASSERT_TRUE(inDrawer.findChild<QFrame*>(QStringLiteral("socialLinksDivider")));
    EXPECT_FALSE(onDashboard.findChild<QFrame*>(QStringLiteral("socialLinksDivider")));
    const auto* drawerTitle = ts::findWidget<QLabel>(&inDrawer, QStringLiteral("Follow us"));
    ASSERT_TRUE(drawerTitle);
    EXPECT_EQ(drawerTitle->contentsMargins().left(), 10);

    dashboard().add(LoadSocialMediaOnDashboard{});
    ASSERT_TRUE(ts::waitFor([&onDashboard] { return shownIconsOf(&onDashboard).size() == 3; }));
    EXPECT_TRUE(ts::showsText(&onDashboard, QStringLiteral("Follow us")));
    EXPECT_EQ(onDashboard.findChild<QWidget*>(QStringLiteral("socialLinksWidget"))->height(), 90);

    // Each opens by its kind; a link without an address opens nothing.
    for (const char* kind : {"YOUTUBE", "EMAIL", "WEB"})
        onDashboard.findChild<QToolButton*>(QString::fromLatin1(kind))->click();
    EXPECT_EQ(opened, QStringList({QStringLiteral("https://www.youtube.com/@lindmarclasses"),
                                   QStringLiteral("mailto:support@lindmar.example.com?subject=Add%20Your%20Subject")}));
}

TEST_F(CommunityScreensTest, WithoutStoredLinksTheFlavorsOwnShowUntitledAndInReviewModeNothing)
{
    SocialMediaWidget none(false);
    none.show();
    EXPECT_EQ(none.findChild<QWidget*>(QStringLiteral("socialLinksWidget")), nullptr);

    fixture::flavor().socialLinks = QList<SocialLinkModel>{socialLink(SocialLinkType::phone, "9800000000", 1)};
    SocialMediaWidget builtIn(false);
    builtIn.show();
    EXPECT_EQ(shownIconsOf(&builtIn), QStringList({"PHONE"}));
    EXPECT_FALSE(ts::showsText(&builtIn, QStringLiteral("Follow us")));

    fixture::flavor().testMode = true;
    for (const bool onDashboard : {true, false}) {
        SocialMediaWidget review(onDashboard);
        review.show();
        EXPECT_EQ(review.height(), 0);
        EXPECT_TRUE(shownIconsOf(&review).isEmpty());
    }
}

} // namespace
