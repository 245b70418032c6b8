#pragma once

#include "app/blocs/doubt/doubt_state.h"
#include "app/models/community/doubt_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class LazyList;
class ScreenFactories;

namespace tk {
template<typename State>
class BlocListener;
}

// The doubts of one course ("-1": of every course), everybody's or only the
// signed-in student's own, one DoubtsCard each, with a floating button that
// opens the ask form. It follows the app-wide DoubtBloc: every doubt screen's
// states reach it, so it keeps the last list it was given and shows that
// while other states pass (a refresh, the ask form's choices, comments), and
// asks again whenever a doubt was posted or removed anywhere. Until the
// signed-in student's record is there it is a spinner and asks for nothing.
class Discussion final : public tk::Screen {
    Q_OBJECT

public:
    struct Settings {
        QString title;
        bool myDoubts = false;
        QString courseId = QStringLiteral("-1");
        bool showAppBar = true;
        friend bool operator==(const Settings&, const Settings&) = default;
    };

    explicit Discussion(Settings settings, QWidget* parent = nullptr);
    ~Discussion() override;
    Q_DISABLE_COPY_MOVE(Discussion)

    [[nodiscard]] const Settings& settings() const { return m_settings; }
    [[nodiscard]] const QList<DoubtData>& lastList() const { return m_lastList; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void loadDoubts();
    [[nodiscard]] QWidget* listArea(const DoubtState& state, QWidget* current);
    [[nodiscard]] QWidget* doubtList(const QList<DoubtData>& doubts, QWidget* current);
    [[nodiscard]] QWidget* addDiscussionButton();

    Settings m_settings;
    QString m_userId;
    QList<DoubtData> m_lastList;
    // The list on screen and the doubts it shows: kept while they stay the
    // same, so another screen's states neither rebuild it nor lose its place.
    QPointer<LazyList> m_shownList;
    QList<DoubtData> m_shownDoubts;
    std::unique_ptr<tk::BlocListener<DoubtState>> m_listener;
};

// The scrolling list of `doubts`, one DoubtsCard each in their order, made
// as the rows come into view; delete buttons on `signedInUserId`'s own.
[[nodiscard]] LazyList* discussionList(QList<DoubtData> doubts, QString signedInUserId);

// Registers the screen under ScreenId::Discussion; its arguments are the
// title, the my-doubts flag, the course id ("-1" when absent) and the
// app-bar flag (on when absent).
void addDoubtScreens(ScreenFactories& factories);
