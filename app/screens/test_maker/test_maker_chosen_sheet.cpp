#include "app/screens/test_maker/test_maker_chosen_sheet.h"

#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/time/clock.h"

#include <QLabel>
#include <QVBoxLayout>

TestMakerChosenSheet::TestMakerChosenSheet(const QString& heading, QWidget* entries, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TestMakerChosenSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 8);
    column->setSpacing(12);
    auto* title = new QLabel(heading);
    title->setTextFormat(Qt::PlainText);
    applyTextStyle(title, {.color = tk::Color(0xFF212121), .fontSize = 17, .fontWeight = 700});
    column->addWidget(title);
    column->addWidget(entries);
}

TestMakerChosenSheet::~TestMakerChosenSheet() = default;

void TestMakerChosenSheet::selectionChanged(bool empty)
{
    if (!empty) {
        m_closing.reset();
        return;
    }
    if (!m_closing)
        m_closing = tk::singleShot(kCloseDelay, [this] { closeSheet(); });
}

void TestMakerChosenSheet::closeSheet()
{
    // Only while the sheet is still the page on top: a sheet already swiped
    // away must not take the chooser with it.
    tk::Navigator& navigator = tk::Navigator::of(this);
    const tk::Route* top = navigator.currentRoute();
    if (top && top->content() && (top->content() == this || top->content()->isAncestorOf(this)))
        navigator.pop();
}
