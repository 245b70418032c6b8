#pragma once

#include "app/config/style/material_icon.h"
#include "app/helpers/asset_image.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

// A round button painted in one widget: a circle of `fill` (transparent for
// none) with a Material glyph, or an asset picture (its stand-in icon when
// the build lacks it), in `glyph` colour. The doubt screens' delete,
// full-screen, remove-picture and add-picture buttons; painted, not styled,
// so a long list of cards stays cheap to make.
class RoundIconButton final : public QAbstractButton {
    Q_OBJECT

public:
    struct Look {
        MaterialIcon icon;
        // Drawn instead of `icon`.
        std::optional<AssetImage> picture;
        // The circle's diameter, logical pixels.
        int side = 30;
        // The glyph's share of the circle.
        double glyphShare = 0.7;
        QColor fill = Qt::transparent;
        QColor glyph = Qt::white;
    };

    // A click runs `onTap`, guarded; `name` is the object name, and
    // `accessibleName` what assistive tools read and the tooltip shows.
    RoundIconButton(Look look, const QString& name, const QString& accessibleName, std::function<void()> onTap,
                    QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RoundIconButton)

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};
