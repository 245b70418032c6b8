#pragma once

#include "app/blocs/help/help_state.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class HelpBloc;
class InputField;
class LinesTextBox;
class Loading;
class QComboBox;

// The page "Help" where the student reports a problem: name, e-mail, phone
// number, the kind of issue and what went wrong. "Submit Issue" checks the
// fields one at a time, in a fixed order, and sends them to the help
// controller; while a submission is on its way a spinner shows and further
// taps do nothing. Success confirms and empties the form; a failure shows
// its text and keeps what was typed. Under the form, the institute's
// WhatsApp and Telegram support where the flavor names them.
class HelpAndFeedback final : public tk::Screen {
    Q_OBJECT

public:
    explicit HelpAndFeedback(QWidget* parent = nullptr);
    ~HelpAndFeedback() override;
    Q_DISABLE_COPY_MOVE(HelpAndFeedback)

    // The issue list's entries, in order: "Select Issue", "Payment Help", the
    // flavor's own, "Others".
    [[nodiscard]] static QStringList issueList();
    // The first failed check's message in the form's order, or an empty text
    // when every field passes.
    [[nodiscard]] static QString validateFields(const QString& email, const QString& phone, const QString& name,
                                                const QString& reason, const QString& issue);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void submit();
    void react(const HelpState& state);
    void setHelpRequested(bool requested);
    void clearViews();
    [[nodiscard]] QWidget* supportButtons();

    HelpBloc* m_bloc = nullptr;
    std::unique_ptr<QObject> m_listener;
    bool m_helpRequested = false;
    QPointer<InputField> m_name;
    QPointer<InputField> m_email;
    QPointer<InputField> m_phone;
    QPointer<QComboBox> m_issue;
    QPointer<LinesTextBox> m_reason;
    QPointer<Loading> m_spinner;
};
