#include "app/ui/course_purchase/upsell_sheet.h"

#include "app/helpers/purchase_numbers.h"
#include "app/helpers/strings.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/course_purchase/purchase_sheet_parts.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/lazy_list.h"
#include "app/ui/primary_button.h"
#include "app/ui/rounded_tap_box.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/text/fixed_decimal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kUpsellPictureWidth = 96;
constexpr int kUpsellPictureHeight = 54;

// One item's row; it knows its index so a toggle can tick the row if it is
// made. It has no meta-object of its own: it is found by name.
class UpsellRow final : public QWidget {
public:
    UpsellRow(int index, const UpsellItem& item, bool chosen, std::function<void()> onTap) : m_index(index)
    {
        setObjectName(QStringLiteral("upsellRow"));
        setFixedHeight(UpsellSheet::kRowHeight);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 4, 0, 4);
        m_box = new RoundedTapBox(purchase_sheet::rowLook(chosen), std::move(onTap));
        outer->addWidget(m_box);
        auto* line = new QHBoxLayout(m_box);
        line->setContentsMargins(8, 6, 10, 6);
        line->setSpacing(10);
        m_check = new QCheckBox;
        m_check->setChecked(chosen);
        purchase_sheet::tapsGoToRow(m_check);
        line->addWidget(m_check);
        line->addWidget(new ImageBuilder({.imageUrl = courseText(item.image),
                                          .height = kUpsellPictureHeight,
                                          .width = kUpsellPictureWidth,
                                          .radius = 6}));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new ElidedText(courseText(item.title), {.fontSize = 14, .fontWeight = 600}, 2));
        auto* prices = new QHBoxLayout;
        prices->setSpacing(8);
        prices->addWidget(purchase_sheet::priceLabel(Strings::rupeeSymbol() + courseText(item.price), 15));
        if (courseText(item.price) != courseText(item.discountPrice))
            prices->addWidget(purchase_sheet::struckPrice(Strings::rupeeSymbol() + courseText(item.mrp)));
        prices->addStretch();
        texts->addLayout(prices);
        line->addLayout(texts, 1);
    }

    [[nodiscard]] int index() const { return m_index; }

    void showChosen(bool chosen)
    {
        m_check->setChecked(chosen);
        m_box->setLook(purchase_sheet::rowLook(chosen));
    }

private:
    int m_index;
    RoundedTapBox* m_box = nullptr;
    QCheckBox* m_check = nullptr;
};

} // namespace

UpsellSheet::UpsellSheet(const AllCourseData& course, QString coursePrice, QWidget* parent)
    : QWidget(parent), m_coursePrice(std::move(coursePrice)), m_items(course.upsellItems.value_or(QList<UpsellItem>{}))
{
    setObjectName(QStringLiteral("UpsellSheet"));
    auto* column = purchase_sheet::sheetColumn(this, QStringLiteral("Add more to your purchase"));
    m_list = new LazyList(
        m_items.size(), [this](int index) { return makeRow(index); }, Axis::Vertical, false);
    m_list->setObjectName(QStringLiteral("upsellList"));
    column->addWidget(m_list, 1);
    auto* totalRow = new QHBoxLayout;
    auto* totalLabel = new QLabel(QStringLiteral("Total Amount:"));
    applyTextStyle(totalLabel, {.fontSize = 16, .fontWeight = 600});
    totalRow->addWidget(totalLabel);
    totalRow->addStretch();
    m_total = purchase_sheet::priceLabel(totalText(m_coursePrice, {}), 18);
    m_total->setObjectName(QStringLiteral("upsellTotal"));
    totalRow->addWidget(m_total);
    column->addLayout(totalRow);
    column->addWidget(
        new PrimaryButton({.onPressed = [this] { proceed(); }, .title = QStringLiteral("Proceed to Payment")}));
}

QString UpsellSheet::totalText(const QString& coursePrice, const QList<UpsellItem>& chosen)
{
    double total = purchase_numbers::decimal(coursePrice).value_or(0);
    for (const UpsellItem& item : chosen)
        total += purchase_numbers::decimal(courseText(item.price)).value_or(0);
    return Strings::rupeeSymbol() + tk::toStringAsFixed(total, 0);
}

QList<UpsellItem> UpsellSheet::chosen() const
{
    QList<UpsellItem> items;
    for (const int index : m_chosen)
        items.append(m_items.at(index));
    return items;
}

void UpsellSheet::toggle(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    if (!m_chosen.removeOne(index))
        m_chosen.append(index);
    m_total->setText(totalText(m_coursePrice, chosen()));
    for (QWidget* shown : m_list->findChildren<QWidget*>(QStringLiteral("upsellRow"))) {
        auto* row = dynamic_cast<UpsellRow*>(shown);
        if (row && row->index() == index)
            row->showChosen(isChosen(index));
    }
}

void UpsellSheet::proceed()
{
    tk::Navigator::of(this).pop(chosen());
}

QSize UpsellSheet::sizeHint() const
{
    // As tall as every row wants, which the sheet's route cuts to the window.
    QSize wanted = QWidget::sizeHint();
    wanted.rheight() += int(m_items.size()) * kRowHeight - m_list->sizeHint().height();
    return wanted;
}

QWidget* UpsellSheet::makeRow(int index)
{
    return new UpsellRow(index, m_items.at(index), isChosen(index), [this, index] { toggle(index); });
}
