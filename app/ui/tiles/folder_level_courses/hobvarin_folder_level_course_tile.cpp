/*
 * Picks a row of buttons from the course's offline and paid flags, then hands it to the shared
 * layout together with the dark or light look. An offline batch gets its row from the private
 * builder, which reads the stored course, so that copy must be set before the constructor's body
 * runs. The same copy serves the booking button when it is clicked, after the constructor's
 * reference may have gone.
 */
#include "app/ui/tiles/folder_level_courses/hobvarin_folder_level_course_tile.h"

#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_actions.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tiles/folder_level_courses/client_folder_course_card.h"
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr char32_t kForwardArrowIcon = 0xE5C8;
constexpr int kArrowButtonSide = 40;

} // namespace

HobvarinFolderLevelCourseTile::HobvarinFolderLevelCourseTile(const AllCourseData& course, QString initialParentId,
                                                             QWidget* parent)
    : TappableCard(client_folder_card::openEntry(this, course, initialParentId), parent), m_course(course)
{
    const bool offline = courseFlag(course.offlineFlag);
    QWidget* buttons = nullptr;
    if (offline) {
        buttons = buildOfflineBatchButton();
    } else {
        const std::function<void()> open = client_folder_card::openCourseScreen(this, course);
        QWidget* explore =
            folder_card_parts::button(QStringLiteral("Explore"), {.fill = 0xFFFFFFFF, .border = 0xFFAEAEAE}, open);
        // "Buy Now" differs from "Explore" in looks only: both run the same handler, and a paid
        // course drops the second button.
        if (courseFlag(course.isPaid)) {
            buttons = client_folder_card::buttonRow(explore, 1);
        } else {
            QWidget* buy = folder_card_parts::button(QStringLiteral("Buy Now"),
                                                     {.fill = 0xFF000000, .label = 0xFFFFFFFF, .bold = true}, open);
            buttons = client_folder_card::buttonRow(explore, 1, buy, 1);
        }
    }
    client_folder_card::layOut(this, course, {.dark = offline}, buttons);
}

QWidget* HobvarinFolderLevelCourseTile::buildOfflineBatchButton()
{
    // The pointer turns null when the card is destroyed, so a click handler that outlives the card
    // does nothing.
    const QPointer<HobvarinFolderLevelCourseTile> self = this;
    QWidget* bookASeat = folder_card_parts::button(
        QStringLiteral("BOOK A SEAT"), {.fill = 0xFFFFFFFF, .border = 0xFF155DFC, .label = 0xFF155DFC}, [self] {
            // For an entry of another type, such as a folder, the click has no effect.
            if (self && courseText(self->m_course.type) == u"COURSE")
                course_actions::startPurchase(self, self->m_course, false);
        });
    if (courseFlag(m_course.isPaid))
        return client_folder_card::buttonRow(bookASeat, 1);
    // The label stays empty because the arrow is a separate glyph widget laid over the button.
    QWidget* arrow = folder_card_parts::button(QString(), {.fill = 0x00000000, .border = 0xFFFFFFFF},
                                               client_folder_card::openCourseScreen(this, m_course));
    arrow->setObjectName(QStringLiteral("forwardArrow"));
    arrow->setFixedSize(kArrowButtonSide, kArrowButtonSide);
    auto* glyph = new MaterialIconView(MaterialIcon{kForwardArrowIcon}, 20, Qt::white);
    // Without this the glyph would be the widget under the mouse in the button's middle; now
    // presses there reach the button itself.
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(arrow))->addWidget(glyph, 0, Qt::AlignCenter);
    return client_folder_card::buttonRow(bookASeat, 1, arrow, 0);
}
