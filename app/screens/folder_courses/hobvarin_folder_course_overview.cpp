#include "app/screens/folder_courses/hobvarin_folder_course_overview.h"

#include "app/api/network_helper.h"
#include "app/blocs/instructors/instructors_bloc.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/course_purchase_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/faq_response.h"
#include "app/screens/course_classes/course_demo_screen.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/folder_courses/course_overview_parts.h"
#include "app/screens/folder_courses/course_overview_price.h"
#include "app/ui/course_html_text.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/tappable_card.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace parts = course_overview_parts;

namespace {

constexpr MaterialIcon kFeatureDiamondIcon{0xEAD5};
constexpr MaterialIcon kPromoPlayIcon{0xE038};

QString hexOf(tk::Color color)
{
    return QColor::fromRgba(color.argb()).name(QColor::HexArgb);
}

// White bold text on the blue band, its top corners rounded.
QWidget* sectionHeader(const QString& text)
{
    auto* band = new QLabel(text);
    band->setTextFormat(Qt::PlainText);
    band->setObjectName(QStringLiteral("overviewSectionHeader"));
    band->setStyleSheet(QStringLiteral("background: #165DFC; color: white; font-weight: bold; font-size: 16px; "
                                       "padding: 8px 12px; border-top-left-radius: 10px; "
                                       "border-top-right-radius: 10px;"));
    band->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return band;
}

QWidget* horizontalStrip(QWidget* content, int height)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->setFixedHeight(height);
    return scroll;
}

QWidget* instructorCard(const InstructorDataModel& instructor)
{
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("instructorCard"));
    card->setFixedWidth(130);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(4, 4, 4, 4);
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("instructorFrame"));
    frame->setStyleSheet(QStringLiteral("#instructorFrame { background: white; border-radius: 10px; }"));
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(4, 4, 4, 4);
    framed->addWidget(new ImageBuilder({.imageUrl = instructor.image.value_or(QString()),
                                        .fit = BoxFit::Cover,
                                        .height = 110,
                                        .width = 110,
                                        .radius = 10}));
    column->addWidget(frame);
    column->addWidget(new ElidedText(instructor.name.value_or(QString()), {.fontSize = 14, .fontWeight = 600}, 2));
    return card;
}

QWidget* instructorsView(const InstructorsState& state)
{
    const auto* loaded = std::get_if<InstructorsLoadedState>(&state);
    if (!loaded)
        return new QWidget;
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("overviewFaculties"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(sectionHeader(QStringLiteral("Our Faculties")));
    auto* row = new QWidget;
    auto* cards = new QHBoxLayout(row);
    for (const InstructorDataModel& instructor : loaded->instructors)
        cards->addWidget(instructorCard(instructor));
    cards->addStretch();
    column->addWidget(horizontalStrip(row, 180));
    return section;
}

QWidget* featureItem(const QString& text)
{
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 2, 0, 2);
    row->addWidget(new MaterialIconView(kFeatureDiamondIcon, 16, QColor(0xFFD4A017)));
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: 13px;"));
    row->addWidget(label, 1);
    return item;
}

} // namespace

HobvarinFolderCourseOverview::HobvarinFolderCourseOverview(const AllCourseData& course, QWidget* parent)
    : tk::Screen(parent),
      m_course(course),
      m_plans(PlanData::getPlans(course)),
      m_hasPricingPlans(course.pricingPlans && !course.pricingPlans->isEmpty())
{
    setObjectName(QStringLiteral("HobvarinFolderCourseOverview"));
    loadFaqs();
}

HobvarinFolderCourseOverview::~HobvarinFolderCourseOverview() = default;

void HobvarinFolderCourseOverview::loadFaqs()
{
    tk::Json query = tk::Json::object();
    query["course_id"] = courseText(m_course.id);
    query["folder_wise_course"] = courseText(m_course.folderWiseCourse);
    tk::detach([](QPointer<HobvarinFolderCourseOverview> self, tk::Json query) -> QCoro::Task<> {
        try {
            const NetworkHelper api;
            FaqResponse response = co_await api.getFaqs(query);
            if (!self)
                co_return;
            self->m_faqs = std::move(response.data);
            self->setState([] {});
        } catch (...) {
            // The section stays hidden.
            dLog(QString::fromStdString(tk::describeError(std::current_exception())));
        }
    }(this, std::move(query)));
}

void HobvarinFolderCourseOverview::selectPlan(int index)
{
    setState([this, index] { m_selected = index; });
}

std::optional<PlanData> HobvarinFolderCourseOverview::chosenPlan() const
{
    if (!m_hasPricingPlans || m_selected < 0 || m_selected >= m_plans.size())
        return std::nullopt;
    return m_plans.at(m_selected);
}

QWidget* HobvarinFolderCourseOverview::planBlock()
{
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("overviewPlans"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(parts::heading(QStringLiteral("Choose a Plan"), 18));
    auto* strip = new QWidget;
    auto* cards = new QHBoxLayout(strip);
    cards->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m_plans.size(); ++i) {
        const PlanData& plan = m_plans.at(i);
        const bool selected = i == m_selected;
        auto* card = new TappableCard([this, i] { selectPlan(i); });
        card->setObjectName(QStringLiteral("planCard%1").arg(i));
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(0, 0, 0, 0);
        auto* box = new QLabel(plan.name);
        box->setTextFormat(Qt::PlainText);
        box->setObjectName(QStringLiteral("planBox"));
        box->setFixedSize(160, 80);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("background: %1; color: %2; font-size: 17px; font-weight: bold; "
                                          "border: 2px solid %3; border-radius: 10px;")
                               .arg(hexOf(plan.cardColor), hexOf(plan.nameColor),
                                    selected ? QStringLiteral("#007BBC") : QStringLiteral("#1F000000")));
        cardColumn->addWidget(box);
        cardColumn->addWidget(
            course_widgets::assetIcon(
                (selected ? AssetHelper::coursePlanCheck() : AssetHelper::coursePlanUnCheck()).assetName, 22),
            0, Qt::AlignHCenter);
        cards->addWidget(card);
    }
    cards->addStretch();
    column->addWidget(horizontalStrip(strip, 124));

    const std::optional<PlanData> plan = chosenPlan();
    if (!plan)
        return block;
    auto* features = new QWidget;
    features->setObjectName(QStringLiteral("planFeatures"));
    features->setStyleSheet(QStringLiteral("#planFeatures { border: 1px solid #D0D7E6; border-radius: 10px; }"));
    auto* featureColumn = new QVBoxLayout(features);
    featureColumn->setContentsMargins(0, 0, 0, 8);
    auto* title = new QLabel(plan->name + QStringLiteral(" includes"));
    title->setTextFormat(Qt::PlainText);
    title->setObjectName(QStringLiteral("planIncludes"));
    title->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 15px; padding: 8px 12px; "
                                        "border-top-left-radius: 10px; border-top-right-radius: 10px; "
                                        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #165DFC, "
                                        "stop:1 #5B8DFF);"));
    featureColumn->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 4, 12, 4);
    for (int i = 0; i < plan->features.size(); ++i)
        grid->addWidget(featureItem(plan->features.at(i)), i / 2, i % 2);
    featureColumn->addLayout(grid);
    auto* promo = new QHBoxLayout;
    promo->setContentsMargins(12, 0, 12, 0);
    promo->addWidget(new MaterialIconView(kPromoPlayIcon, 18, QColor(0xFF165DFC)));
    auto* line = new QLabel(QStringLiteral("<u>See everything this plan brings to your preparation</u>"));
    line->setStyleSheet(QStringLiteral("color: #165DFC; font-size: 13px;"));
    promo->addWidget(line, 1);
    featureColumn->addLayout(promo);
    column->addWidget(features);
    return block;
}

QWidget* HobvarinFolderCourseOverview::faqSection() const
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("overviewFaqs"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(parts::heading(QStringLiteral("Frequently Asked Questions"), 18));
    for (const FaqData& faq : *m_faqs) {
        auto* question = new QToolButton;
        question->setObjectName(QStringLiteral("faqQuestion"));
        question->setText(faq.question.value_or(QString()));
        question->setCheckable(true);
        question->setToolButtonStyle(Qt::ToolButtonTextOnly);
        question->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        question->setStyleSheet(QStringLiteral("text-align: left; font-weight: bold; padding: 8px;"));
        auto* answer = new CourseHtmlText(faq.answer.value_or(QString()));
        answer->setObjectName(QStringLiteral("faqAnswer"));
        answer->setVisible(false);
        QObject::connect(question, &QToolButton::toggled, answer, &QWidget::setVisible);
        column->addWidget(question);
        column->addWidget(answer);
    }
    return section;
}

QWidget* HobvarinFolderCourseOverview::priceBar() const
{
    const std::optional<PlanData> plan = chosenPlan();
    const CourseOverviewPrice price = CourseOverviewPrice::hobvarin(m_course, plan);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("overviewPriceBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#overviewPriceBar { background: white; border-top: 1px solid #E0E0E0; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(15, 8, 15, 8);
    auto* shown = parts::heading(price.priceText, 20);
    shown->setObjectName(QStringLiteral("overviewPrice"));
    row->addWidget(shown);
    if (price.strikeText)
        row->addWidget(parts::struckText(*price.strikeText));
    if (price.discountText)
        row->addWidget(parts::pill(*price.discountText, 0xFF165DFC));
    row->addStretch();
    const QString label =
        courseText(m_course.offlineFlag) == u"1" ? QStringLiteral("BOOK A SEAT") : QStringLiteral("Buy Now");
    const std::optional<PricingPlan> pricing = plan ? std::optional(plan->plan) : std::nullopt;
    auto* buy = new PrimaryButton(
        {.onPressed = [this, pricing] { CoursePurchaseHelper::startPurchase(this, m_course, false, pricing); },
         .title = label,
         .isFullWidth = false,
         .backgroundColor = tk::Color(0xFF000000),
         .height = 40});
    buy->setObjectName(QStringLiteral("overviewBuy"));
    row->addWidget(buy);
    return bar;
}

QWidget* HobvarinFolderCourseOverview::build()
{
    if (!m_loadSent) {
        m_loadSent = true;
        tk::read<InstructorsBloc>(this).add(LoadInstructorsEvent{
            .courseId = courseText(m_course.id), .folderWiseCourse = courseText(m_course.folderWiseCourse)});
    }
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("hobvarinOverviewContent"));
    content->setStyleSheet(QStringLiteral("#hobvarinOverviewContent { background: white; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(15, 10, 15, 10);
    column->setSpacing(14);
    if (m_hasPricingPlans && CourseOverviewPrice::isOnSale(m_course))
        column->addWidget(planBlock());
    const QString video = courseText(m_course.courseDemoVideo);
    if (!UIHelper::isStringNOE(video))
        column->addWidget(parts::demoVideo(video, courseText(m_course.courseThumbnail)));
    const QString description = courseText(m_course.courseDescription);
    if (!UIHelper::isStringNOE(description)) {
        column->addWidget(sectionHeader(QStringLiteral("This Batch Includes")));
        column->addWidget(new CourseHtmlText(description));
    }
    column->addWidget(new CourseDemoScreen({.course = m_course,
                                            .direction = Axis::Horizontal,
                                            .backgroundColor = tk::Color(0xFFFFFFFF),
                                            .header = sectionHeader(QStringLiteral("Demo Videos")),
                                            .padding = {.left = 16, .top = 20, .right = 16, .bottom = 20},
                                            .height = 260}));
    column->addWidget(new tk::BlocBuilder<InstructorsState>(
        tk::read<InstructorsBloc>(this),
        [](const InstructorsState& state, QWidget*) { return instructorsView(state); }));
    if (m_faqs && !m_faqs->isEmpty())
        column->addWidget(faqSection());
    // Room left over stays below the sections.
    column->addStretch(1);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(course_widgets::verticalScroll(content), 1);
    if (CourseOverviewPrice::hobvarin(m_course, chosenPlan()).shown)
        layout->addWidget(priceBar());
    return page;
}
