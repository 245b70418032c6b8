#pragma once

#include <QString>
#include <QWidget>

// Which AI summary a UseAiWidget opens, and so which base address of the
// configuration it goes under.
enum class AiSummaryType {
    pdf,
    video,
};

// The "use AI" picture, 150 logical pixels wide, that opens the AI summary
// of a PDF or a video in the in-app browser: the configuration's summary
// base address for `type`, "/" and `summaryLink`. It shows nothing (and
// takes no room) unless the configuration's SHOW_USE_AI_BUTTON is on, its
// base address for `type` is there and `summaryLink` is not blank. The
// configuration is read once, when it is made.
class UseAiWidget final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 150;

    UseAiWidget(const QString& summaryLink, AiSummaryType type, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UseAiWidget)

    // The page a tap opens; empty when the widget shows nothing.
    [[nodiscard]] QString summaryAddress() const { return m_address; }

    // The page for `summaryLink` of `type` under the current configuration;
    // empty when the button does not show.
    [[nodiscard]] static QString summaryAddressFor(const QString& summaryLink, AiSummaryType type);

private:
    QString m_address;
};

class ScreenFactories;

// Registers UseAiWidget under its screen id: the summary link and the type
// as text ("pdf" or "video"; "pdf" for any other).
void addUseAiWidget(ScreenFactories& factories);
