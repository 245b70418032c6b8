#include "app/screens/courses/subject_card.h"

#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/image_builder.h"

#include <QLabel>
#include <QVBoxLayout>

SubjectCard::SubjectCard(const QString& logo, const QString& name, std::function<void()> onTap, QWidget* parent)
    : TappableCard(std::move(onTap), parent)
{
    setObjectName(QStringLiteral("subjectCard"));
    course_widgets::paintAsCard(this, course_style::kCardRadius);
    auto* picture = new ImageBuilder({.imageUrl = logo, .fit = BoxFit::Contain, .radius = course_style::kCardRadius});
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    QLabel* title = course_widgets::label(name, {.fontSize = course_style::kSubjectNameSize, .fontWeight = 500}, 2);
    title->setAlignment(Qt::AlignCenter);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 0);
    column->setSpacing(0);
    column->addWidget(picture, 3);
    column->addSpacing(course_style::kGap);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(8, 0, 8, 0);
    nameRow->addWidget(title);
    column->addLayout(nameRow, 1);
    column->addSpacing(course_style::kGap);
}
