#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class InputField;
class QCompleter;
class QStringListModel;

// One extra detail of a sign-up form: a labelled free-text field, or in list
// mode a field that offers the options containing what is typed. A field
// without a label is not shown and takes no input. The form reads the value
// from its controller: in free-text mode the typed text, in list mode only a
// chosen option (typed text that was not chosen never reaches it).
class AdditionalRegistrationFieldWidget final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        std::optional<QString> label;
        bool isList = false;
        // The form's value; the form outlives the field.
        QString* controller = nullptr;
        QStringList options;
        // Each chosen option.
        std::function<void(const QString&)> onChosen;
    };

    // Throws std::invalid_argument without a controller.
    explicit AdditionalRegistrationFieldWidget(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AdditionalRegistrationFieldWidget)

    // The options offered for `typed`: those that, lower-cased and trimmed,
    // contain it lower-cased and trimmed; all of them, in order, for an
    // empty text.
    [[nodiscard]] static QStringList matchingOptions(const QStringList& options, const QString& typed);

    // The form built anew with `options`: with options in effect, a typed
    // text that is not the controller's is cleared, so only a chosen option
    // survives.
    void setOptions(QStringList options);
    // Null for a field without a label.
    [[nodiscard]] InputField* inputField() const { return m_input; }

private:
    void offerFor(const QString& typed);
    void choose(const QString& option);

    Properties m_properties;
    InputField* m_input = nullptr;
    QCompleter* m_completer = nullptr;
    QStringListModel* m_offered = nullptr;
};
