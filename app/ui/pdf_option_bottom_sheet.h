#pragma once

#include <QWidget>

#include <functional>

// The "View PDF" sheet of an item with up to two PDFs, 200 pixels high: the
// grey label over one square picture button per PDF it has (6 % of the
// window's height, 30 pixels apart); a tap runs that PDF's action and
// nothing else.
class PdfOptionBottomSheet final : public QWidget {
    Q_OBJECT

public:
    PdfOptionBottomSheet(bool hasFirst, bool hasSecond, std::function<void()> onFirst, std::function<void()> onSecond,
                         QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PdfOptionBottomSheet)

    static constexpr int kHeight = 200;

    [[nodiscard]] QSize sizeHint() const override;
};
