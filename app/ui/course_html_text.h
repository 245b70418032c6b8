#pragma once

#include <QTextBrowser>

// A course's description or an FAQ answer from the server, drawn as Qt rich
// text at the height of its text: scripts and frames are never run (rich
// text knows neither), nothing is loaded (pictures, style sheets or any other
// resource, near or remote, stay empty), and a tapped link goes only to
// UIHelper::openLinks, whose allow-list decides whether it leaves the app.
class CourseHtmlText final : public QTextBrowser {
    Q_OBJECT

public:
    explicit CourseHtmlText(const QString& html, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CourseHtmlText)

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // How many resources the text asked for; none was loaded.
    [[nodiscard]] int resourcesRefused() const { return m_refused; }

protected:
    [[nodiscard]] QVariant loadResource(int type, const QUrl& name) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_refused = 0;
};
