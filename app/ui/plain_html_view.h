#pragma once

#include "app/config/style/text_style.h"

#include <QImage>
#include <QList>
#include <QTextBrowser>
#include <QUrl>

#include <map>
#include <utility>

#include <optional>

// A test's HTML fragment in Qt's rich text, as tall as its text at the width
// it is given: the web fonts the fragment names are fetched and registered
// (FontHelper) and the text is set again once they are, so they take effect;
// pictures at https addresses come from the app's image cache; a clicked
// link with an address goes to UIHelper::openLinks.
class PlainHtmlView final : public QTextBrowser {
    Q_OBJECT

public:
    // `fragment` as received names the fonts; `text` is what is shown.
    PlainHtmlView(const QString& fragment, QString text, const std::optional<TextStyle>& style,
                  QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PlainHtmlView)

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // Whether the font step has finished and the text has been set again.
    [[nodiscard]] bool fontsLoaded() const { return m_fontsLoaded; }

protected:
    [[nodiscard]] QVariant loadResource(int type, const QUrl& name) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showText();

    QString m_text;
    bool m_fontsLoaded = false;
    // Pictures of the text by address; a null one is on its way or failed.
    std::map<QUrl, QImage> m_images;
    // The heights last asked for, by width, newest first; emptied when the
    // text changes. A row's layouts ask at a few widths in turn (the
    // minimum, the one it gets, the one before a resize).
    static constexpr qsizetype kMeasuredWidths = 4;
    mutable QList<std::pair<int, int>> m_measured;
};
