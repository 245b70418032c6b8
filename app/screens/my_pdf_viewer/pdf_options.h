#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
namespace tk {
class Animation;
}

// The viewer's circular floating menu: a black round button with a white
// menu icon that fans its entries out on a quarter circle above and to the
// left of it, and shows a close icon while open. The entries are black round
// buttons: a white download icon and the white text "Export", each shown
// only when asked for; the web-page entry exists but the viewer never shows
// it. A tap on an entry closes the menu and runs its action. Only the
// buttons take clicks: the rest of its square lets them through to the
// pages.
class PdfOptions final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        std::function<void()> onDownload;
        std::function<void()> onExport;
        std::function<void()> onWebView;
        bool showExport = false;
        bool showDownload = false;
        bool showWebView = false;
    };

    static constexpr int kMainSide = 56;
    // Wide enough for "Export" in 14 pt.
    static constexpr int kEntrySide = 80;
    static constexpr int kFanRadius = 116;

    explicit PdfOptions(Properties properties, QWidget* parent = nullptr);
    ~PdfOptions() override;
    Q_DISABLE_COPY_MOVE(PdfOptions)

    [[nodiscard]] bool isOpen() const { return m_open; }
    void setOpen(bool open);

private:
    QPushButton* addEntry(QPushButton* entry, bool shown);
    void place(double progress);

    Properties m_properties;
    bool m_open = false;
    QPushButton* m_toggle;
    QList<QPushButton*> m_entries;
    std::unique_ptr<tk::Animation> m_animation;
};
