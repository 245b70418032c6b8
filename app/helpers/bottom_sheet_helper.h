#pragma once

#include "app/config/style/screen_part.h"
#include "toolkit/overlay/bottom_sheet_route.h"

#include <memory>

class QWidget;

// Opens the app's modal bottom sheets: white, the two top corners rounded.
// Holds no state; make one where needed.
class BottomSheetHelper final {
public:
    // Shows what `builder` makes in a sheet on the navigator nearest to
    // `context`; with `isScrollControlled` it may take the full height. A tap
    // on the dimmed area or a drag down closes it without a value. The
    // result completes with the value the sheet is popped with, or nothing.
    // Throws std::logic_error when `context` has no navigator.
    //
    //     const std::optional<QString> language =
    //         co_await BottomSheetHelper().showCustomBottomSheet<QString>(this, false, languagePicker);
    template<typename T = void>
    tk::RouteFuture<T> showCustomBottomSheet(const QWidget* context, bool isScrollControlled,
                                             const ScreenPart& builder) const
    {
        // Looked up first, so a missing navigator leaves nothing built.
        tk::Navigator& navigator = tk::Navigator::of(context);
        return navigator.push<T>(std::make_unique<tk::BottomSheetRoute>(builder(), sheetOptions(isScrollControlled)));
    }

private:
    [[nodiscard]] static tk::BottomSheetOptions sheetOptions(bool isScrollControlled);
};
