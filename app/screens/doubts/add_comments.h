#pragma once

#include "app/blocs/doubt/doubt_state.h"
#include "app/models/community/doubt_data.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

namespace tk {
template<typename State>
class BlocListener;
}

// One doubt with its comments: the doubt's header as the discussion card
// shows it (without a delete button), the comments below it, and the entry
// bar that opens the comment sheet (AddCommentWidget). The comment list is
// the app-wide DoubtBloc's: it is asked for when the page is built and again
// once a comment was added or removed, and redrawn only for a comment list,
// an empty one or a failed load, so the other doubt screens' states leave it
// as it was.
class AddComments final : public tk::Screen {
    Q_OBJECT

public:
    static inline const QString kEntryHint = QStringLiteral("Write about the problem");

    explicit AddComments(DoubtData doubt, QWidget* parent = nullptr);
    ~AddComments() override;
    Q_DISABLE_COPY_MOVE(AddComments)

    [[nodiscard]] const DoubtData& doubt() const { return m_doubt; }

    // Shows the comment sheet for the doubt.
    void openAddCommentDialog();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void loadComments();
    [[nodiscard]] QWidget* doubtHeader() const;
    [[nodiscard]] QWidget* commentArea(const DoubtState& state) const;
    [[nodiscard]] QWidget* entryBar();

    DoubtData m_doubt;
    QString m_userId;
    std::unique_ptr<tk::BlocListener<DoubtState>> m_listener;
};
