#pragma once

#include "app/config/style/screen_part.h"
#include "app/helpers/asset_image.h"
#include "app/helpers/button_style.h"
#include "toolkit/color/color.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// What the client welcome and onboarding designs share.

// A view the opening screen is handed: its first argument takes the place of
// its "Login to continue" label, its second goes below its input field.
using OpeningView = ScreenPart;

namespace onboarding {

// One piece of a text given in pieces; the pieces follow each other on one
// line.
struct Piece {
    QString text;
    bool bold = false;
    std::optional<tk::Color> color;
};

// The pieces as rich text, each escaped.
[[nodiscard]] QString richPieces(const QList<Piece>& pieces);
// A new word-wrapped label of `pieces` at `fontSize`.
[[nodiscard]] QWidget* piecesLabel(const QList<Piece>& pieces, double fontSize, tk::Color color,
                                   Qt::Alignment alignment = Qt::AlignLeft);

// Gives `widget` a white background of its own; its children keep theirs.
void fillWhite(QWidget* widget);

// A picture filling its box, cropped to fill.
class CoverPicture final : public QWidget {
    Q_OBJECT

public:
    explicit CoverPicture(const AssetImage& image, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CoverPicture)

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

// A button in `style` labelled `title` in `textColor`, `height` high.
[[nodiscard]] QWidget* designButton(const QString& title, const ButtonStyle& style, tk::Color textColor, int height,
                                    std::function<void()> onPressed);
// The flavor's login button look with its label colour.
[[nodiscard]] QWidget* loginStyleButton(const QString& title, int height, std::function<void()> onPressed);
// An outlined button: a transparent fill (or `fill`) inside a line of `border`.
[[nodiscard]] QWidget* outlinedButton(const QString& title, tk::Color textColor, tk::Color border,
                                      std::optional<tk::Color> fill, int height, std::function<void()> onPressed);
// A full-width button on a left-to-right gradient of `colours`.
[[nodiscard]] QWidget* gradientButton(const QString& title, const QList<tk::Color>& colours, int height,
                                      std::function<void()> onPressed);

// Pushes the plain standard opening screen.
void openOpening(const QWidget* context);

} // namespace onboarding
