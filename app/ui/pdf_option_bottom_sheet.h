#pragma once

#include <QWidget>

#include <functional>

// The "View PDF" sheet of an item with up to two PDFs: one picture button per
// PDF it has; a tap runs that PDF's action.
class PdfOptionBottomSheet final : public QWidget {
    Q_OBJECT

public:
    PdfOptionBottomSheet(bool hasFirst, bool hasSecond, std::function<void()> onFirst, std::function<void()> onSecond,
                         QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PdfOptionBottomSheet)
};
