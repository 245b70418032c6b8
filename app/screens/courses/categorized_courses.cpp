/*
 * Lists the stored course categories under a fixed title and opens a CategorizedTab when a row is
 * tapped. The categories are read from storage each time build runs; no controller is followed, so
 * a later change in storage shows after the next build. Each row is put together on demand from
 * its index: logo, name and arrow.
 */
#include "app/screens/courses/categorized_courses.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/course_category_data.h"
#include "app/screens/courses/categorized_tab.h"
#include "app/screens/courses/course_list_sync.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>

namespace {

constexpr MaterialIcon kChevron{0xe5cc};
constexpr double kChevronSize = 24;

} // namespace

CategorizedCourses::CategorizedCourses(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("CategorizedCourses"));
}

QWidget* CategorizedCourses::build()
{
    const QList<CourseCategoryData> categories = course_list_sync::storedCourseCategories();
    auto* list = new CustomListBuilder(categories, [this, categories](int index) {
        const CourseCategoryData& category = categories.at(index);
        // The name is copied into the tap handler, so it does not depend on the list or on the
        // reference above. The page is made on the tap, a new one each time.
        auto* row = new TappableCard([this, name = category.examCategory] { moveTo(this, new CategorizedTab(name)); });
        auto* layout = new QHBoxLayout(row);
        // The 1.5 factor can give a fraction, which the int parameters cut off: a gap of 5 would
        // give 7.
        layout->setContentsMargins(course_style::kGap * 1.5, course_style::kGap, course_style::kGap * 1.5,
                                   course_style::kGap);
        layout->setSpacing(course_style::kGap * 1.5);
        const double size = course_style::kCategoryLogoSize;
        // A radius of half the side rounds the square logo into a circle: a side of 40 would take
        // 20.
        layout->addWidget(
            new ImageBuilder({.imageUrl = category.examLogo, .height = size, .width = size, .radius = size / 2}));
        // The stretch of 1 gives the name all spare width, which keeps the arrow at the right
        // edge.
        layout->addWidget(course_widgets::label(category.examCategory, {.fontSize = 16, .fontWeight = 700}), 1);
        layout->addWidget(new MaterialIconView(kChevron, kChevronSize, tk::toQColor(course_style::kGrey)));
        return row;
    });
    return new CustomScaffold({.body = list, .title = QStringLiteral("Select Category")});
}
