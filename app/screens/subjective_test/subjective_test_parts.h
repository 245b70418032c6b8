#pragma once

#include "app/config/style/text_style.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>
#include <QWidget>

class LinesTextBox;
class QLabel;

// The pieces the subjective test screens share.
namespace subjective_test_parts {

inline const QString kUnexpectedErrorText = QStringLiteral("Oops! An unexpected error occured");

// A test record's value as the screens show it: its text form, "" for none.
[[nodiscard]] QString shown(const tk::Json& value);

// A new parentless label in `style`, wrapping its words.
[[nodiscard]] QLabel* text(const QString& content, const TextStyle& style, Qt::Alignment alignment = Qt::AlignLeft);

// `upper` over `lower`, centred, each in its style.
[[nodiscard]] QWidget* figure(const QString& upper, const TextStyle& upperStyle, const QString& lower,
                              const TextStyle& lowerStyle);

// `content` (taken over) on a light grey box with rounded corners.
[[nodiscard]] QWidget* lightBox(QWidget* content);

// The done picture, 50 by 50, above `message`, centred.
[[nodiscard]] QWidget* doneMessage(const QString& message);

// `message` centred in the space given.
[[nodiscard]] QWidget* centredText(const QString& message);

// A multi-line answer field `lines` high, growing with its text to 8 lines.
[[nodiscard]] LinesTextBox* answerBox(const QString& hint, int lines);

// Pages in one place of which one shows at a time; the hidden ones take no
// room, so the place is as tall as the page shown.
class PageStack final : public QWidget {
public:
    explicit PageStack(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PageStack)

    // Takes `page` over; its index.
    int addPage(QWidget* page);
    void showPage(int index);
    [[nodiscard]] int shownPage() const { return m_shown; }

private:
    QList<QWidget*> m_pages;
    int m_shown = -1;
};

} // namespace subjective_test_parts
