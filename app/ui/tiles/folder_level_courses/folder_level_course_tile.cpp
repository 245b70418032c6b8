/*
 * Builds a course card once from its record and afterwards keeps just the thumbnail's size in step
 * with the window. The constructor stores the properties, then reads them back for the picture,
 * name, price block and share control, and a tap hands the same stored record to
 * FolderCourseHelper. When the card is resized, the thumbnail box works out its size hint again
 * and asks for a new layout if the hint changed.
 */
#include "app/ui/tiles/folder_level_courses/folder_level_course_tile.h"

#include "app/helpers/folder_course_helper.h"
#include "app/models/courses/course_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"
#include "app/ui/tiles/folder_level_courses/folder_course_price.h"
#include "app/ui/tiles/tile_sizing.h"
#include "toolkit/async/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 10;

} // namespace

// The thumbnail's room: 35 % by 27 % of the window's width, as the design
// has it, taken again as the card is laid out (a card may be made before it
// is placed, and the window may change its width). Short of room it gives way
// to the details, down to nothing; the picture keeps its shape inside.
class FolderLevelCourseTile::ThumbnailBox final : public QWidget {
public:
    // The picture becomes a child of the box, which therefore owns it; m_picture is a plain
    // pointer for resizing it.
    explicit ThumbnailBox(QWidget* picture) : m_picture(picture)
    {
        picture->setParent(this);
        followWindow();
    }

    [[nodiscard]] QSize sizeHint() const override { return m_size; }
    // Without this zero minimum the layout could not squeeze the box below its hint in a narrow
    // window.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

    void followWindow()
    {
        const TileSizing sizing = TileSizing::of(this);
        // A window 1000 wide gives a hint of 350 by 270.
        const QSize size(int(sizing.w(35)), int(sizing.w(27)));
        // Stops the cycle: updateGeometry() can lead to another resize of the card, which calls
        // followWindow() again with the same result.
        if (size == m_size)
            return;
        m_size = size;
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The picture sits in no layout, so it has to be fitted to the box by hand.
        m_picture->setGeometry(rect());
    }

private:
    QWidget* m_picture;
    QSize m_size;
};

// The tap action reads m_properties when it runs, not when it is made: the base class is
// constructed before that member is.
FolderLevelCourseTile::FolderLevelCourseTile(Properties properties, QWidget* parent)
    : TappableCard(
          [this] {
              tk::detach(FolderCourseHelper::openCourse(this, m_properties.course, QStringLiteral("-1"),
                                                        m_properties.hideOverview, m_properties.replace));
          },
          parent),
      m_properties(std::move(properties))
{
    // The style sheet selects by this name, so the border and background do not spread to the
    // child widgets; change both together.
    setObjectName(QStringLiteral("FolderLevelCourseTile"));
    setStyleSheet(QStringLiteral("#FolderLevelCourseTile { background: #FFFFFF; border: 1px solid #D4D4D4;"
                                 " border-radius: 12px; }"));
    const AllCourseData& course = m_properties.course;
    const TileSizing sizing = TileSizing::of(this);

    m_thumbnailBox = new ThumbnailBox(new ImageBuilder({.imageUrl = courseText(course.courseThumbnail),
                                                        .fit = BoxFit::Contain,
                                                        .radius = 7,
                                                        .aspectRatio = 16.0 / 9.0}));
    // Added after the picture, so it is stacked above it.
    if (courseText(course.gifDisplay) == u"1")
        folder_card_parts::newBadge(int(sizing.h(3)))->setParent(m_thumbnailBox);

    auto* details = new QVBoxLayout;
    details->setSpacing(0);
    QWidget* name = folder_card_parts::name(courseText(course.courseName),
                                            {.color = tk::Color(0xFF333333), .fontSize = 16, .fontWeight = 700},
                                            m_properties.maxLines.value_or(0));
    // The name wraps to the width left beside the thumbnail; its one-line
    // width does not take the thumbnail's room.
    name->setSizePolicy(QSizePolicy::Ignored, name->sizePolicy().verticalPolicy());
    details->addWidget(name);
    details->addSpacing(kGap);
    if (!courseFlag(course.isPaid))
        details->addWidget(buildPricing());
    details->addWidget(folder_card_parts::shareControl(course));
    details->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kGap, kGap, kGap, kGap);
    row->setSpacing(kGap);
    row->addWidget(m_thumbnailBox, 0, Qt::AlignTop);
    row->addLayout(details, 1);
}

void FolderLevelCourseTile::resizeEvent(QResizeEvent* event)
{
    TappableCard::resizeEvent(event);
    // The card's resize is the signal used here for a changed window width.
    m_thumbnailBox->followWindow();
}

QWidget* FolderLevelCourseTile::buildPricing() const
{
    const FolderCoursePrice price = FolderCoursePrice::of(m_properties.course);
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("pricing"));
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (price.pricePositive) {
        row->addWidget(folder_card_parts::text(price.priceText,
                                               {.color = tk::Color(0xFF222222), .fontSize = 18, .fontWeight = 700}));
    }
    row->addSpacing(kGap);
    // A valid discount implies a strike price above 0, so strikeText is not empty here.
    if (price.discountValid) {
        row->addWidget(
            folder_card_parts::text(price.strikeText, {.color = tk::Color(0xFF888888), .fontSize = 16}, true), 1);
        row->addWidget(
            folder_card_parts::pill(price.discountText, {.color = tk::Color(0xFF00AD47), .fontSize = 14}, 0xFFE6F7ED));
    } else {
        // Takes the room the stretching strike price would fill, so the price stays at the left in
        // both cases.
        row->addStretch();
    }
    row->addSpacing(kGap);
    return block;
}
