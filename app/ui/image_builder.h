#pragma once

#include "app/config/style/box_fit.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

// A server picture on a card: loaded through the app's image cache, fitted
// into its box and clipped to rounded corners, with the app logo (or the
// caller's placeholder) in its place while there is none to show. In review
// mode, unless the flavor shows thumbnails there, and for a blank URL only
// the placeholder shows.
//
// Its box: `width` by `height` when both are given; else, with an
// `aspectRatio`, a box of that ratio on the given side (or on the width it
// is given when neither is); else the given side and the other from what it
// shows.
class ImageBuilder final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        std::optional<QString> imageUrl;
        BoxFit fit = BoxFit::Cover;
        // Of the app logo.
        BoxFit placeholderFit = BoxFit::Contain;
        std::optional<double> height;
        std::optional<double> width;
        // Taken over; shown instead of the app logo.
        QWidget* placeholder = nullptr;
        // Taken over; shown instead of the placeholder while the picture
        // loads and after it failed.
        QWidget* loadingView = nullptr;
        double radius = 7;
        // Width over height.
        std::optional<double> aspectRatio;
    };

    explicit ImageBuilder(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ImageBuilder)

    // Loads another picture; the one shown stays until it has arrived.
    void setImageUrl(const std::optional<QString>& imageUrl);

    // The picture drawn now: the server's, the app logo, or a null image
    // while the caller's placeholder or loading view shows instead.
    [[nodiscard]] const QImage& picture() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Showing { Placeholder, Loading, Image };

    void display(Showing showing);
    // What stands in the box when no server picture does.
    [[nodiscard]] QWidget* standIn() const;
    [[nodiscard]] QSizeF contentSize() const;
    void applyBoxSize();

    Properties m_properties;
    QImage m_logo;
    QImage m_image;
    QString m_url;
    Showing m_showing = Showing::Placeholder;
    QPointer<QWidget> m_placeholder;
    QPointer<QWidget> m_loadingView;
};

// A server picture that the widget showing it draws itself, for rows that
// would rather not make a picture widget each: the app logo (fitted whole)
// until the picture at the URL has come through the app's image cache
// (covering its box), and for good for a blank URL, for one that fails, or
// in review mode. Drawn as an ImageBuilder without a placeholder draws it.
class PaintedPicture final {
public:
    // Loads the picture for `owner`, which is repainted when it arrives.
    PaintedPicture(QWidget* owner, const QString& imageUrl);
    Q_DISABLE_COPY_MOVE(PaintedPicture)

    void paint(QPainter& painter, const QRect& box, double radius) const;

private:
    QImage m_logo;
    // Null until the server's picture has come.
    QImage m_image;
};
