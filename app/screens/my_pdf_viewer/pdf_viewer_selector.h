#pragma once

#include "app/ui/observable_value.h"
#include "toolkit/widgets/child_slot.h"

#include <QString>

#include <chrono>
#include <memory>

namespace tk {
class Timer;
}

// The renderers a PDF could be shown with; this desktop always takes the
// primary one, Qt PDF on a local copy.
enum class PdfViewerType {
    webview,
    primaryViewer,
    secondaryViewer,
};

// The renderer for this platform.
[[nodiscard]] PdfViewerType preparePdfViewer();

// The PDF area of the viewer: a spinner while the local copy of `link` is
// fetched (started 250 ms after the first frame, on the toolkit clock), then
// the primary viewer on that copy, or a centred message when the copy
// cannot be fetched or read. A copy that proves not to be a readable PDF is
// deleted, so the next viewer fetches it again. `loaded` turns true when the
// document is open and never back.
class PdfViewerSelector final : public tk::ChildSlot {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kCopyDelay{250};

    PdfViewerSelector(QString link, ObservableValue<bool>* loaded, QWidget* parent = nullptr);
    ~PdfViewerSelector() override;
    Q_DISABLE_COPY_MOVE(PdfViewerSelector)

    // The text shown in place of the PDF; empty while none is.
    [[nodiscard]] QString message() const;

private:
    void startCopy();
    void showMessage(const QString& text);
    void showCopy(const QString& path);

    QString m_link;
    ObservableValue<bool>* m_loaded;
    PdfViewerType m_type;
    std::unique_ptr<tk::Timer> m_delay;
};
