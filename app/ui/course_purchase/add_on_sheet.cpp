#include "app/ui/course_purchase/add_on_sheet.h"

#include "app/helpers/strings.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/course_purchase/purchase_sheet_parts.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AddOnSheet::AddOnSheet(const AllCourseData& course, Form form, QWidget* parent) : QWidget(parent)
{
    setObjectName(form == Form::studyMaterial ? QStringLiteral("StudyMaterialSheet") : QStringLiteral("BookSheet"));
    const bool material = form == Form::studyMaterial;
    const tk::Json& image = material ? course.studyMaterial->image : course.book->image;
    const tk::Json& title = material ? course.studyMaterial->title : course.book->title;
    const tk::Json& price = material ? course.studyMaterial->price : course.book->price;

    auto* column = purchase_sheet::sheetColumn(this, QStringLiteral("Get special discount on book(s)"));
    column->addWidget(new ImageBuilder({.imageUrl = courseText(image), .radius = 8, .aspectRatio = 16.0 / 9.0}));
    auto* name = new QLabel(courseText(title));
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(QStringLiteral("addOnTitle"));
    name->setWordWrap(true);
    applyTextStyle(name, {.fontSize = 16, .fontWeight = 600});
    column->addWidget(name);
    auto* prices = new QHBoxLayout;
    prices->setSpacing(10);
    prices->addWidget(purchase_sheet::priceLabel(Strings::rupeeSymbol() + courseText(price), 18));
    if (material) {
        auto* discount = new QLabel(Strings::rupeeSymbol() + u' ' + courseText(course.studyMaterial->discountPrice));
        discount->setObjectName(QStringLiteral("discountPrice"));
        applyTextStyle(discount, {.color = tk::Color(0xFF9E9E9E), .fontSize = 16});
        prices->addWidget(discount);
    }
    prices->addStretch();
    column->addLayout(prices);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(new SecondaryButton(
        {.onPressed = [this] { tk::Navigator::of(this).pop(Choice::skip); }, .title = QStringLiteral("Skip")}));
    buttons->addWidget(new PrimaryButton(
        {.onPressed = [this] { tk::Navigator::of(this).pop(Choice::add); }, .title = QStringLiteral("Add")}));
    column->addLayout(buttons);
}
