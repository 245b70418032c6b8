#include "app/screens/test_maker/test_maker_card.h"

#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

constexpr int kCardImageSide = 44;
constexpr double kCardRadius = 10;
constexpr MaterialIcon kRemoveCircleIcon{0xE15C};
const QColor kChosenBorder(0xFF1E88E5);
const QColor kCardBorder(0xFFE0E0E0);
const QColor kRemoveColor(0xFFE53935);

} // namespace

TestMakerCardView::TestMakerCardView(Properties properties, QWidget* parent)
    : QWidget(parent), m_inSheet(properties.inSheet)
{
    setObjectName(QStringLiteral("TestMakerCard"));
    setAccessibleName(properties.title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 8, 10);
    row->setSpacing(12);
    row->addWidget(new ImageBuilder({.imageUrl = properties.imageUrl,
                                     .height = double(kCardImageSide),
                                     .width = double(kCardImageSide),
                                     .radius = 6}));
    auto* title = new QLabel(properties.title);
    title->setObjectName(QStringLiteral("testMakerCardTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    applyTextStyle(title, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = 500});
    row->addWidget(title, 1);
    if (m_inSheet) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("testMakerRemove"));
        remove->setAccessibleName(QStringLiteral("remove"));
        remove->setAutoRaise(true);
        remove->setFixedSize(36, 36);
        auto* icon = new MaterialIconView(kRemoveCircleIcon, 26, kRemoveColor, remove);
        icon->move(5, 5);
        connect(remove, &QToolButton::clicked, this, [onSelected = properties.onSelected] { tk::guarded(onSelected); });
        row->addWidget(remove);
    } else {
        m_check = new QCheckBox;
        m_check->setObjectName(QStringLiteral("testMakerCheck"));
        connect(m_check, &QCheckBox::clicked, this, [onSelected = properties.onSelected] { tk::guarded(onSelected); });
        row->addWidget(m_check);
    }
}

void TestMakerCardView::showSelected(bool selected)
{
    if (m_check && m_check->isChecked() != selected)
        m_check->setChecked(selected);
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void TestMakerCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool highlighted = m_selected && !m_inSheet;
    const double inset = highlighted ? 1 : 0.5;
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCardRadius, kCardRadius);
    painter.fillPath(box, Qt::white);
    painter.setPen(QPen(highlighted ? kChosenBorder : kCardBorder, highlighted ? 2 : 1));
    painter.drawPath(box);
}
