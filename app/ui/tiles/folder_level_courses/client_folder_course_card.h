#pragma once

#include <QString>

#include <functional>

class QWidget;
class TappableCard;
struct AllCourseData;

// What the client cards of a folder catalogue entry share: a column with
// the thumbnail, the name, the price row (none once bought), the card's own
// buttons and the share control, on a card with a soft shadow.
namespace client_folder_card {

struct Look {
    // The offline batch's dark card.
    bool dark = false;
    double cardRadius = 12;
    double borderWidth = 1;
    double thumbnailRadius = 7;
};

// Puts the parts into `card`.
void layOut(TappableCard* card, const AllCourseData& course, const Look& look, QWidget* buttons);

// The price text (any number, a free course's "-10" too), and with a valid
// discount the strike price; on a white card the discount pill, on a dark
// one the registration chip instead.
[[nodiscard]] QWidget* priceRow(const AllCourseData& course, bool dark);

// The tap on the card outside its buttons: the entry opens as a catalogue
// entry, folders under `initialParentId`. The card outlives its own taps.
[[nodiscard]] std::function<void()> openEntry(const QWidget* card, const AllCourseData& course,
                                              const QString& initialParentId);

// The card's buttons' action: a course opens its course screen (through the
// Aadhaar check); a folder does nothing.
[[nodiscard]] std::function<void()> openCourseScreen(QWidget* card, const AllCourseData& course);

// Two buttons side by side, `first` taking `firstStretch` parts of the row
// and `second` (when there is one) `secondStretch`, 12 apart.
[[nodiscard]] QWidget* buttonRow(QWidget* first, int firstStretch, QWidget* second = nullptr, int secondStretch = 0);

} // namespace client_folder_card
