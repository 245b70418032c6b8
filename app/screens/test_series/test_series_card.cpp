/*
 * Lays out a series card in one of two looks and paints its rounded background by hand. The
 * constructor picks the layout once from isTestPass, and paintEvent() reads the same flag for the
 * colours, so both must follow one value. The logo and title are child widgets and draw themselves
 * over that background.
 */
#include "app/screens/test_series/test_series_card.h"

#include "app/config/flavor_config.h"
#include "app/config/records/test_pass_config.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/media/media_query.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr double kSeriesCardRadius = 10;
constexpr double kSeriesLogoShare = 0.08;
constexpr double kSeriesTitleSize = 15;
constexpr int kSeriesTitleLines = 2;
constexpr double kSeriesTestPassLogoSide = 48;
constexpr double kSeriesArrowSize = 16;
constexpr MaterialIcon kSeriesArrow{0xE5E1};
const QColor kSeriesCardBorder{0xE0, 0xE0, 0xE0};

} // namespace

TestSeriesCard::TestSeriesCard(const QString& title, const QString& logo, const QString& id, bool isTestPass,
                               QWidget* parent)
    : QWidget(parent), m_id(id), m_isTestPass(isTestPass)
{
    setObjectName(QStringLiteral("TestSeriesCard"));
    if (isTestPass)
        testPassLook(title, logo);
    else
        defaultLook(title, logo);
}

void TestSeriesCard::defaultLook(const QString& title, const QString& logo)
{
    // Worked out once, at construction: a window 800 high gives a logo of 64 by 64, and a later
    // resize leaves it at that size.
    const double side = tk::MediaQuery::of(this).size.height() * kSeriesLogoShare;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    row->addWidget(new ImageBuilder({.imageUrl = logo, .height = side, .width = side}), 0, Qt::AlignVCenter);
    auto* name = new QLabel(title);
    // Shows a title holding markup characters literally, where QLabel would otherwise detect rich
    // text.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    applyTextStyle(name, {.fontSize = kSeriesTitleSize, .fontWeight = 700});
    row->addWidget(name, 1, Qt::AlignVCenter);
}

void TestSeriesCard::testPassLook(const QString& title, const QString& logo)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(14);
    row->addWidget(
        new ImageBuilder({.imageUrl = logo, .height = kSeriesTestPassLogoSide, .width = kSeriesTestPassLogoSide}), 0,
        Qt::AlignVCenter);
    // Limited to kSeriesTitleLines, while the title of the default look wraps onto as many lines
    // as it needs.
    row->addWidget(new ElidedText(title, {.fontSize = kSeriesTitleSize, .fontWeight = 700}, kSeriesTitleLines), 1,
                   Qt::AlignVCenter);
    row->addWidget(new MaterialIconView(kSeriesArrow, kSeriesArrowSize, Qt::black), 0, Qt::AlignVCenter);
}

void TestSeriesCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen 1 wide is centred on the outline, so half of it would fall outside the widget. The
    // inset turns a 100 by 50 card into a 99 by 49 box starting at 0.5, which keeps the whole
    // border inside.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_isTestPass) {
        // A flavor without a test-pass configuration falls back to the default-constructed
        // colours.
        const TestPassConfig colours = FlavorConfig::instance().testPassConfig.value_or(TestPassConfig{});
        painter.setPen(Qt::NoPen);
        painter.setBrush(tk::toQColor(colours.lightBackground));
    } else {
        painter.setPen(QPen(kSeriesCardBorder, 1));
        painter.setBrush(Qt::white);
    }
    painter.drawRoundedRect(box, kSeriesCardRadius, kSeriesCardRadius);
}
