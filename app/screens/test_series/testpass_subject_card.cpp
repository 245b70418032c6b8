#include "app/screens/test_series/testpass_subject_card.h"

#include "app/config/flavor_config.h"
#include "app/config/records/test_pass_config.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr double kSubjectCardRadius = 15;
constexpr double kSubjectLogoSide = 40;
constexpr double kSubjectLogoRadius = 8;
constexpr double kSubjectNameSize = 15;
constexpr double kSubjectArrowSize = 14;
constexpr MaterialIcon kSubjectArrow{0xE5E1};

} // namespace

TestpassSubjectCard::TestpassSubjectCard(const QString& logo, const QString& name, std::function<void()> onTap,
                                         QWidget* parent)
    : TappableCard(std::move(onTap), parent)
{
    setObjectName(QStringLiteral("TestpassSubjectCard"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(
        new ImageBuilder(
            {.imageUrl = logo, .height = kSubjectLogoSide, .width = kSubjectLogoSide, .radius = kSubjectLogoRadius}),
        0, Qt::AlignVCenter);
    row->addWidget(new ElidedText(name, {.fontSize = kSubjectNameSize, .fontWeight = 700}, 2), 1, Qt::AlignVCenter);
    row->addWidget(new MaterialIconView(kSubjectArrow, kSubjectArrowSize, Qt::black), 0, Qt::AlignVCenter);
}

void TestpassSubjectCard::paintEvent(QPaintEvent*)
{
    const TestPassConfig colours = FlavorConfig::instance().testPassConfig.value_or(TestPassConfig{});
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tk::toQColor(colours.lightBackground));
    painter.drawRoundedRect(rect(), kSubjectCardRadius, kSubjectCardRadius);
}
