#include "app/screens/workshop/workshop_details_screen.h"

#include "app/blocs/workshop/work_shop_session_bloc.h"
#include "app/helpers/payment_helper.h"
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_links.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/work_shop.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/payment_item_type.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/workshop/workshop_description.h"
#include "app/screens/workshop/workshop_sessions_screen.h"
#include "app/screens/workshop/workshop_style.h"
#include "app/screens/workshop/workshop_terms.h"
#include "app/screens/workshop/workshop_widgets.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"
#include "toolkit/date/date_format.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Starts the checkout of the workshop, with no test-pass offer.
void buyWorkshop(const QWidget* context, const WorkShop& workshop)
{
    PaymentHelper::handlePurchase(context,
                                  {.itemId = workshop.id.value_or(QString()),
                                   .itemType = PaymentItemType::workshop,
                                   .title = workshop.title.value_or(QString()),
                                   .amount = courseText(workshop.price),
                                   .image = workshop.image.value_or(QString())},
                                  true);
}

// The panel over the bottom of the page: the price and "Buy Now" while the
// workshop can be bought, nothing for a recurring one, else "Join Session".
QWidget* workshopPriceCard(const WorkShop& workshop, bool canBuy, bool isRecurring)
{
    if (canBuy) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("workshopPriceCard"));
        course_widgets::paintAsCard(box, course_style::kCardRadius);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, course_style::kGap);
        column->setSpacing(course_style::kSmallGap);
        column->addWidget(course_widgets::label(QStringLiteral("Price"), {.color = course_style::kGrey}));
        auto* row = new QHBoxLayout;
        row->setSpacing(course_style::kGap);
        QLabel* price = course_widgets::label(Strings::rupeeSymbol() + courseText(workshop.price),
                                              {.fontSize = workshop_style::kPriceSize, .fontWeight = 700});
        price->setObjectName(QStringLiteral("price"));
        row->addWidget(price);
        if (workshop_terms::isDiscountValid(workshop)) {
            row->addWidget(workshop_widgets::struckListPrice(workshop));
            row->addWidget(workshop_widgets::discountOff(workshop, false));
        }
        row->addStretch();
        column->addLayout(row);
        column->addWidget(new PrimaryButton(
            {.onPressed = [box, workshop] { buyWorkshop(box, workshop); }, .title = QStringLiteral("Buy Now")}));
        return box;
    }
    if (isRecurring)
        return nullptr;
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PrimaryButton(
        {.onPressed = [panel, link = workshop.meetingLink.value_or(QString())] { UIHelper::openLinks(panel, link); },
         .title = QStringLiteral("Join Session")}));
    return panel;
}

// The scrolling page with the price panel floating over its bottom, 10 from
// the left, right and bottom edges.
class FloatingPanelPage final : public QWidget {
public:
    FloatingPanelPage(QWidget* content, QWidget* panel) : m_panel(panel)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(course_widgets::verticalScroll(content));
        if (m_panel) {
            m_panel->setParent(this);
            m_panel->raise();
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (!m_panel)
            return;
        const int inset = workshop_style::kPanelInset;
        const int width = std::max(0, this->width() - 2 * inset);
        const int height = m_panel->hasHeightForWidth() ? m_panel->heightForWidth(width) : m_panel->sizeHint().height();
        m_panel->setGeometry(inset, this->height() - inset - height, width, height);
    }

private:
    QPointer<QWidget> m_panel;
};

} // namespace

WorkshopDetailsScreen::WorkshopDetailsScreen(const WorkShop& workshop, QWidget* parent)
    : tk::Screen(parent), m_workshop(std::make_unique<WorkShop>(workshop))
{
    setObjectName(QStringLiteral("WorkshopDetailsScreen"));
}

WorkshopDetailsScreen::~WorkshopDetailsScreen() = default;

QWidget* WorkshopDetailsScreen::build()
{
    tk::read<WorkShopSessionBloc>(this).add(
        FetchWorkShopSessionEvent{.workshopId = m_workshop->id.value_or(QString())});
    const bool canBuy = workshop_terms::canBuy(*m_workshop);
    const bool isRecurring = workshop_terms::isRecurring(*m_workshop);
    const int bottomPadding = canBuy        ? workshop_style::kBuyPanelRoom
                              : isRecurring ? workshop_style::kRecurringRoom
                                            : workshop_style::kJoinRoom;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("workshopDetails"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header());
    column->addWidget(tabs(bottomPadding));
    column->addStretch();
    auto* page = new FloatingPanelPage(content, workshopPriceCard(*m_workshop, canBuy, isRecurring));
    return new CustomScaffold({.body = page});
}

QWidget* WorkshopDetailsScreen::header() const
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, course_style::kGap);
    column->setSpacing(course_style::kSmallGap);
    column->addWidget(new ImageBuilder({.imageUrl = m_workshop->image,
                                        .fit = BoxFit::Cover,
                                        .radius = 0,
                                        .aspectRatio = course_style::kThumbnailRatio}));
    auto* text = new QVBoxLayout;
    text->setContentsMargins(course_style::kGap, course_style::kSmallGap, course_style::kGap, 0);
    text->setSpacing(course_style::kSmallGap);
    auto* title = new ElidedText(m_workshop->title.value_or(QString()),
                                 {.fontSize = workshop_style::kDetailsTitleSize, .fontWeight = 700}, 1);
    title->setObjectName(QStringLiteral("title"));
    text->addWidget(title);
    auto* tags = new QHBoxLayout;
    tags->setSpacing(course_style::kSmallGap);
    if (workshop_terms::isRecurring(*m_workshop))
        tags->addWidget(workshop_widgets::tag(QStringLiteral("Recurring"), workshop_style::kTagBackground,
                                              workshop_style::kTagText));
    tags->addWidget(workshop_widgets::tag(m_workshop->status.value_or(QString()), workshop_style::kTagBackground,
                                          workshop_style::kTagText));
    tags->addStretch();
    text->addLayout(tags);
    const tk::DateFormat when(QStringLiteral("EEE, dd MMM yyyy, hh:mm a"));
    text->addWidget(workshop_widgets::dataRow(QStringLiteral("assets/images/calender.png"),
                                              when.format(m_workshop->startDate) + QStringLiteral(" - ") +
                                                  when.format(m_workshop->endDate)));
    // A length that is not whole minutes has no row: there is nothing
    // sound to say per session.
    if (const std::optional<int> minutes = workshop_terms::wholeMinutes(m_workshop->duration))
        text->addWidget(
            workshop_widgets::dataRow(QStringLiteral("assets/images/time.png"),
                                      workshop_terms::durationLabel(*minutes) + QStringLiteral(" per session")));
    column->addLayout(text);
    return header;
}

QWidget* WorkshopDetailsScreen::tabs(int bottomPadding) const
{
    const bool isRecurring = workshop_terms::isRecurring(*m_workshop);
    std::vector<TabLayout::Tab> tabs;
    tabs.push_back({QStringLiteral("Description"),
                    new WorkshopDescription(m_workshop->description.value_or(QString()), bottomPadding)});
    if (isRecurring)
        tabs.push_back({QStringLiteral("Sessions"), new WorkshopSessionsScreen(bottomPadding)});
    const bool sessionsFirst = isRecurring && workshop_terms::isPurchased(*m_workshop);
    auto* layout = new TabLayout({.tabs = std::move(tabs), .initialIndex = sessionsFirst ? 1 : 0});
    layout->setObjectName(QStringLiteral("workshopTabs"));
    layout->setFixedHeight(workshop_style::kTabAreaHeight);
    return layout;
}
