#include "app/screens/dashboard/user_name_widget.h"

#include "app/ui/text_style_apply.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kGreetingInset = 10;
constexpr double kGreetingSize = 20;
constexpr int kGreetingWeight = 600;

} // namespace

UserNameWidget::UserNameWidget(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserNameWidget"));
    auto* greeting = new QLabel(QStringLiteral("Hello, ") + name);
    applyTextStyle(greeting,
                   {.color = tk::Color{0xFF000000}, .fontSize = kGreetingSize, .fontWeight = kGreetingWeight});
    greeting->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kGreetingInset, kGreetingInset, kGreetingInset, kGreetingInset);
    layout->addWidget(greeting);
}
