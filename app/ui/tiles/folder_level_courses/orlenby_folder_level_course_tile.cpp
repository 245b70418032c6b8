/*
 * Assembles the whole card in the constructor and keeps no state of its own. The paid flag decides
 * whether one button or two go into the row, and the shared layout places that row with this
 * card's own radii and border width. The base class gets a separate handler for taps on the card.
 */
#include "app/ui/tiles/folder_level_courses/orlenby_folder_level_course_tile.h"

#include "app/models/courses/course_text.h"
#include "app/ui/tiles/folder_level_courses/client_folder_course_card.h"
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"

namespace {

// Fully rounded ends at the buttons' height.
constexpr int kRoundEnds = 18;

} // namespace

OrlenbyFolderLevelCourseTile::OrlenbyFolderLevelCourseTile(const AllCourseData& course, QString initialParentId,
                                                           QWidget* parent)
    : TappableCard(client_folder_card::openEntry(this, course, initialParentId), parent)
{
    // One handler is made and given to both buttons, so a change here moves the target of
    // "Explore" and "Buy Now" together.
    const std::function<void()> open = client_folder_card::openCourseScreen(this, course);
    QWidget* explore = folder_card_parts::button(
        QStringLiteral("Explore"), {.fill = 0xFFFFFFFF, .border = 0xFFAEAEAE, .radius = kRoundEnds}, open);
    QWidget* buttons = nullptr;
    if (courseFlag(course.isPaid)) {
        buttons = client_folder_card::buttonRow(explore, 1);
    } else {
        QWidget* buy = folder_card_parts::button(QStringLiteral("Buy Now"),
                                                 {.fill = 0xFF000000, .label = 0xFFFFFFFF, .radius = kRoundEnds}, open);
        buttons = client_folder_card::buttonRow(explore, 3, buy, 6);
    }
    client_folder_card::layOut(this, course, {.cardRadius = 34, .borderWidth = 1.17, .thumbnailRadius = 16}, buttons);
}
