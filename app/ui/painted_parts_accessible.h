#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

// A widget that paints parts a screen reader should see as its children
// (texts and buttons it draws and hit-tests itself instead of holding a
// widget for each): it lists them here, and its accessible interface shows
// them as static texts and pressable buttons.
class PaintedParts {
public:
    struct Part {
        QAccessible::Role role = QAccessible::StaticText;
        QString name;
        // In the widget's coordinates.
        QRect rect;
    };

    PaintedParts() = default;
    virtual ~PaintedParts() = default;
    PaintedParts(const PaintedParts&) = delete;
    PaintedParts& operator=(const PaintedParts&) = delete;

    [[nodiscard]] virtual int partCount() const = 0;
    [[nodiscard]] virtual Part part(int index) const = 0;
    // Presses the part at `index` (a button), as a click on it does.
    virtual void pressPart(int index) = 0;
    // The part that has the keyboard focus, -1 for none.
    [[nodiscard]] virtual int focusedPart() const = 0;
};

// Makes the accessible interface of every widget that is a PaintedParts
// show its parts; idempotent, for the constructors of such widgets.
void installPaintedPartsAccessibility();

// Tells a screen reader that the part at `index` of `widget` has the focus.
void notifyPaintedPartFocus(QWidget* widget, int index);
