#pragma once

#include "app/helpers/live_video_helper.h"
#include "toolkit/widgets/screen.h"

#include <QString>
#include <QVariantList>

#include <optional>

class ScreenFactories;
struct CourseLiveData;

// The page a deep link or a tapped live-class notification opens: an app bar
// and a spinner while the live-class flow runs once for the class, back
// refused meanwhile. Once the run has ended the page leaves the stack: from
// under the screen the run opened, or at once when nothing covers it (the
// run stopped, or its sheet was dismissed), so a player closed later never
// uncovers a spinner that refuses back. A page with nothing below it (a deep
// link replaced the only page) makes way for Home once it is uncovered.
class LiveClassRedirectionScreen final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        QString id;
        bool isFolderWise = false;
        // The stream kind as text; absent or not a number reads as 0.
        std::optional<QString> ytFlag;
        QString courseId;
        bool fromPushNotification = false;
        bool fromNotificationHistory = false;
        // The class's own purchase state, as the server's lookup gave it
        // (deep links only).
        std::optional<QString> isPurchased;

        // From a ScreenRequest's arguments: (id, folder flag, ytFlag, course
        // id, from push, from history[, purchase state]).
        [[nodiscard]] static Properties fromArguments(const QVariantList& arguments);
    };

    explicit LiveClassRedirectionScreen(Properties properties, LiveVideoHelper::Ui ui = LiveVideoHelper::Ui::standard(),
                                        QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveClassRedirectionScreen)

    // The record the run is started with. Only a purchase the server's
    // lookup reported is carried; otherwise the flow takes the access from
    // the class's details, since a link anyone can write must not open a
    // paid class.
    [[nodiscard]] CourseLiveData liveClass() const;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QCoro::Task<> run();
    // After the run: leaves the stack when covered by a page or on top.
    void leaveWhenDone();

    Properties m_properties;
    LiveVideoHelper::Ui m_ui;
    bool m_started = false;
    bool m_done = false;
};

// Registers the page for ScreenId::LiveClassRedirectionScreen.
void addLiveClassRedirectionScreen(ScreenFactories& factories);
